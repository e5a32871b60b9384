#include "sqlite_database.h"

#include "store_error.h"

#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace {

// Our own words for what went wrong, with SQLite's text after it for the curious.
QString describe(int code, const char *sqliteText)
{
    QString cause;
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        cause = QStringLiteral("the file is not a Pawlet database");
        break;
    case SQLITE_CORRUPT:
        cause = QStringLiteral("the file is damaged");
        break;
    case SQLITE_CANTOPEN:
        cause = QStringLiteral("the file or its folder cannot be opened");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        cause = QStringLiteral("the file or its folder is read-only");
        break;
    case SQLITE_FULL:
        cause = QStringLiteral("the disk is full");
        break;
    case SQLITE_IOERR:
        cause = QStringLiteral("the disk reported an error");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        cause = QStringLiteral("another program keeps the file locked");
        break;
    case SQLITE_CONSTRAINT:
        cause = QStringLiteral("an entry with the same id already exists");
        break;
    default:
        cause = QStringLiteral("the database reported an error");
        break;
    }
    if (sqliteText && *sqliteText)
        cause += QStringLiteral(" (%1)").arg(QString::fromUtf8(sqliteText));
    return cause;
}

constexpr qint64 microsPerMilli = 1000;

} // namespace

SqliteDatabase::SqliteDatabase(const QString &path) : m_path(path)
{
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString cause = describe(rc, m_db ? sqlite3_errmsg(m_db) : nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw StoreError(path, cause, rc);
    }
    sqlite3_busy_timeout(m_db, 5000);
    sqlite3_update_hook(m_db, &SqliteDatabase::onUpdate, this);
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close_v2(m_db);
}

void SqliteDatabase::fail(int code, const char *context) const
{
    Q_UNUSED(context)
    const int extended = m_db ? sqlite3_extended_errcode(m_db) : code;
    throw StoreError(m_path, describe(extended ? extended : code, m_db ? sqlite3_errmsg(m_db) : nullptr),
                     extended ? extended : code);
}

void SqliteDatabase::exec(const char *sql)
{
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
}

QString SqliteDatabase::queryText(const char *sql)
{
    SqliteStatement statement(*this, sql);
    return statement.next() ? statement.text(0) : QString();
}

qint64 SqliteDatabase::queryInt(const char *sql)
{
    SqliteStatement statement(*this, sql);
    return statement.next() ? statement.int64(0) : 0;
}

qint64 SqliteDatabase::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int SqliteDatabase::changes() const
{
    return sqlite3_changes(m_db);
}

void SqliteDatabase::write(const std::function<void()> &work)
{
    m_touched.clear();
    exec("BEGIN IMMEDIATE");
    try {
        work();
        exec("COMMIT");
    } catch (...) {
        // A failed COMMIT may already have rolled back on its own; a second
        // ROLLBACK then only reports "no transaction", which we do not care about.
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_touched.clear();
        throw;
    }
    if (!m_touched.isEmpty() && m_commitListener) {
        const QSet<QString> touched = std::exchange(m_touched, {});
        m_commitListener(touched);
    }
}

void SqliteDatabase::onUpdate(void *self, int, const char *, const char *table, long long)
{
    static_cast<SqliteDatabase *>(self)->m_touched.insert(QString::fromUtf8(table));
}

SqliteStatement::SqliteStatement(SqliteDatabase &db, const char *sql) : m_db(db)
{
    const int rc = sqlite3_prepare_v2(db.handle(), sql, -1, &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        db.fail(rc, sql);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

int SqliteStatement::index(const char *name) const
{
    const int i = sqlite3_bind_parameter_index(m_stmt, name);
    Q_ASSERT_X(i > 0, "SqliteStatement::bind", name);
    return i;
}

SqliteStatement &SqliteStatement::bind(const char *name, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index(name), value);
    return *this;
}

SqliteStatement &SqliteStatement::bind(const char *name, double value)
{
    // SQLite stores NaN as NULL, which reads back as NaN: the round trip holds.
    sqlite3_bind_double(m_stmt, index(name), value);
    return *this;
}

SqliteStatement &SqliteStatement::bind(const char *name, bool value)
{
    sqlite3_bind_int(m_stmt, index(name), value ? 1 : 0);
    return *this;
}

SqliteStatement &SqliteStatement::bind(const char *name, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(m_stmt, index(name), utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement &SqliteStatement::bind(const char *name, const std::optional<QString> &value)
{
    return value ? bind(name, *value) : bindNull(name);
}

SqliteStatement &SqliteStatement::bind(const char *name, const std::optional<qint64> &value)
{
    return value ? bind(name, *value) : bindNull(name);
}

SqliteStatement &SqliteStatement::bind(const char *name, const QDateTime &value)
{
    if (!value.isValid())
        return bindNull(name);
    return bind(name, qint64(value.toMSecsSinceEpoch() * microsPerMilli));
}

SqliteStatement &SqliteStatement::bindNull(const char *name)
{
    sqlite3_bind_null(m_stmt, index(name));
    return *this;
}

bool SqliteStatement::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_db.fail(rc);
}

void SqliteStatement::run()
{
    while (next()) {
    }
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 SqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString SqliteStatement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column)) : QString(QLatin1String(""));
}

std::optional<QString> SqliteStatement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

std::optional<qint64> SqliteStatement::optionalInt64(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return int64(column);
}

double SqliteStatement::real(int column) const
{
    if (isNull(column))
        return std::numeric_limits<double>::quiet_NaN();
    return sqlite3_column_double(m_stmt, column);
}

bool SqliteStatement::boolean(int column) const
{
    return !isNull(column) && sqlite3_column_int64(m_stmt, column) != 0;
}

QDateTime SqliteStatement::dateTime(int column) const
{
    return optionalDateTime(column).value_or(QDateTime());
}

std::optional<QDateTime> SqliteStatement::optionalDateTime(int column) const
{
    if (isNull(column))
        return std::nullopt;
    const qint64 micros = int64(column);
    // Floor division keeps instants before 1970 on the right millisecond.
    qint64 millis = micros / microsPerMilli;
    if (micros % microsPerMilli < 0)
        --millis;
    return QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC);
}
