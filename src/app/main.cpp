#include "application.h"

#include <QtQml/qqmlextensionplugin.h>

// Each feature's QML module lives in a static library; its plugin must be pulled in.
Q_IMPORT_QML_PLUGIN(Pawlet_AppPlugin)
Q_IMPORT_QML_PLUGIN(Pawlet_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pawlet_PetPlugin)
Q_IMPORT_QML_PLUGIN(Pawlet_QuickAccessPlugin)
Q_IMPORT_QML_PLUGIN(Pawlet_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Pawlet_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Pawlet_SystemPlugin)
Q_IMPORT_QML_PLUGIN(Pawlet_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Pawlet_OnboardingPlugin)

int main(int argc, char **argv)
{
    return Application::run(argc, argv);
}
