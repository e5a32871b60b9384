#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <memory>

class QSystemTrayIcon;

// The desktop's notification service: freedesktop notifications over D-Bus on
// Linux, the tray's balloon messages on Windows. One implementation per OS,
// chosen in CMake.
class Notifications : public QObject
{
    Q_OBJECT
public:
    struct Notification
    {
        // A fresh identifier per notification; nothing is ever replaced.
        QString id;
        QString title;
        QString body;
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

signals:
    // The user clicked one of our notifications.
    void activated();

protected:
    using QObject::QObject;
};
