#include "memory_release.h"

#include "heap_release.h"

#include <QQmlEngine>

namespace {

// Long enough for the closed pages' deferred deletions to have run.
constexpr int waitMs = 1000;

} // namespace

MemoryRelease::MemoryRelease(QQmlEngine *engine) : QObject(engine), m_engine(engine)
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(waitMs);
    connect(&m_wait, &QTimer::timeout, this, &MemoryRelease::release);
}

void MemoryRelease::pagesClosed()
{
    m_wait.start();
}

void MemoryRelease::release()
{
    // In this order: a type is only dropped once no object, JavaScript's
    // included, uses it, and its memory is only free once it is dropped.
    m_engine->collectGarbage();
    m_engine->trimComponentCache();
    releaseFreedHeap();
}
