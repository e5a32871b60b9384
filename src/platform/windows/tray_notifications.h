#pragma once

#include "notifications.h"

#include <QPointer>
#include <QQueue>
#include <QSystemTrayIcon>
#include <QTimer>

// Balloon messages of the program's one notification-area icon (the tray's,
// handed over with useTrayIcon). Windows shows them as toasts in its action
// centre; a click on one raises the icon's messageClicked. A balloon carries no
// buttons, so a notification's actions are left out and its message alone is
// shown; Focus Assist is not read, so the desktop never counts as quiet here.
class TrayNotifications : public Notifications
{
    Q_OBJECT
public:
    TrayNotifications();
    ~TrayNotifications() override;

    QCoro::Task<void> init() override;
    QCoro::Task<QString> show(Notification notification) override;
    void useTrayIcon(QSystemTrayIcon *icon) override;

private:
    void showNext();

    QPointer<QSystemTrayIcon> m_icon;
    // A balloon replaces the one on screen: messages wait their turn here.
    QQueue<Notification> m_waiting;
    QTimer m_turn;
};
