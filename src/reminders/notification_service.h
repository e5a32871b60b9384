#pragma once

#include <QCoroTask>
#include <QObject>
#include <memory>

class Notifications;
class QSystemTrayIcon;

// Desktop notifications of the whole program, owned by the application. Reminders
// are its only sender; a click on any notification asks for the pet to come to
// the front (`activated`, which the pet window answers by showing and focusing).
class NotificationService : public QObject
{
    Q_OBJECT
public:
    NotificationService();
    ~NotificationService() override;

    // Prepares the desktop's notification service for Pawlet. Start-up awaits it.
    QCoro::Task<void> init();
    // Finishes when the service has answered. A notification the service refuses,
    // or that no service is there to take, is lost with a debug-log line.
    QCoro::Task<void> showNotification(QString title, QString body);
    // The tray's icon, which some systems show notifications from (one icon for
    // the whole program, never a second one of the notifications' own).
    void useTrayIcon(QSystemTrayIcon *icon);

signals:
    void activated();

private:
    std::unique_ptr<Notifications> m_service;
    bool m_initialised = false;
};
