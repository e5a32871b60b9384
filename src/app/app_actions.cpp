#include "app_actions.h"

#include "tray_service.h"

#include <QQmlEngine>

AppActions &AppActions::instance()
{
    static AppActions actions;
    return actions;
}

AppActions *AppActions::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

bool AppActions::quitNeedsMenuEntry()
{
    return !TrayService::hostAvailable();
}
