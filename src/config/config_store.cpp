/*
 * Reads and writes the configuration row through RecordTable on the thread's database. get falls
 * back to an unwritten default, and update and savePosition go through get, change, then put, so
 * either of them inserts the row when the file has none.
 */
#include "config_store.h"

#include "record_table.h"

qint64 ConfigStore::count()
{
    return m_db.queryInt("SELECT count(*) FROM petConfigs");
}

std::optional<PetConfig> ConfigStore::first()
{
    // With more than one row, the one with the lowest id is the configuration.
    const QList<PetConfig> rows = RecordTable<PetConfig>(m_db).select("ORDER BY id LIMIT 1");
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

PetConfig ConfigStore::get()
{
    return first().value_or(PetConfig{});
}

void ConfigStore::put(PetConfig &config)
{
    RecordTable<PetConfig>(m_db).put(config);
}

PetConfig ConfigStore::update(const std::function<void(PetConfig &)> &change)
{
    PetConfig config = get();
    change(config);
    put(config);
    return config;
}

void ConfigStore::ensureRow()
{
    if (count() > 0)
        return;
    PetConfig defaults;
    put(defaults);
}

void ConfigStore::savePosition(double x, double y)
{
    update([x, y](PetConfig &config) {
        config.positionX = x;
        config.positionY = y;
    });
}
