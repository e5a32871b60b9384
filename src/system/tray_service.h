#pragma once

#include <QObject>

class QMenu;
class QSystemTrayIcon;

// Pawlet's icon in the desktop's tray (StatusNotifierItem where a host listens
// on the session bus, the XEmbed tray otherwise), with the menu that brings the
// pet back and ends the program. A left click on the icon shows the pet.
class TrayService : public QObject
{
    Q_OBJECT
public:
    TrayService();
    ~TrayService() override;

    // Shows the icon; a second call does nothing. Without a tray host the icon
    // waits, and appears when one starts.
    void init();
    // The icon once init() made it; null before, and after the application quits.
    QSystemTrayIcon *icon() const { return m_icon; }

    // Whether the desktop shows tray icons at all. Without one the tray cannot be
    // the way to quit, and the program offers another.
    static bool hostAvailable();

signals:
    void showRequested();
    void exitRequested();

private:
    // Widgets: they must go before the application object does, so they are let
    // go on `aboutToQuit` whoever owns this service.
    QSystemTrayIcon *m_icon = nullptr;
    QMenu *m_menu = nullptr;
};
