#pragma once

#include "pawlet_process.h"

#include <QPoint>
#include <QProcess>
#include <QtTest>

// Finds a control of the running program by role and accessible name over the
// accessibility bus (support/atspi.py) and gives the centre of it on screen.
namespace AtSpi {

// Centre of a showing control, or a null point when none appears in time. The
// event loop keeps turning meanwhile: a test's own local servers must answer.
inline QPoint control(const QString &role, const QString &name, int waitSeconds = 15)
{
    QProcess tool;
    tool.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(PAWLET_TEST_SUPPORT_SRC "/atspi.py"), QStringLiteral("find"), role, name,
                QString::number(waitSeconds)});
    (void)QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, (waitSeconds + 15) * 1000);
    const QStringList xy = QString::fromUtf8(tool.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
    if (tool.exitCode() != 0 || xy.size() != 2)
        return {};
    return {xy[0].toInt(), xy[1].trimmed().toInt()};
}

// The description of a showing control (a settings row's subtitle), or an empty
// text when none appears in time.
inline QString description(const QString &role, const QString &name, int waitSeconds = 15)
{
    QProcess tool;
    tool.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(PAWLET_TEST_SUPPORT_SRC "/atspi.py"), QStringLiteral("describe"), role, name,
                QString::number(waitSeconds)});
    (void)QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, (waitSeconds + 15) * 1000);
    return tool.exitCode() == 0 ? QString::fromUtf8(tool.readAllStandardOutput()).trimmed() : QString();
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
