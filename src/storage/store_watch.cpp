#include "store_watch.h"

StoreWatch &StoreWatch::instance()
{
    static StoreWatch watch;
    return watch;
}

void StoreWatch::announce(const QSet<QString> &tables)
{
    for (const QString &table : tables)
        emit collectionChanged(table);
}
