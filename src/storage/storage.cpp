#include "storage.h"

#include "store.h"
#include "store_error.h"

#include <QStandardPaths>
#include <memory>
#include <stdexcept>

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
}

Store &Storage::store()
{
    if (!threadStore)
        throw std::logic_error("Storage used before Storage::init()");
    return *threadStore;
}

SqliteDatabase &Storage::db()
{
    return store().db();
}

bool Storage::isOpen()
{
    return threadStore != nullptr;
}

void Storage::closeForThread()
{
    threadStore.reset();
}
