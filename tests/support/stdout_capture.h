#pragma once

#include "debug_log.h"

#include <QStringList>
#include <cstdio>
#include <unistd.h>

// Collects what the program writes to standard output (its debug log) while it
// lives, through the program's own log handler (QtTest installs one of its own). Keep test assertions outside
// its lifetime: a failure message printed while capturing would land in the capture instead of the test's
// output.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        m_file = std::tmpfile();
        ::dup2(::fileno(m_file), STDOUT_FILENO);
        m_previousHandler = DebugLog::install();
    }
    ~StdoutCapture()
    {
        stop();
        std::fclose(m_file);
    }
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    // Every line so far; usable while capturing.
    QStringList lines() const
    {
        std::fflush(stdout);
        QByteArray text;
        char buffer[4096];
        // pread: the shared file offset is where the next line will be written.
        for (ssize_t n; (n = ::pread(::fileno(m_file), buffer, sizeof buffer, text.size())) > 0;)
            text.append(buffer, n);
        QStringList result = QString::fromUtf8(text).split(QLatin1Char('\n'));
        result.removeAll(QString());
        return result;
    }

    bool contains(const QString &line) const { return lines().contains(line); }

    void stop()
    {
        if (m_saved < 0)
            return;
        qInstallMessageHandler(m_previousHandler);
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

private:
    int m_saved = -1;
    QtMessageHandler m_previousHandler = nullptr;
    std::FILE *m_file = nullptr;
};
