#include "avatar_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent>
#include <qcorofuture.h>

namespace {

// The texts of this file, for the translation catalogue.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AvatarCopy)
};

QString copyNow(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (target.exists() && source.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        return Text::tr("“%1” is already Pawlet's copy of a picture; it cannot be copied onto itself")
            .arg(QDir::toNativeSeparators(from));
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return Text::tr("cannot read “%1”: %2").arg(QDir::toNativeSeparators(from), in.errorString());
    if (!QDir().mkpath(target.absolutePath()))
        return Text::tr("cannot create the folder “%1”").arg(QDir::toNativeSeparators(target.absolutePath()));
    // Written beside the target and renamed over it at the end, so a failure
    // half way leaves neither a cut copy nor a damaged older one.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return Text::tr("cannot write “%1”: %2").arg(QDir::toNativeSeparators(to), out.errorString());
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size())
            return Text::tr("cannot write “%1”: %2").arg(QDir::toNativeSeparators(to), out.errorString());
    }
    if (in.error() != QFileDevice::NoError)
        return Text::tr("cannot read “%1”: %2").arg(QDir::toNativeSeparators(from), in.errorString());
    if (!out.commit())
        return Text::tr("cannot write “%1”: %2").arg(QDir::toNativeSeparators(to), out.errorString());
    return {};
}

} // namespace

QString AvatarCopy::pathFor(const QString &folder, const QString &picked, qint64 nowMs)
{
    const QString extension = QFileInfo(picked).suffix();
    QString name = QStringLiteral("custom_pet_avatar_") + QString::number(nowMs);
    if (!extension.isEmpty())
        name += u'.' + extension;
    return QDir(folder).filePath(name);
}

QCoro::Task<QString> AvatarCopy::copy(QString from, QString to)
{
    co_return co_await QtConcurrent::run(copyNow, from, to);
}
