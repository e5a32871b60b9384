#pragma once

#include "theme_data.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The theme mode of the running program (the state cell the settings page
// flips). QML reads `ThemeProvider.theme.<setting>`; every binding follows a switch.
class ThemeProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(ThemeData theme READ theme NOTIFY changed)
public:
    // The application owns the one QML sees (AppOwned).
    // No default constructor: Qt 6.4 would make QML a singleton of its own with
    // it instead of asking create() for the application's.
    explicit ThemeProvider(QObject *parent);
    static ThemeProvider *create(QQmlEngine *, QJSEngine *);

    bool dark() const { return m_theme.dark; }
    void setDark(bool dark);
    const ThemeData &theme() const { return m_theme; }

signals:
    void changed();

private:
    // The look for the mode, with the fonts as loaded now.
    void rebuild(bool dark);

    ThemeData m_theme;
};
