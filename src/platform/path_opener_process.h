#pragma once

#include "path_opener.h"

#include <QProcess>
#include <QStringList>

namespace PathOpener {

// Starts a program without a shell, with the inherited working folder and
// environment, and neither reads its output nor waits for its end.
inline Failure startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return std::nullopt;
    return process.errorString();
}

} // namespace PathOpener
