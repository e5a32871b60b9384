/*
 * QML gets the app-owned AppActions; quitting needs a menu entry without a tray host.
 */
#include "app_actions.h"

#include "app_owned.h"
#include "tray_service.h"

AppActions *AppActions::create(QQmlEngine *, QJSEngine *)
{
    return AppOwned<AppActions>::forQml();
}

bool AppActions::quitNeedsMenuEntry()
{
    return !TrayService::hostAvailable();
}
