/*
 * Tells whether a history entry holds any non-space character, and reads a screenshot whole,
 * raising AiRequestError with the path and Qt's error text when it cannot.
 */
#include "ai_request.h"

#include <QFile>
#include <algorithm>

bool AiHistoryEntry::carriesText() const
{
    return std::any_of(content.cbegin(), content.cend(), [](QChar c) { return !c.isSpace(); });
}

QByteArray readScreenshot(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AiRequestError(
            QStringLiteral("Pawlet could not read the screenshot “%1”: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    // A read can fail even after the file opened, so the error is checked again rather than
    // passing on partial bytes.
    if (file.error() != QFileDevice::NoError)
        throw AiRequestError(
            QStringLiteral("Pawlet could not read the screenshot “%1”: %2").arg(path, file.errorString()));
    return bytes;
}
