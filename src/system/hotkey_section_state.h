#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HotkeyRecorder;

// The settings page's "Global Shortcut Key" row and its recorder dialog: the
// hotkey in force, whether the system let us have it, and saving a new one.
class HotkeySectionState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The hotkey in force as the user reads it ("Ctrl + Alt + P"), "Not set" before it is known.
    Q_PROPERTY(QString keyText READ keyText NOTIFY changed)
    Q_PROPERTY(Status status READ status NOTIFY changed)
public:
    enum class Status
    {
        Registered,
        // Another program holds the combination: the user should pick another.
        Taken,
        // The key cannot be a global shortcut on this system.
        UnsupportedKey,
        // The desktop lets no program have global shortcuts.
        Unavailable,
    };
    Q_ENUM(Status)

    explicit HotkeySectionState(QObject *parent = nullptr);
    // A page closed while its recorder listened gives the hotkey back.
    ~HotkeySectionState() override;

    QString keyText() const;
    Status status() const;

    // Stores and registers what `recorder` holds, then says `saved`; with nothing
    // recorded only says `saved`. A failed write says `errorOccurred` and the
    // hotkey in force stays as it was.
    Q_INVOKABLE void save(HotkeyRecorder *recorder);
    // While the recorder listens, the hotkey in force does nothing.
    Q_INVOKABLE void setRecording(bool recording);

signals:
    void changed();
    void saved();
    void errorOccurred(const QString &message);

private:
    bool m_recording = false;
};
