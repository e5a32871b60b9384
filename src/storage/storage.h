#pragma once

#include "sqlite_database.h"

#include <QString>
#include <memory>

// An open connection to the Pawlet database: the file checked, brought to the
// latest schema and wired to the change watch. The features' own stores
// (reminders, shortcuts, chat, configuration) run their queries over it.
//
// Each thread holds its own connection (SQLite connections must not be shared
// between threads): `init` opens the calling thread's one and keeps it for the
// life of the thread. The reminder worker and tests open their own as well.
class Storage
{
public:
    // Opens the file, creating it and its folder when missing. A file that exists
    // but cannot be used is reported (StoreError) and left exactly as it was.
    explicit Storage(const QString &path);

    SqliteDatabase &db() { return *m_db; }
    const QString &path() const { return m_db->path(); }

    // <Documents>/Pawlet/pawlet.db
    static QString defaultPath();

    // Opens the calling thread's connection to the default file, or reuses the one
    // already open.
    static void init();
    // The same, for an explicit file.
    static void initAt(const QString &path);

    // The calling thread's connection. Using it before `init` is a programming error.
    static Storage &forThread();
    static bool isOpen();

    // Lets a test start again from another file. The program itself never closes.
    static void closeForThread();

private:
    std::unique_ptr<SqliteDatabase> m_db;
};
