#pragma once

#include "notifications.h"

#include <QSet>

// org.freedesktop.Notifications on the session bus. A click on the body of a
// notification is its "default" action; the server tells every client about
// every click, so only the ids it gave our own notifications count.
class FreedesktopNotifications : public NotificationService
{
    Q_OBJECT
public:
    FreedesktopNotifications();

    QCoro::Task<void> init() override;
    QCoro::Task<QString> show(Notification notification) override;

private slots:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    bool m_listening = false;
    QSet<uint> m_shown;
};
