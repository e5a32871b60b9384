#include "theme_provider.h"

#include "app_owned.h"
#include "app_theme.h"
#include "fonts.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

ThemeProvider::ThemeProvider(QObject *parent) : QObject(parent), m_theme(AppTheme::darkTheme()) {}

ThemeProvider *ThemeProvider::create(QQmlEngine *, QJSEngine *)
{
    // Pawlet's fonts are registered when QML first asks for the theme, as the
    // first page with text is made: the pet alone shows none, and registering
    // them wakes fontconfig, which would cost the pet at rest over 2 MB.
    ThemeProvider *provider = AppOwned<ThemeProvider>::forQml();
    if (loadBundledFonts())
        provider->rebuild(provider->dark());
    return provider;
}

void ThemeProvider::setDark(bool dark)
{
    // Rich text (the chat's Markdown answers) draws links in the application
    // palette's link colour; Qt's default dark blue cannot be read on the dark look.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QPalette palette = QGuiApplication::palette();
        const QColor link = dark ? QColor(0x4D, 0xD0, 0xE1) : QColor(0x00, 0x60, 0x9E);
        palette.setColor(QPalette::Link, link);
        palette.setColor(QPalette::LinkVisited, link);
        QGuiApplication::setPalette(palette);
    }
    rebuild(dark);
}

void ThemeProvider::rebuild(bool dark)
{
    ThemeData next = dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
    if (next == m_theme)
        return;
    m_theme = next;
    emit changed();
}
