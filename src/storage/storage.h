#pragma once

#include <QString>

class SqliteDatabase;
class Store;

// The program's entry to its database. Each thread holds its own connection
// (SQLite connections must not be shared between threads); `init` opens the
// calling thread's one and keeps it for the life of the thread.
class Storage
{
public:
    // <Documents>/Pawlet/pawlet.db
    static QString defaultPath();

    // Opens the calling thread's connection to the default file, or reuses the one
    // already open.
    static void init();
    // The same, for an explicit file.
    static void initAt(const QString &path);

    // The calling thread's connection. Using it before `init` is a programming error.
    static Store &store();
    static SqliteDatabase &db();
    static bool isOpen();

    // Lets a test start again from another file. The program itself never closes.
    static void closeForThread();
};
