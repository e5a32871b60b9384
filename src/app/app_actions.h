#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the program's own pages may ask of the program as a whole, and what the
// program asks of its pages. Typed both ways: C++ emits a signal that Main.qml
// handles, never calling a QML function by name.
class AppActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The application owns the one QML sees (AppOwned).
    // No default constructor: Qt 6.4 would make QML a singleton of its own with
    // it instead of asking create() for the application's.
    explicit AppActions(QObject *parent) : QObject(parent) {}
    static AppActions *create(QQmlEngine *, QJSEngine *);

    // True when the desktop shows no tray icons, so the tray's "Exit completely"
    // is out of reach and the menu must offer its own way to quit.
    Q_INVOKABLE static bool quitNeedsMenuEntry();
    // Ends the program as the tray's "Exit completely" does.
    Q_INVOKABLE void quit() { emit quitRequested(); }

signals:
    void quitRequested();
    // The hotkey's "Open AI Chat": Main.qml opens the chat over the pet, unless
    // another page is open.
    void chatRequested();
};
