#pragma once

#include "hotkey.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the recorder control makes of the keys pressed while it listens. Modifier
// keys alone only show themselves; the first other key completes a combination,
// which is taken when it holds Ctrl, Alt or the system key (Shift alone would
// leave a bare key that every other program's typing needs).
class HotkeyRecording
{
    Q_GADGET

public:
    enum class State
    {
        // Nothing pressed yet, or only modifiers.
        Empty,
        // A usable combination: `recorded` holds it.
        Recorded,
        // A key with no modifier but Shift: refused.
        NeedsModifier,
        // A key the hotkey table has no name for: refused.
        UnknownKey,
    };
    Q_ENUM(State)

    // `keyName`: HotkeyKeys' name of the key (empty when it has none); `qtKey`:
    // Qt's code, which tells the modifier keys; `modifiers`: those Qt reports.
    void keyDown(const QString &keyName, int qtKey, Qt::KeyboardModifiers modifiers);
    void keyUp(int qtKey, Qt::KeyboardModifiers modifiers);

    State state() const { return m_state; }
    // The last combination taken, with a fresh identifier and system scope;
    // cleared by a refused one.
    const std::optional<Hotkey> &recorded() const { return m_recorded; }
    // What the control shows: the modifiers held while a new combination is
    // being pressed, else the last combination (taken or refused).
    QString text() const;

private:
    State m_state = State::Empty;
    std::optional<Hotkey> m_recorded;
    // The last combination pressed, taken or not, as it is shown.
    QString m_lastText;
    Qt::KeyboardModifiers m_held;
    bool m_keySinceModifiers = false;
};

// QML reads the states as `HotkeyRecording.NeedsModifier`; a gadget's enums reach
// QML only through a namespace standing in for it.
namespace HotkeyRecordingForeign {
Q_NAMESPACE
QML_NAMED_ELEMENT(HotkeyRecording)
QML_FOREIGN_NAMESPACE(HotkeyRecording)
} // namespace HotkeyRecordingForeign
