#include "desktop_entry.h"
#include "startup_entry.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

QString StartupEntry::location()
{
    // $XDG_CONFIG_HOME/autostart/<application id>.desktop
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
}

StartupEntry::Failure StartupEntry::enable(const QString &executable)
{
    const QString path = location();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("could not create the folder %1").arg(QFileInfo(path).absolutePath());
    // Written whole or not at all: a session must never find half an entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("could not write %1: %2").arg(path, file.errorString());
    file.write(DesktopEntry::autostartEntry(QGuiApplication::applicationDisplayName(), executable,
                                            QGuiApplication::desktopFileName()));
    if (!file.commit())
        return QStringLiteral("could not write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

StartupEntry::Failure StartupEntry::disable()
{
    const QString path = location();
    QFile file(path);
    if (!file.exists() && !QFileInfo(path).isSymLink())
        return std::nullopt;
    if (!file.remove())
        return QStringLiteral("could not remove %1: %2").arg(path, file.errorString());
    return std::nullopt;
}
