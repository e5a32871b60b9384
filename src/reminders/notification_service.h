#pragma once

#include "notifications.h"

#include <QCoroTask>
#include <QObject>
#include <memory>

class QSystemTrayIcon;

// Desktop notifications of the whole program, owned by the application. Reminders
// are its only sender; a click on any notification asks for the pet to come to
// the front (`activated`, which the pet window answers by showing and focusing),
// and a button on one is passed on to its sender (`actionInvoked`).
class NotificationService : public QObject
{
    Q_OBJECT
public:
    NotificationService();
    ~NotificationService() override;

    // Prepares the desktop's notification service for Pawlet. Start-up awaits it.
    QCoro::Task<void> init();
    // A fresh id for a notification: random, that is version 4, on every platform Qt runs on.
    static QString newId();
    // Finishes when the service has answered. A notification the service refuses,
    // or that no service is there to take, is lost with a debug-log line.
    QCoro::Task<void> showNotification(Notifications::Notification notification);
    // The tray's icon, which some systems show notifications from (one icon for
    // the whole program, never a second one of the notifications' own).
    void useTrayIcon(QSystemTrayIcon *icon);
    // Whether the desktop's own Do Not Disturb is on, where it can be read.
    bool desktopQuiet() const;

signals:
    void activated();
    void actionInvoked(const QString &notificationId, const QString &actionKey);
    void desktopQuietChanged(bool quiet);

private:
    std::unique_ptr<Notifications> m_service;
    bool m_initialised = false;
};
