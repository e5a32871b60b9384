#include "tray_notifications.h"

namespace {

// How long a balloon has the screen before the next one may replace it.
constexpr int balloonMs = 6000;

} // namespace

std::unique_ptr<Notifications> Notifications::create()
{
    return std::make_unique<TrayNotifications>();
}

TrayNotifications::TrayNotifications()
{
    m_turn.setSingleShot(true);
    m_turn.setInterval(balloonMs);
    connect(&m_turn, &QTimer::timeout, this, &TrayNotifications::showNext);
}

TrayNotifications::~TrayNotifications() = default;

QCoro::Task<void> TrayNotifications::init()
{
    co_return;
}

void TrayNotifications::useTrayIcon(QSystemTrayIcon *icon)
{
    if (m_icon == icon)
        return;
    if (m_icon)
        m_icon->disconnect(this);
    m_icon = icon;
    if (!m_icon)
        return;
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &Notifications::activated);
    // Reminders due before the tray was up have waited for it.
    if (!m_turn.isActive())
        showNext();
}

QCoro::Task<QString> TrayNotifications::show(Notification notification)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        co_return QStringLiteral("the notification area cannot show messages");
    m_waiting.enqueue(std::move(notification));
    if (!m_turn.isActive())
        showNext();
    co_return QString();
}

void TrayNotifications::showNext()
{
    if (!m_icon || m_waiting.isEmpty())
        return;
    const Notification next = m_waiting.dequeue();
    m_icon->showMessage(next.title, next.body, QSystemTrayIcon::Information, balloonMs);
    m_turn.start();
}
