#pragma once

#include "notifications.h"

#include <QDBusVariant>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// org.freedesktop.Notifications on the session bus. A click on the body of a
// notification is its "default" action; the server tells every client about
// every click, so only the ids it gave our own notifications count. A server with
// the "body-markup" capability reads the body as markup, so there the reminder's
// title is escaped to arrive as typed; buttons go only to a server with the
// "actions" capability.
//
// The desktop's Do Not Disturb is read where it is published: the server's
// `Inhibited` property (Plasma, newer GNOME), or GNOME's `show-banners` setting
// through the desktop portal's Settings. Either one on counts as quiet.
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
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &);
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    // Asks the server what it can do; leaves it unknown when no server answers.
    QCoro::Task<void> readCapabilities();
    // Asks both sources of Do Not Disturb once; their changes arrive as signals.
    void readDesktopQuiet();
    void setInhibited(bool inhibited);
    void setBannersHidden(bool hidden);

    bool m_listening = false;
    // Unknown until a server has answered; asked again before a notification then.
    std::optional<QStringList> m_capabilities;
    struct Shown
    {
        QString id;
        // The keys of the buttons it was shown with.
        QSet<QString> actionKeys;
    };
    // Each of our notifications still shown, under the server's id for it.
    QHash<uint, Shown> m_shown;
    bool m_inhibited = false;
    bool m_bannersHidden = false;
};
