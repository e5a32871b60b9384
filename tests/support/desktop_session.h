#pragma once

#include "atspi_control.h"
#include "config_store.h"
#include "pawlet_process.h"
#include "storage.h"

#include <QtTest>
#include <functional>

// What the end-to-end tests of the desktop's services share: keys pressed as
// anywhere on the desktop, the window the window manager thinks is active, the
// configuration written before a start, and the settings page's general block.
namespace DesktopSession {

// Keys through the X server, as a user presses them: `keys` is xdotool's
// "ctrl+alt+p".
inline void press(const QString &keys)
{
    PawletProcess::xdotool({QStringLiteral("key"), keys});
}

inline QString activeWindow()
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    tool.waitForFinished();
    return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
}

// Changes the configuration row of `pawlet`'s database (made when missing).
inline void configure(const PawletProcess &pawlet, const std::function<void(PetConfig &)> &change)
{
    Storage store(pawlet.databasePath());
    ConfigStore config(store.db());
    config.ensureRow();
    PetConfig row = config.get();
    change(row);
    config.put(row);
}

inline PetConfig storedConfig(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    return ConfigStore(store.db()).get();
}

// From the pet at `petCentre`: the quick-access menu, its "Manage", and the
// settings page scrolled to its end, the general block.
inline void openGeneralSettings(const QPoint &petCentre)
{
    AtSpi::clickAt(petCentre, QStringLiteral("3"));
    AtSpi::click(QStringLiteral("push button"), QStringLiteral("Manage"));
    QVERIFY(!AtSpi::control(QStringLiteral("push button"), QStringLiteral("Back")).isNull());
    const QPoint list =
        AtSpi::control(QStringLiteral("push button"), QStringLiteral("Back")) + QPoint(150, 200);
    PawletProcess::xdotool(
        {QStringLiteral("mousemove"), QString::number(list.x()), QString::number(list.y())});
    PawletProcess::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("20"),
                            QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("5")});
}

// What the "Global Shortcut Key" row says under its title.
inline QString hotkeyRow()
{
    return AtSpi::description(QStringLiteral("filler"), QStringLiteral("Global Shortcut Key"));
}

} // namespace DesktopSession
