#include "debug_log.h"

#include <QMutex>
#include <QStringList>
#include <cstdio>

Q_LOGGING_CATEGORY(lcCommon, "pawlet.common")

namespace {

QMutex mutex;
QStringList secrets;

} // namespace

void DebugLog::addSecret(const QString &secret)
{
    // Very short texts would blank out ordinary words; real keys are long.
    if (secret.trimmed().size() < 4)
        return;
    QMutexLocker lock(&mutex);
    if (!secrets.contains(secret))
        secrets.append(secret);
}

QString DebugLog::redacted(const QString &line)
{
    QMutexLocker lock(&mutex);
    QString out = line;
    for (const QString &secret : std::as_const(secrets))
        out.replace(secret, QStringLiteral("****"));
    // One line per message: embedded line breaks would forge extra log lines.
    out.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return out;
}

void DebugLog::handleMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QByteArray utf8 = redacted(message).toUtf8();
    std::FILE *stream = type == QtDebugMsg || type == QtInfoMsg ? stdout : stderr;
    // The reminder worker logs too; stdio locks each call, so lines never interleave.
    std::fprintf(stream, "%s\n", utf8.constData());
    std::fflush(stream);
}

QtMessageHandler DebugLog::install()
{
    return qInstallMessageHandler(&DebugLog::handleMessage);
}
