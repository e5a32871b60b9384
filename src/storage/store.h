#pragma once

#include "sqlite_database.h"

#include <memory>

// One thread's open connection to the Pawlet database: the file checked, brought
// to the latest schema and wired to the change watch. The features' own stores
// (reminders, shortcuts, chat, configuration) run their queries over it.
class Store
{
public:
    // Opens the file, creating it and its folder when missing. A file that exists
    // but cannot be used is reported (StoreError) and left exactly as it was.
    explicit Store(const QString &path);

    SqliteDatabase &db() { return *m_db; }
    const QString &path() const { return m_db->path(); }

private:
    std::unique_ptr<SqliteDatabase> m_db;
};
