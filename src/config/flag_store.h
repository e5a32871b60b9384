#pragma once

#include "storage.h"

#include <QString>
#include <optional>

class SqliteDatabase;

// The settingsFlags table: a named text value per row, for the settings that are
// no secret and had to be kept while no keyring could be used (SettingsFlags).
class FlagStore
{
public:
    explicit FlagStore(SqliteDatabase &db = Storage::forThread().db()) : m_db(db) {}

    std::optional<QString> get(const QString &name);
    void put(const QString &name, const QString &value);
    void remove(const QString &name);

private:
    SqliteDatabase &m_db;
};
