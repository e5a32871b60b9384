#include "app/application.h"

#include <QtQml/qqmlextensionplugin.h>

// The QML module lives in the static core library; its plugin must be pulled in.
Q_IMPORT_QML_PLUGIN(PawletPlugin)

int main(int argc, char **argv)
{
    return Application::run(argc, argv);
}
