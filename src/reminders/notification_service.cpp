#include "notification_service.h"

#include "notifications.h"
#include "reminders_log.h"

#include <QUuid>

NotificationService::NotificationService() : m_service(Notifications::create())
{
    connect(m_service.get(), &Notifications::activated, this, &NotificationService::activated);
}

NotificationService::~NotificationService() = default;

QCoro::Task<void> NotificationService::init()
{
    if (m_initialised)
        co_return;
    m_initialised = true;
    co_await m_service->init();
}

void NotificationService::useTrayIcon(QSystemTrayIcon *icon)
{
    m_service->useTrayIcon(icon);
}

QCoro::Task<void> NotificationService::showNotification(QString title, QString body)
{
    // A notification raised before start-up finished still gets heard when clicked.
    co_await init();
    // Random, that is version 4, on every platform Qt runs on.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The call is made outside the co_await: GCC 12 destroys a temporary argument
    // of a coroutine called inside a co_await expression twice (seen under valgrind).
    QCoro::Task<QString> shown = m_service->show({id, title, body});
    const QString error = co_await shown;
    if (!error.isEmpty())
        PAWLET_LOG(lcReminders) << QStringLiteral("Notification not shown: %1").arg(error);
}
