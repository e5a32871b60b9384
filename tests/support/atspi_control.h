#pragma once

#include "pawlet_process.h"
#include "test_paths.h"

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QtTest>
#include <optional>

// Finds a control of the running program by role and accessible name over the
// accessibility bus (support/atspi.py) and gives the centre of it on screen.
namespace AtSpi {

// What atspi.py printed, or nothing when it failed (no such control in time).
// The event loop keeps turning meanwhile: a test's own local servers must answer.
inline std::optional<QString> runTool(const QStringList &arguments, int waitSeconds)
{
    QProcess tool;
    tool.start(QStringLiteral("/usr/bin/python3"),
               QStringList{TestPaths::supportFile(QStringLiteral("atspi.py"))} + arguments);
    (void)QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, (waitSeconds + 15) * 1000);
    if (tool.state() != QProcess::NotRunning || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Centre of a showing control, or a null point when none appears in time.
inline QPoint control(const QString &role, const QString &name, int waitSeconds = 15)
{
    const QStringList xy =
        runTool({QStringLiteral("find"), role, name, QString::number(waitSeconds)}, waitSeconds)
            .value_or(QString())
            .split(u' ', Qt::SkipEmptyParts);
    if (xy.size() != 2)
        return {};
    return {xy[0].toInt(), xy[1].trimmed().toInt()};
}

// Where a showing control is on screen, or a null rectangle when none appears in time.
inline QRect box(const QString &role, const QString &name, int waitSeconds = 15)
{
    const QStringList xywh =
        runTool({QStringLiteral("box"), role, name, QString::number(waitSeconds)}, waitSeconds)
            .value_or(QString())
            .split(u' ', Qt::SkipEmptyParts);
    if (xywh.size() != 4)
        return {};
    return {xywh[0].toInt(), xywh[1].toInt(), xywh[2].toInt(), xywh[3].trimmed().toInt()};
}

// The description of a showing control (a settings row's subtitle), or an empty
// text when none appears in time.
inline QString description(const QString &role, const QString &name, int waitSeconds = 15)
{
    return runTool({QStringLiteral("describe"), role, name, QString::number(waitSeconds)}, waitSeconds)
        .value_or(QString())
        .trimmed();
}

// Whether a showing control (a switch, a check box) is on; false when none appears in time.
inline bool isChecked(const QString &role, const QString &name, int waitSeconds = 15)
{
    return runTool({QStringLiteral("state"), role, name, QString::number(waitSeconds)}, waitSeconds)
               .value_or(QString())
               .trimmed() == QStringLiteral("checked");
}

// Whether a showing control has the keyboard focus; false when none appears in time.
inline bool isFocused(const QString &role, const QString &name, int waitSeconds = 15)
{
    return runTool({QStringLiteral("focus"), role, name, QString::number(waitSeconds)}, waitSeconds)
               .value_or(QString())
               .trimmed() == QStringLiteral("focused");
}

// Every control of the running program, one "role 'name' extents" line each.
inline QString dump()
{
    return runTool({QStringLiteral("dump")}, 15).value_or(QString());
}

// The accessibility bus's address, for a program started on another session bus
// (with-empty-bus.sh) that must still show its controls here.
inline QString busAddress()
{
    QProcess tool;
    tool.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply=literal"),
                QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus.GetAddress")});
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// A real click at a point on screen: button "1" left, "3" right, "5" wheel down.
inline void clickAt(const QPoint &at, const QString &button = QStringLiteral("1"))
{
    PawletProcess::xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                            QStringLiteral("click"), button});
}

// A real click at the centre of a showing control; the calling test fails when none appears.
inline void click(const QString &role, const QString &name)
{
    const QPoint at = control(role, name);
    QVERIFY2(!at.isNull(), qPrintable(name));
    clickAt(at);
}

// Turns the mouse wheel over the middle of `view` (a window) a notch at a time
// until the control shows inside it (a block further down a long page); its
// centre, or a null point when it never does. A control the page has laid out
// below the window's edge counts as showing too, but a click there misses.
inline QPoint scrollTo(const QRect &view, const QString &role, const QString &name, int notches = 40)
{
    for (int notch = 0; notch <= notches; ++notch) {
        if (const QPoint found = control(role, name, 0); !found.isNull() && view.contains(found))
            return found;
        clickAt(view.center(), QStringLiteral("5"));
    }
    return {};
}

// The centre of a showing control once it has stopped moving (a page still
// settling after the wheel); a null point when it never shows.
inline QPoint whenStill(const QString &role, const QString &name)
{
    QPoint last = control(role, name);
    for (int look = 0; look < 20 && !last.isNull(); ++look) {
        QTest::qWait(100);
        const QPoint now = control(role, name, 1);
        if (now == last)
            break;
        last = now;
    }
    return last;
}

} // namespace AtSpi
