#pragma once

#include "notifications.h"

#include <QSet>
#include <optional>

// org.freedesktop.Notifications on the session bus. A click on the body of a
// notification is its "default" action; the server tells every client about
// every click, so only the ids it gave our own notifications count. A server with
// the "body-markup" capability reads the body as markup, so there the reminder's
// title is escaped to arrive as typed.
class FreedesktopNotifications : public Notifications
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
    // Asks the server whether it reads bodies as markup; leaves it unknown when no
    // server answers.
    QCoro::Task<void> readCapabilities();

    bool m_listening = false;
    // Unknown until a server has answered; asked again before a notification then.
    std::optional<bool> m_bodyMarkup;
    QSet<uint> m_shown;
};
