#include "notification_service.h"

#include "reminders_log.h"

#include <QUuid>

NotificationService::NotificationService() : m_service(Notifications::create())
{
    connect(m_service.get(), &Notifications::activated, this, &NotificationService::activated);
    connect(m_service.get(), &Notifications::actionInvoked, this, &NotificationService::actionInvoked);
    connect(m_service.get(), &Notifications::desktopQuietChanged, this,
            &NotificationService::desktopQuietChanged);
}

NotificationService::~NotificationService() = default;

QCoro::Task<void> NotificationService::init()
{
    if (m_initialised)
        co_return;
    m_initialised = true;
    co_await m_service->init();
}

QString NotificationService::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void NotificationService::useTrayIcon(QSystemTrayIcon *icon)
{
    m_service->useTrayIcon(icon);
}

bool NotificationService::desktopQuiet() const
{
    return m_service->desktopQuiet();
}

QCoro::Task<void> NotificationService::showNotification(Notifications::Notification notification)
{
    // A notification raised before start-up finished still gets heard when clicked.
    co_await init();
    // The call is made outside the co_await: GCC 12 destroys a temporary argument
    // of a coroutine called inside a co_await expression twice (seen under valgrind).
    QCoro::Task<QString> shown = m_service->show(std::move(notification));
    const QString error = co_await shown;
    if (!error.isEmpty())
        PAWLET_LOG(lcReminders) << QStringLiteral("Notification not shown: %1").arg(error);
}
