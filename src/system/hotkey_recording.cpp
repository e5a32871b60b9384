#include "hotkey_recording.h"

#include "hotkey_text.h"

#include <QUuid>

namespace {

// The modifier a modifier key stands for; none for every other key. AltGr and
// the like count as modifier keys that add nothing a hotkey can hold.
std::optional<Qt::KeyboardModifier> modifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return Qt::MetaModifier;
    case Qt::Key_AltGr:
    case Qt::Key_Mode_switch:
        return Qt::NoModifier;
    default:
        return std::nullopt;
    }
}

constexpr Qt::KeyboardModifiers holdingModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

void HotkeyRecording::keyDown(const QString &keyName, int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Systems differ on whether a modifier key's own press reports it held.
    if (const std::optional<Qt::KeyboardModifier> modifier = modifierKey(qtKey)) {
        m_held = modifiers | *modifier;
        m_keySinceModifiers = false;
        return;
    }
    m_held = modifiers;
    m_keySinceModifiers = true;
    const QStringList names = modifierNames(modifiers);
    if (keyName.isEmpty()) {
        m_state = State::UnknownKey;
        m_recorded.reset();
        m_lastText.clear();
        return;
    }
    m_lastText = formatHotkey(keyName, names);
    if (!(modifiers & holdingModifiers)) {
        m_state = State::NeedsModifier;
        m_recorded.reset();
        return;
    }
    m_state = State::Recorded;
    m_recorded =
        Hotkey{keyName, names, QUuid::createUuid().toString(QUuid::WithoutBraces), Hotkey::Scope::System};
}

void HotkeyRecording::keyUp(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (const std::optional<Qt::KeyboardModifier> modifier = modifierKey(qtKey))
        m_held = modifiers & ~Qt::KeyboardModifiers(*modifier);
}

QString HotkeyRecording::text() const
{
    if ((m_held & (holdingModifiers | Qt::ShiftModifier)).toInt() != 0 && !m_keySinceModifiers)
        return formatModifiers(modifierNames(m_held));
    return m_lastText;
}
