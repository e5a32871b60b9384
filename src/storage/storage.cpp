#include "storage.h"

#include "store_error.h"
#include "store_schema.h"
#include "store_watch.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace {
thread_local std::unique_ptr<Storage> threadStorage;
}

Storage::Storage(const QString &path)
{
    const QFileInfo file(path);
    if (!QDir().mkpath(file.absolutePath()))
        throw StoreError(path, QStringLiteral("its folder cannot be created"));
    m_db = std::make_unique<SqliteDatabase>(path);

    // Read-only checks come first: a file that fails them must stay byte-for-byte
    // as the user left it (switching to WAL would already rewrite its header).
    StoreSchema::checkVersion(*m_db);
    const QString check = m_db->queryText("PRAGMA quick_check(1)");
    if (check != QLatin1String("ok"))
        throw StoreError(path, QStringLiteral("the file is damaged (%1)").arg(check), SQLITE_CORRUPT);
    if (sqlite3_db_readonly(m_db->handle(), "main") == 1)
        throw StoreError(path, QStringLiteral("the file is read-only"), SQLITE_READONLY);

    // WAL lets the reminder worker read while the UI writes; FULL makes a commit
    // survive a power cut, which matters more here than write speed.
    m_db->exec("PRAGMA journal_mode = WAL");
    m_db->exec("PRAGMA synchronous = FULL");
    StoreSchema::migrate(*m_db);
    m_db->setCommitListener([](const QSet<QString> &tables) { StoreWatch::instance().announce(tables); });
}

QString Storage::defaultPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        throw StoreError(QStringLiteral("Pawlet/pawlet.db"), QStringLiteral("no documents folder was found"));
    return documents + QStringLiteral("/Pawlet/pawlet.db");
}

void Storage::init()
{
    initAt(threadStorage ? threadStorage->path() : defaultPath());
}

void Storage::initAt(const QString &path)
{
    if (!threadStorage || threadStorage->path() != path)
        threadStorage = std::make_unique<Storage>(path);
}

Storage &Storage::forThread()
{
    if (!threadStorage)
        throw std::logic_error("Storage used before Storage::init()");
    return *threadStorage;
}

bool Storage::isOpen()
{
    return threadStorage != nullptr;
}

void Storage::closeForThread()
{
    threadStorage.reset();
}
