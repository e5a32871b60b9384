#pragma once

#include "test_paths.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <unistd.h>

// The real `pawlet` binary, started with a home of its own so its documents
// folder (and with it the database) is private to the test. The keyring, bus and
// display are the harness's.
class PawletProcess
{
public:
    PawletProcess()
    {
        process.setProgram(TestPaths::pawletBinary());
        // Its own process group, so a wrapper script and pawlet beneath it end together.
        process.setChildProcessModifier([] { ::setsid(); });
    }
    ~PawletProcess() { kill(); }

    // Ends pawlet at once, and the wrapper script (and what it started) with it.
    void kill()
    {
        if (process.state() != QProcess::NotRunning) {
            ::kill(-pid_t(process.processId()), SIGKILL);
            process.waitForFinished();
        }
    }

    QString home() const { return m_home.isEmpty() ? homeDir.path() : m_home; }
    // Shares another instance's home, and with it its data.
    void setHome(const QString &home) { m_home = home; }
    QString databasePath() const { return home() + QStringLiteral("/Documents/Pawlet/pawlet.db"); }

    // Runs pawlet through a harness script, e.g. with-empty-bus.sh for "no keyring".
    void setWrapper(const QString &script)
    {
        process.setProgram(script);
        process.setArguments({TestPaths::pawletBinary()});
    }

    void setEnvironment(const QString &name, const QString &value) { m_extraEnv.insert(name, value); }
    // Leaves the Qt platform to pawlet's own choice instead of forcing xcb.
    void letPawletChoosePlatform() { m_forceXcb = false; }

    void start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(m_extraEnv);
        env.insert(QStringLiteral("HOME"), home());
        if (m_forceXcb)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        else if (!m_extraEnv.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        process.start();
        QVERIFY(process.waitForStarted());
    }

    QString stderrText()
    {
        errorOutput += process.readAllStandardError();
        return QString::fromUtf8(errorOutput);
    }

    // The debug log so far, one entry per line.
    QStringList stdoutLines()
    {
        output += process.readAllStandardOutput();
        return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
    }

    // The first X window whose title matches, as xdotool reports it.
    static QString findWindow(const QString &titlePattern) { return findWindows(titlePattern).value(0); }

    // Every shown X window whose title matches.
    static QStringList findWindows(const QString &titlePattern)
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), titlePattern});
        search.waitForFinished();
        return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    static void xdotool(const QStringList &arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitCode(), 0);
    }

    // Window geometry as the X server reports it (xdotool getwindowgeometry).
    static QRect windowGeometry(const QString &window)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window});
        tool.waitForFinished();
        const QString out = QString::fromLatin1(tool.readAllStandardOutput());
        static const QRegularExpression position(QStringLiteral("Position: (-?\\d+),(-?\\d+)"));
        static const QRegularExpression size(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
        const auto p = position.match(out);
        const auto s = size.match(out);
        if (!p.hasMatch() || !s.hasMatch())
            return {};
        return QRect(p.captured(1).toInt(), p.captured(2).toInt(), s.captured(1).toInt(),
                     s.captured(2).toInt());
    }

    // The pet's window, once it is shown.
    static QString petWindow() { return findWindow(QStringLiteral("^Pawlet AI$")); }

    // The pet's window once it shows; the calling test fails when it does not in 20 s.
    static QString waitForPetWindow()
    {
        QString window;
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!(window = petWindow()).isEmpty(), 20000); }();
        return window;
    }

    static QString windowProperty(const QString &window, const QString &property)
    {
        QProcess tool;
        tool.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, property});
        tool.waitForFinished();
        return QString::fromLatin1(tool.readAllStandardOutput());
    }

    QProcess process;

private:
    QTemporaryDir homeDir;
    QString m_home;
    bool m_forceXcb = true;
    QProcessEnvironment m_extraEnv;
    QByteArray errorOutput;
    QByteArray output;
};
