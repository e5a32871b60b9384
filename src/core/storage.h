#pragma once

#include "models/pet_config.h"

#include <QString>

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
    // already open, and makes sure the single configuration row exists.
    static void init();
    // The same, for an explicit file.
    static void initAt(const QString &path);

    // The calling thread's connection. Using it before `init` is a programming error.
    static Store &db();
    static bool isOpen();

    // The configuration row, or an unwritten default when there is none.
    static PetConfig getConfig();
    // Stores the window's top-left corner, inserting the row if it is missing.
    static void savePosition(double x, double y);

    // Lets a test start again from another file. The program itself never closes.
    static void closeForThread();
};
