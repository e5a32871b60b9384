#include "store.h"

#include "store_error.h"
#include "store_schema.h"
#include "store_watch.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace {

qint64 &storeIdOf(PetConfig &r) { return r.id; }
qint64 &storeIdOf(Reminder &r) { return r.id; }
qint64 &storeIdOf(QuickAccessShortcut &r) { return r.storeId; }
qint64 &storeIdOf(ChatMessage &r) { return r.storeId; }

// "INSERT … ON CONFLICT(<store id>) DO UPDATE …" built from the record's column
// list, whose first entry is the store id. Only a store-id clash turns into an
// update; a clash on a unique `id` index still fails, as it must.
// The first column of a record's list is its store id.
template<class Record> QString storeIdColumn()
{
    return QString::fromLatin1(Record::columns).section(u',', 0, 0);
}

template<class Record> QByteArray upsertSql()
{
    const QStringList columns = QString::fromLatin1(Record::columns).split(QStringLiteral(", "));
    QStringList params, updates;
    for (const QString &c : columns) {
        params << QLatin1Char(':') + c;
        if (c != columns.first())
            updates << QStringLiteral("%1 = excluded.%1").arg(c);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(%4) DO UPDATE SET %5")
        .arg(QLatin1String(Record::table), columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")),
             columns.first(), updates.join(QStringLiteral(", ")))
        .toUtf8();
}

template<class Record> QByteArray selectSql(const char *tail)
{
    return QStringLiteral("SELECT %1 FROM %2 %3")
        .arg(QLatin1String(Record::columns), QLatin1String(Record::table), QLatin1String(tail))
        .toUtf8();
}

template<class Record> QList<Record> readAll(SqliteStatement &statement)
{
    QList<Record> records;
    while (statement.next())
        records.append(Record::fromRow(statement));
    return records;
}

template<class Record> QList<Record> selectAll(SqliteDatabase &db, const char *tail)
{
    SqliteStatement statement(db, selectSql<Record>(tail).constData());
    return readAll<Record>(statement);
}

} // namespace

Store::Store(const QString &path)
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

template<class Record> void Store::put(Record &record)
{
    static const QByteArray sql = upsertSql<Record>();
    const bool isNew = storeIdOf(record) == autoIncrementId;
    qint64 assigned = 0;
    m_db->write([&] {
        SqliteStatement statement(*m_db, sql.constData());
        record.bindTo(statement);
        static const QByteArray idName = (QLatin1Char(':') + storeIdColumn<Record>()).toLatin1();
        if (isNew)
            statement.bindNull(idName.constData());
        else
            statement.bind(idName.constData(), storeIdOf(record));
        statement.run();
        assigned = m_db->lastInsertId();
    });
    // Only once committed does the record learn its id.
    if (isNew)
        storeIdOf(record) = assigned;
}

template<class Record> void Store::deleteById(qint64 id)
{
    static const QByteArray sql = QStringLiteral("DELETE FROM %1 WHERE %2 = :id")
                                      .arg(QLatin1String(Record::table), storeIdColumn<Record>())
                                      .toUtf8();
    m_db->write([&] { SqliteStatement(*m_db, sql.constData()).bind(":id", id).run(); });
}

qint64 Store::countConfigs()
{
    return m_db->queryInt("SELECT count(*) FROM petConfigs");
}

std::optional<PetConfig> Store::firstConfig()
{
    SqliteStatement statement(*m_db, selectSql<PetConfig>("ORDER BY id LIMIT 1").constData());
    if (!statement.next())
        return std::nullopt;
    return PetConfig::fromRow(statement);
}

void Store::putConfig(PetConfig &config)
{
    put(config);
}

QList<Reminder> Store::reminders()
{
    return selectAll<Reminder>(*m_db, "ORDER BY id");
}

QList<Reminder> Store::remindersDueBefore(const QDateTime &instant)
{
    // A row that never stored isPaused reads as not paused, so NULL counts as 0.
    SqliteStatement statement(*m_db,
                              selectSql<Reminder>("WHERE isPaused IS NOT 1 AND time < :instant ORDER BY id").constData());
    statement.bind(":instant", instant);
    return readAll<Reminder>(statement);
}

void Store::putReminder(Reminder &reminder)
{
    put(reminder);
}

void Store::deleteReminder(qint64 id)
{
    deleteById<Reminder>(id);
}

bool Store::markReminderTriggered(qint64 id, const QDateTime &at, bool pauseToo)
{
    const char *sql = pauseToo ? "UPDATE reminders SET lastTriggeredAt = :at, isPaused = 1 WHERE id = :id"
                               : "UPDATE reminders SET lastTriggeredAt = :at WHERE id = :id";
    int changed = 0;
    m_db->write([&] {
        SqliteStatement(*m_db, sql).bind(":at", at).bind(":id", id).run();
        changed = m_db->changes();
    });
    return changed > 0;
}

bool Store::setReminderPaused(qint64 id, bool paused)
{
    int changed = 0;
    m_db->write([&] {
        SqliteStatement(*m_db, "UPDATE reminders SET isPaused = :paused WHERE id = :id")
            .bind(":paused", paused)
            .bind(":id", id)
            .run();
        changed = m_db->changes();
    });
    return changed > 0;
}

QList<QuickAccessShortcut> Store::labelledShortcuts()
{
    return selectAll<QuickAccessShortcut>(*m_db, "WHERE label > '' ORDER BY storeId");
}

void Store::putShortcut(QuickAccessShortcut &shortcut)
{
    put(shortcut);
}

void Store::deleteShortcut(qint64 storeId)
{
    deleteById<QuickAccessShortcut>(storeId);
}

QList<ChatMessage> Store::chatMessages()
{
    return selectAll<ChatMessage>(*m_db, "ORDER BY timestamp, storeId");
}

void Store::putChatMessage(ChatMessage &message)
{
    put(message);
}

void Store::clearChatMessages()
{
    m_db->write([&] { m_db->exec("DELETE FROM chatMessages"); });
}

QString Store::freeClockId(const char *table, qint64 nowMs)
{
    const QByteArray sql = QStringLiteral("SELECT 1 FROM %1 WHERE id = :id").arg(QLatin1String(table)).toUtf8();
    for (qint64 candidate = nowMs;; ++candidate) {
        const QString id = QString::number(candidate);
        SqliteStatement probe(*m_db, sql.constData());
        probe.bind(":id", id);
        if (!probe.next())
            return id;
    }
}
