#pragma once

#include "hotkey_recording.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// The key-combination recorder control: while `recording`, it holds the
// keyboard (the whole display's, where the system allows it), so the desktop
// and other programs do not act on the keys, and shows what is pressed.
class HotkeyRecorder : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordingChanged)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(HotkeyRecording::State state READ state NOTIFY changed)
    Q_PROPERTY(bool hasRecording READ hasRecording NOTIFY changed)
public:
    explicit HotkeyRecorder(QQuickItem *parent = nullptr);
    ~HotkeyRecorder() override;

    bool recording() const { return m_recording; }
    void setRecording(bool recording);
    QString text() const { return m_keys.text(); }
    HotkeyRecording::State state() const { return m_keys.state(); }
    bool hasRecording() const { return m_keys.recorded().has_value(); }
    const std::optional<Hotkey> &recorded() const { return m_keys.recorded(); }

    // Starts again with nothing recorded.
    Q_INVOKABLE void clear();

signals:
    void recordingChanged();
    void changed();
    // Escape or Enter on its own (never a usable combination): the keyboard's
    // way out of the dialog while every other key is recorded.
    void cancelRequested();
    void acceptRequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void updateGrab();

    HotkeyRecording m_keys;
    bool m_recording = false;
    QPointer<QQuickWindow> m_grabbed;
};
