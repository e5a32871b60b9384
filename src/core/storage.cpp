#include "storage.h"

#include "store.h"
#include "store_error.h"

#include <QStandardPaths>
#include <memory>

namespace {
thread_local std::unique_ptr<Store> threadStore;
}

QString Storage::defaultPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        throw StoreError(QStringLiteral("Pawlet/pawlet.db"), QStringLiteral("no documents folder was found"));
    return documents + QStringLiteral("/Pawlet/pawlet.db");
}

void Storage::init()
{
    initAt(threadStore ? threadStore->path() : defaultPath());
}

void Storage::initAt(const QString &path)
{
    if (!threadStore || threadStore->path() != path)
        threadStore = std::make_unique<Store>(path);
    if (threadStore->countConfigs() == 0) {
        PetConfig defaults;
        threadStore->putConfig(defaults);
    }
}

Store &Storage::db()
{
    if (!threadStore)
        throw std::logic_error("Storage::db() used before Storage::init()");
    return *threadStore;
}

bool Storage::isOpen()
{
    return threadStore != nullptr;
}

PetConfig Storage::getConfig()
{
    return db().firstConfig().value_or(PetConfig{});
}

void Storage::savePosition(double x, double y)
{
    PetConfig config = getConfig();
    config.positionX = x;
    config.positionY = y;
    db().putConfig(config);
}

void Storage::closeForThread()
{
    threadStore.reset();
}
