#pragma once

#include "storage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A throwaway folder holding one database file.
struct TempStore
{
    QTemporaryDir dir;

    QString path() const { return dir.filePath(QStringLiteral("Pawlet/pawlet.db")); }
};

// A throwaway database that is the calling thread's store for as long as it lives.
struct OpenTempStore
{
    TempStore temp;

    OpenTempStore() { Storage::initAt(temp.path()); }
    ~OpenTempStore() { Storage::closeForThread(); }
};

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}
