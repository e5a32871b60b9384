#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class QSystemTrayIcon;

// The desktop's notification service: freedesktop notifications over D-Bus on
// Linux, the tray's balloon messages on Windows. One implementation per OS,
// chosen in CMake. It also tells whether the desktop's Do Not Disturb is on,
// where the desktop says so.
class Notifications : public QObject
{
    Q_OBJECT
public:
    // A button on the notification.
    struct Action
    {
        // What actionInvoked reports; never "default", which is the click on the notification.
        QString key;
        QString label;
    };

    struct Notification
    {
        // A fresh identifier per notification; nothing is ever replaced.
        QString id;
        QString title;
        QString body;
        // Shown only where the desktop puts buttons on notifications.
        QList<Action> actions = {};
    };

    // The implementation for the platform the program was built for.
    static std::unique_ptr<Notifications> create();

    // Prepares the service for this application. Never fails: a desktop without a
    // notification service shows up later, as each notification's error.
    virtual QCoro::Task<void> init() = 0;
    // Finishes once the service has answered. Empty when it accepted the
    // notification, otherwise why it was not shown.
    virtual QCoro::Task<QString> show(Notification notification) = 0;
    // The program's notification-area icon, for systems whose notifications are
    // the icon's messages (Windows); null when it goes. Others ignore it.
    virtual void useTrayIcon(QSystemTrayIcon *) {}

    // Whether the desktop's own Do Not Disturb is on; false where it cannot be read.
    bool desktopQuiet() const { return m_desktopQuiet; }

signals:
    // The user clicked one of our notifications.
    void activated();
    // The user pressed one of a notification's buttons: the key of one of its
    // actions, for the id it was shown with.
    void actionInvoked(const QString &notificationId, const QString &actionKey);
    void desktopQuietChanged(bool quiet);

protected:
    using QObject::QObject;
    void setDesktopQuiet(bool quiet)
    {
        if (quiet == m_desktopQuiet)
            return;
        m_desktopQuiet = quiet;
        emit desktopQuietChanged(quiet);
    }

private:
    bool m_desktopQuiet = false;
};
