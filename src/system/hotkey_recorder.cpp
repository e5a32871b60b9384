#include "hotkey_recorder.h"

#include "key_event_name.h"

#include <QKeyEvent>
#include <QQuickWindow>

HotkeyRecorder::HotkeyRecorder(QQuickItem *parent) : QQuickItem(parent)
{
    setActiveFocusOnTab(true);
}

HotkeyRecorder::~HotkeyRecorder()
{
    if (m_grabbed)
        m_grabbed->setKeyboardGrabEnabled(false);
}

void HotkeyRecorder::setRecording(bool recording)
{
    if (recording == m_recording)
        return;
    m_recording = recording;
    if (recording)
        forceActiveFocus(Qt::OtherFocusReason);
    updateGrab();
    emit recordingChanged();
}

void HotkeyRecorder::clear()
{
    m_keys = HotkeyRecording();
    emit changed();
}

void HotkeyRecorder::updateGrab()
{
    QQuickWindow *wanted = m_recording && isVisible() ? window() : nullptr;
    if (wanted == m_grabbed)
        return;
    if (m_grabbed)
        m_grabbed->setKeyboardGrabEnabled(false);
    m_grabbed = wanted;
    // Under X11 this holds the whole keyboard: a key the desktop or another
    // program has bound (our own hotkey too) comes to the recorder instead.
    if (m_grabbed)
        m_grabbed->setKeyboardGrabEnabled(true);
}

void HotkeyRecorder::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updateGrab();
    QQuickItem::itemChange(change, value);
}

bool HotkeyRecorder::event(QEvent *event)
{
    // Every key is the recorder's while it listens: none may act as a shortcut
    // (the dialog's, the focus chain's Tab) before it arrives here.
    if (event->type() == QEvent::ShortcutOverride && m_recording) {
        event->accept();
        return true;
    }
    return QQuickItem::event(event);
}

void HotkeyRecorder::keyPressEvent(QKeyEvent *event)
{
    if (!m_recording) {
        QQuickItem::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            emit cancelRequested();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit acceptRequested();
            return;
        default:
            break;
        }
    }
    m_keys.keyDown(HotkeyKeys::nameOfPressedKey(*event), event->key(), event->modifiers());
    emit changed();
}

void HotkeyRecorder::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_recording) {
        QQuickItem::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    m_keys.keyUp(event->key(), event->modifiers());
    emit changed();
}
