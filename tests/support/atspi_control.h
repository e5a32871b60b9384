#pragma once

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

} // namespace AtSpi
