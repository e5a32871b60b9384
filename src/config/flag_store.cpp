/*
 * Gets, inserts or replaces, and deletes named text values in the settingsFlags table; the two
 * changes run inside m_db.write.
 */
#include "flag_store.h"

#include "sqlite_database.h"

std::optional<QString> FlagStore::get(const QString &name)
{
    SqliteStatement row(m_db, "SELECT value FROM settingsFlags WHERE name = :name");
    row.bind(":name", name);
    // A name with no row gives nullopt, so a missing flag differs from one stored as empty text.
    if (!row.next())
        return std::nullopt;
    return row.text(0);
}

void FlagStore::put(const QString &name, const QString &value)
{
    m_db.write([&] {
        // A put for a name already present replaces its value instead of adding a second row.
        SqliteStatement(m_db, "INSERT INTO settingsFlags (name, value) VALUES (:name, :value) "
                              "ON CONFLICT (name) DO UPDATE SET value = excluded.value")
            .bind(":name", name)
            .bind(":value", value)
            .run();
    });
}

void FlagStore::remove(const QString &name)
{
    m_db.write([&] {
        SqliteStatement(m_db, "DELETE FROM settingsFlags WHERE name = :name").bind(":name", name).run();
    });
}
