/*
 * A tray icon with a two-item menu, owned by whoever creates this object. init builds both once
 * and turns the menu's actions and a left click into signals. The widgets are released on
 * aboutToQuit.
 */
#include "tray_service.h"

#include "tray_icon.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <utility>

TrayService::TrayService() = default;

TrayService::~TrayService() = default;

bool TrayService::hostAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayService::init()
{
    // m_icon is the guard against repeated calls. Once aboutToQuit has reset it to null, a further
    // call would build the menu and icon anew.
    if (m_icon)
        return;
    m_menu = new QMenu();
    QAction *show = m_menu->addAction(tr("Show AI Pet"));
    show->setObjectName(QStringLiteral("show_window"));
    connect(show, &QAction::triggered, this, &TrayService::showRequested);
    m_menu->addSeparator();
    QAction *exit = m_menu->addAction(tr("Exit completely"));
    exit->setObjectName(QStringLiteral("exit_app"));
    connect(exit, &QAction::triggered, this, &TrayService::exitRequested);

    m_icon = new QSystemTrayIcon(trayIcon());
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit showRequested();
    });
    m_icon->show();
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        delete std::exchange(m_icon, nullptr);
        delete std::exchange(m_menu, nullptr);
    });
}
