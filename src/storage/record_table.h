#pragma once

#include "record_id.h"
#include "sqlite_database.h"

#include <QList>
#include <QStringList>

// The generic half of every feature's store: a record type describes its table
// (`table`, `columns` with the store id first, `storeKey()` returning that member,
// `fromRow`, `bindTo`) and gets insert-or-update, delete and select from here.
// Every write is its own BEGIN IMMEDIATE transaction, so the UI thread and the
// reminder worker never see half of a change.
template<class Record> class RecordTable
{
public:
    explicit RecordTable(SqliteDatabase &db) : m_db(db) {}

    // Inserts a record whose store id is `autoIncrementId`, otherwise updates the
    // row with its store id. Only once committed does a new record learn its id.
    void put(Record &record)
    {
        static const QByteArray sql = upsertSql();
        static const QByteArray idName = (QLatin1Char(':') + storeIdColumn()).toLatin1();
        qint64 &storeId = record.storeKey();
        const bool isNew = storeId == autoIncrementId;
        qint64 assigned = 0;
        m_db.write([&] {
            SqliteStatement statement(m_db, sql.constData());
            record.bindTo(statement);
            if (isNew)
                statement.bindNull(idName.constData());
            else
                statement.bind(idName.constData(), storeId);
            statement.run();
            assigned = m_db.lastInsertId();
        });
        if (isNew)
            storeId = assigned;
    }

    void remove(qint64 storeId)
    {
        static const QByteArray sql = QStringLiteral("DELETE FROM %1 WHERE %2 = :id")
                                          .arg(QLatin1String(Record::table), storeIdColumn())
                                          .toUtf8();
        m_db.write([&] { SqliteStatement(m_db, sql.constData()).bind(":id", storeId).run(); });
    }

    // Every row. The WHERE keeps SQLite off its truncate shortcut, which deletes
    // without calling the update hook and so would never reach the change watch.
    void removeAll()
    {
        static const QByteArray sql =
            QStringLiteral("DELETE FROM %1 WHERE true").arg(QLatin1String(Record::table)).toUtf8();
        m_db.write([&] { m_db.exec(sql.constData()); });
    }

    // "SELECT <columns> FROM <table> <tail>", for a statement the caller binds.
    static QByteArray selectSql(const char *tail)
    {
        return QStringLiteral("SELECT %1 FROM %2 %3")
            .arg(QLatin1String(Record::columns), QLatin1String(Record::table), QLatin1String(tail))
            .toUtf8();
    }

    static QList<Record> readAll(SqliteStatement &statement)
    {
        QList<Record> records;
        while (statement.next())
            records.append(Record::fromRow(statement));
        return records;
    }

    QList<Record> select(const char *tail)
    {
        SqliteStatement statement(m_db, selectSql(tail).constData());
        return readAll(statement);
    }

    // Ids are made from the clock in milliseconds; two saves within one millisecond
    // would collide on the unique id index and lose the second one. This returns
    // `nowMs` as text (then `suffix`), or the next number not yet taken in the collection.
    QString freeClockId(qint64 nowMs, const QString &suffix = {})
    {
        static const QByteArray sql =
            QStringLiteral("SELECT 1 FROM %1 WHERE id = :id").arg(QLatin1String(Record::table)).toUtf8();
        for (qint64 candidate = nowMs;; ++candidate) {
            const QString id = QString::number(candidate) + suffix;
            SqliteStatement probe(m_db, sql.constData());
            probe.bind(":id", id);
            if (!probe.next())
                return id;
        }
    }

private:
    static QString storeIdColumn() { return QString::fromLatin1(Record::columns).section(u',', 0, 0); }

    // Only a store-id clash turns into an update; a clash on a unique `id` index
    // still fails, as it must.
    static QByteArray upsertSql()
    {
        const QStringList columns = QString::fromLatin1(Record::columns).split(QStringLiteral(", "));
        QStringList params, updates;
        for (const QString &c : columns) {
            params << QLatin1Char(':') + c;
            if (c != columns.first())
                updates << QStringLiteral("%1 = excluded.%1").arg(c);
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(%4) DO UPDATE SET %5")
            .arg(QLatin1String(Record::table), columns.join(QStringLiteral(", ")),
                 params.join(QStringLiteral(", ")), columns.first(), updates.join(QStringLiteral(", ")))
            .toUtf8();
    }

    SqliteDatabase &m_db;
};
