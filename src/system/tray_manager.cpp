/*
 * A process-wide tray icon with a two-item menu, reached through instance(). init builds the menu
 * and icon once, and forwards the menu's actions and a plain click on the icon as showRequested
 * and exitRequested. Both widgets are freed when the application is about to quit.
 */
#include "tray_manager.h"

#include "tray_icon.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <utility>

SystemTrayManager &SystemTrayManager::instance()
{
    // A function-local static, created on the first call and destroyed after main returns. By then
    // aboutToQuit has already released the widgets.
    static SystemTrayManager manager;
    return manager;
}

SystemTrayManager::SystemTrayManager() = default;

SystemTrayManager::~SystemTrayManager() = default;

bool SystemTrayManager::hostAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayManager::init()
{
    if (m_icon)
        return;
    m_menu = new QMenu();
    QAction *show = m_menu->addAction(tr("Show AI Pet"));
    show->setObjectName(QStringLiteral("show_window"));
    connect(show, &QAction::triggered, this, &SystemTrayManager::showRequested);
    m_menu->addSeparator();
    QAction *exit = m_menu->addAction(tr("Exit completely"));
    exit->setObjectName(QStringLiteral("exit_app"));
    connect(exit, &QAction::triggered, this, &SystemTrayManager::exitRequested);

    m_icon = new QSystemTrayIcon(trayIcon());
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit showRequested();
    });
    m_icon->show();
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // std::exchange nulls each pointer before its delete, so the m_icon guard in init sees
        // null afterwards.
        delete std::exchange(m_icon, nullptr);
        delete std::exchange(m_menu, nullptr);
    });
}
