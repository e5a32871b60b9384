#pragma once

#include "pawlet_process.h"

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QtTest>
#include <optional>

// Finds a control of the running program by role and accessible name over the
// accessibility bus (support/atspi.py) and gives the centre of it on screen.
namespace AtSpi {

// atspi.py's answer about a showing control, or nothing when none appears in
// time. The event loop keeps turning meanwhile: a test's own local servers must answer.
inline std::optional<QString> ask(const QString &command, const QString &role, const QString &name,
                                  int waitSeconds)
{
    QProcess tool;
    tool.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(PAWLET_TEST_SUPPORT_SRC "/atspi.py"), command, role, name,
                QString::number(waitSeconds)});
    (void)QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, (waitSeconds + 15) * 1000);
    if (tool.state() != QProcess::NotRunning || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Centre of a showing control, or a null point when none appears in time.
inline QPoint control(const QString &role, const QString &name, int waitSeconds = 15)
{
    const QStringList xy = ask(QStringLiteral("find"), role, name, waitSeconds)
                               .value_or(QString())
                               .split(u' ', Qt::SkipEmptyParts);
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
}

// Where a showing control is on screen, or a null rectangle when none appears in time.
inline QRect box(const QString &role, const QString &name, int waitSeconds = 15)
{
    const QStringList xywh = ask(QStringLiteral("box"), role, name, waitSeconds)
                                 .value_or(QString())
                                 .split(u' ', Qt::SkipEmptyParts);
    return xywh.size() == 4 ? QRect(xywh[0].toInt(), xywh[1].toInt(), xywh[2].toInt(), xywh[3].toInt()) : QRect();
}

// The description of a showing control (a settings row's subtitle), or an empty
// text when none appears in time.
inline QString description(const QString &role, const QString &name, int waitSeconds = 15)
{
    return ask(QStringLiteral("describe"), role, name, waitSeconds).value_or(QString());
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

} // namespace AtSpi
