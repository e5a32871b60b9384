#pragma once

#include "notifications.h"

class QSystemTrayIcon;

// Balloon messages of a notification-area icon. Windows shows them as toasts in
// its action centre; a click on one raises the icon's messageClicked.
class TrayNotifications : public NotificationService
{
    Q_OBJECT
public:
    TrayNotifications();
    ~TrayNotifications() override;

    QCoro::Task<void> init() override;
    QCoro::Task<QString> show(Notification notification) override;

private:
    QSystemTrayIcon *m_icon = nullptr;
};
