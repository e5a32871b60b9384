#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the program's own pages may ask of the program as a whole.
class AppActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AppActions &instance();
    static AppActions *create(QQmlEngine *, QJSEngine *);

    // True when the desktop shows no tray icons, so the tray's "Exit completely"
    // is out of reach and the menu must offer its own way to quit.
    Q_INVOKABLE static bool quitNeedsMenuEntry();
    // Ends the program as the tray's "Exit completely" does.
    Q_INVOKABLE void quit() { emit quitRequested(); }

signals:
    void quitRequested();

private:
    AppActions() = default;
};
