#pragma once

#include "pet_config.h"
#include "storage.h"

#include <functional>

class SqliteDatabase;

// The configuration row's queries. Exactly one row is meant to exist; a file
// without one reads as the defaults until `ensureRow` writes them.
class ConfigStore
{
public:
    explicit ConfigStore(SqliteDatabase &db = Storage::forThread().db()) : m_db(db) {}

    qint64 count();
    std::optional<PetConfig> first();
    // The configuration row, or an unwritten default when there is none.
    PetConfig get();
    void put(PetConfig &config);
    // Reads the row (or the defaults), applies `change`, stores it and gives it back.
    PetConfig update(const std::function<void(PetConfig &)> &change);
    // Writes the default row when the file has none.
    void ensureRow();
    // Stores the window's top-left corner, inserting the row if it is missing.
    void savePosition(double x, double y);

private:
    SqliteDatabase &m_db;
};
