#pragma once

#include <QProcess>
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
        process.setProgram(QStringLiteral(PAWLET_BINARY));
        // Its own process group, so a wrapper script and pawlet beneath it end together.
        process.setChildProcessModifier([] { ::setsid(); });
    }
    ~PawletProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            ::kill(-pid_t(process.processId()), SIGKILL);
            process.waitForFinished();
        }
    }

    QString home() const { return homeDir.path(); }
    QString databasePath() const { return homeDir.filePath(QStringLiteral("Documents/Pawlet/pawlet.db")); }

    // Runs pawlet through a harness script, e.g. with-empty-bus.sh for "no keyring".
    void setWrapper(const QString &script)
    {
        process.setProgram(script);
        process.setArguments({QStringLiteral(PAWLET_BINARY)});
    }

    void start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), homeDir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(env);
        process.start();
        QVERIFY(process.waitForStarted());
    }

    QString stderrText()
    {
        errorOutput += process.readAllStandardError();
        return QString::fromUtf8(errorOutput);
    }

    // The first X window whose title matches, as xdotool reports it.
    static QString findWindow(const QString &titlePattern)
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern});
        search.waitForFinished();
        return QString::fromLatin1(search.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
    }

    static void xdotool(const QStringList &arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitCode(), 0);
    }

    QProcess process;

private:
    QTemporaryDir homeDir;
    QByteArray errorOutput;
};
