#include "store_watch.h"

#include "models/pet_config.h"

StoreWatch &StoreWatch::instance()
{
    static StoreWatch watch;
    return watch;
}

void StoreWatch::announce(const QSet<QString> &tables)
{
    for (const QString &table : tables) {
        emit collectionChanged(table);
        if (table == QLatin1String(PetConfig::table))
            emit petConfigsChanged();
    }
}
