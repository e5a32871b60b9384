#pragma once

// The pieces the benchmarks that start the real program share: a private X
// session (Xvfb + openbox + xcompmgr), waiting for a window or for its size, and
// reading a process's CPU time and memory from /proc.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QThread>
#include <cstdio>
#include <vector>

inline qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // Fields after the parenthesised name: utime is the 12th, stime the 13th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// A memory figure of /proc/<pid>/status in megabytes: "VmRSS" (resident now) or "VmHWM" (the peak).
inline double statusMegabytes(qint64 pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

inline double rssMegabytes(qint64 pid)
{
    return statusMegabytes(pid, "VmRSS");
}

inline void waitMs(int ms)
{
    QThread::msleep(ms);
}

inline bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

// Polls until a visible window with the title exists; returns ms since `clock` started, or -1.
inline qint64 waitForWindow(const QString &title, const QElapsedTimer &clock)
{
    while (clock.elapsed() < 20000) {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), title});
        search.waitForFinished();
        if (!search.readAllStandardOutput().trimmed().isEmpty())
            return clock.elapsed();
        waitMs(5);
    }
    return -1;
}

// The geometry of the first visible window with the title; empty when there is none.
inline QRect windowGeometry(const QString &title)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title,
                QStringLiteral("getwindowgeometry"), QStringLiteral("--shell")});
    tool.waitForFinished();
    QMap<QByteArray, int> values;
    for (const QByteArray &line : tool.readAllStandardOutput().split('\n'))
        if (const qsizetype equals = line.indexOf('='); equals > 0 && !values.contains(line.left(equals)))
            values.insert(line.left(equals), line.mid(equals + 1).toInt());
    if (!values.contains("WIDTH"))
        return {};
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
}

// Polls until the window with the title has `size`; false after 10 s.
inline bool waitForWindowSize(const QString &title, const QSize &size)
{
    QElapsedTimer clock;
    clock.start();
    while (windowGeometry(title).size() != size) {
        if (clock.elapsed() > 10000)
            return false;
        waitMs(50);
    }
    return true;
}

class Display
{
public:
    bool start()
    {
        QProcess *x = spawn(QStringLiteral("Xvfb"),
                            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        if (!x->waitForReadyRead(10000))
            return false;
        display = QLatin1Char(':') + QString::fromLatin1(x->readLine().trimmed());
        qputenv("DISPLAY", display.toLatin1());
        xPid = x->processId();
        spawn(QStringLiteral("openbox"), {});
        QElapsedTimer clock;
        clock.start();
        while (!run(QStringLiteral("sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'")}))
            if (clock.elapsed() > 10000)
                return false;
        compositorPid = spawn(QStringLiteral("xcompmgr"), {})->processId();
        waitMs(500);
        return true;
    }

    ~Display()
    {
        for (auto it = processes.rbegin(); it != processes.rend(); ++it) {
            (*it)->kill();
            (*it)->waitForFinished();
            delete *it;
        }
    }

    QProcess *spawn(const QString &program, const QStringList &args)
    {
        auto *p = new QProcess;
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(program, args);
        p->waitForStarted();
        processes.push_back(p);
        return p;
    }

    qint64 displayTicks() const { return cpuTicks(xPid) + cpuTicks(compositorPid); }

    QString display;
    qint64 xPid = 0, compositorPid = 0;
    std::vector<QProcess *> processes;
};

// The pet starts on the desktop, not in the first-run window (needs the session's keyring).
inline void skipOnboarding()
{
    run(QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("printf true | secret-tool store --label=x server "
                                              "Pawlet user has_completed_onboarding type plaintext")});
}

// A program built beside the benchmarks: "../pawlet", "floor_window".
inline QString builtProgram(const QString &relativePath)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(relativePath);
}

// The benchmark's own desktop, with the pet past its first run; false, said on
// stderr in `bench`'s name, when the X server, window manager or compositor would not start.
inline bool startDesktop(Display &display, const char *bench)
{
    if (!display.start()) {
        std::fprintf(stderr, "%s: could not start Xvfb, openbox and xcompmgr\n", bench);
        return false;
    }
    skipOnboarding();
    return true;
}
