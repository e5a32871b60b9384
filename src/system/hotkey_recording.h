#pragma once

#include "hotkey.h"

#include <optional>

// What the recorder control makes of the keys pressed while it listens. Modifier
// keys alone only show themselves; the first other key completes a combination,
// which is taken when it holds Ctrl, Alt or the system key (Shift alone would
// leave a bare key that every other program's typing needs).
class HotkeyRecording
{
public:
    enum class State
    {
        // Nothing pressed yet, or only modifiers.
        empty,
        // A usable combination: `recorded` holds it.
        recorded,
        // A key with no modifier but Shift: refused.
        needsModifier,
        // A key the hotkey table has no name for: refused.
        unknownKey,
    };

    // `keyName`: HotkeyKeys' name of the key (empty when it has none); `qtKey`:
    // Qt's code, which tells the modifier keys; `modifiers`: those Qt reports.
    void keyDown(const QString &keyName, int qtKey, Qt::KeyboardModifiers modifiers);
    void keyUp(int qtKey, Qt::KeyboardModifiers modifiers);

    State state() const { return m_state; }
    // The last combination taken, with a fresh identifier and system scope;
    // cleared by a refused one.
    const std::optional<HotKey> &recorded() const { return m_recorded; }
    // What the control shows: the modifiers held while a new combination is
    // being pressed, else the last combination (taken or refused).
    QString text() const;

private:
    State m_state = State::empty;
    std::optional<HotKey> m_recorded;
    // The last combination pressed, taken or not, as it is shown.
    QString m_lastText;
    Qt::KeyboardModifiers m_held;
    bool m_keySinceModifiers = false;
};
