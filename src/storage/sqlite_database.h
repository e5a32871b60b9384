#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;
class SqliteDatabase;

// One prepared statement. Binds by parameter name (":title") so the SQL reads
// like the record; the typed column readers apply the store's reading rules to
// NULL (a value the row never had): empty text, absent, false, NaN, null date.
class SqliteStatement
{
public:
    SqliteStatement(SqliteDatabase &db, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    SqliteStatement &bind(const char *name, qint64 value);
    SqliteStatement &bind(const char *name, double value);
    SqliteStatement &bind(const char *name, bool value);
    SqliteStatement &bind(const char *name, const QString &value);
    SqliteStatement &bind(const char *name, const std::optional<QString> &value);
    SqliteStatement &bind(const char *name, const std::optional<qint64> &value);
    // Instants are stored as microseconds since the epoch, UTC; an invalid date as NULL.
    SqliteStatement &bind(const char *name, const QDateTime &value);
    SqliteStatement &bindNull(const char *name);

    // Advances to the next row; false once the statement is done.
    bool next();
    // Runs a statement that returns no rows.
    void run();

    bool isNull(int column) const;
    qint64 int64(int column) const;
    QString text(int column) const;
    std::optional<QString> optionalText(int column) const;
    std::optional<qint64> optionalInt64(int column) const;
    double real(int column) const;
    bool boolean(int column) const;
    // Instants come back as UTC QDateTimes: they compare as instants, and converting
    // every row to local time costs more than the query (a 10,000-row load went from
    // 57 ms to 25 ms). Show them, or count calendar days, through toLocalTime().
    QDateTime dateTime(int column) const;
    std::optional<QDateTime> optionalDateTime(int column) const;

private:
    int index(const char *name) const;

    SqliteDatabase &m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// One connection to one database file, owned by one thread. Every error becomes
// a StoreError naming the file.
class SqliteDatabase
{
public:
    // Opens (or creates) the file. Nothing is written until the first write.
    explicit SqliteDatabase(const QString &path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    const QString &path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

    void exec(const char *sql);
    // First column of the first row, as text; for pragmas.
    QString queryText(const char *sql);
    qint64 queryInt(const char *sql);
    qint64 lastInsertId() const;
    int changes() const;

    // Runs `work` inside BEGIN IMMEDIATE … COMMIT. Taking the write lock up front
    // means two connections never deadlock on a lock upgrade (deferred BEGIN would
    // give SQLITE_BUSY instead of waiting). Any throw rolls back. After a commit the
    // tables it touched are announced to the process's change listeners.
    void write(const std::function<void()> &work);

    using CommitListener = std::function<void(const QSet<QString> &tables)>;
    void setCommitListener(CommitListener listener) { m_commitListener = std::move(listener); }

    [[noreturn]] void fail(int code, const char *context = nullptr) const;

private:
    static void onUpdate(void *self, int op, const char *dbName, const char *table, long long rowid);

    QString m_path;
    sqlite3 *m_db = nullptr;
    QSet<QString> m_touched;
    CommitListener m_commitListener;
};
