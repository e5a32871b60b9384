#include "startup_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

const QString runKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

StartupEntry::Failure checked(QSettings &run, const QString &what)
{
    run.sync();
    if (run.status() != QSettings::NoError)
        return QStringLiteral("could not %1 the value %2 under %3")
            .arg(what, QCoreApplication::applicationName(), runKey);
    return std::nullopt;
}

} // namespace

QString StartupEntry::location()
{
    return runKey + QLatin1Char('\\') + QCoreApplication::applicationName();
}

StartupEntry::Failure StartupEntry::enable(const QString &executable)
{
    QSettings run(runKey, QSettings::NativeFormat);
    // Quoted: Windows reads an unquoted path with spaces as a program and arguments.
    run.setValue(QCoreApplication::applicationName(),
                 QLatin1Char('"') + QDir::toNativeSeparators(executable) + QLatin1Char('"'));
    return checked(run, QStringLiteral("write"));
}

StartupEntry::Failure StartupEntry::disable()
{
    QSettings run(runKey, QSettings::NativeFormat);
    run.remove(QCoreApplication::applicationName());
    return checked(run, QStringLiteral("remove"));
}
