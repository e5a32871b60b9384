#include "notifications_tray.h"

#include <QApplication>
#include <QSystemTrayIcon>

std::unique_ptr<NotificationService> NotificationService::create()
{
    return std::make_unique<TrayNotifications>();
}

TrayNotifications::TrayNotifications() = default;

TrayNotifications::~TrayNotifications() = default;

QCoro::Task<void> TrayNotifications::init()
{
    if (m_icon)
        co_return;
    // A message needs an icon of its own in the notification area; it carries the
    // program's icon and name and appears with the first message.
    m_icon = new QSystemTrayIcon(QApplication::windowIcon(), this);
    m_icon->setToolTip(QStringLiteral("Pawlet"));
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &NotificationService::activated);
    co_return;
}

QCoro::Task<QString> TrayNotifications::show(Notification notification)
{
    if (!m_icon)
        co_await init();
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        co_return QStringLiteral("the notification area cannot show messages");
    m_icon->show();
    // Balloons have no identifier of their own: each message replaces the last.
    m_icon->showMessage(notification.title, notification.body, QSystemTrayIcon::Information);
    co_return QString();
}
