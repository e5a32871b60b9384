#pragma once

#include <QObject>
#include <QTimer>

class QQmlEngine;

// Gives back the memory of pages once they have closed, so a pet that sits on
// the desktop all day does not keep what the chat or the settings used: the
// JavaScript heap lets go of the pages' objects, the engine drops the types it
// compiled for them, and the freed heap goes back to the system. Runs once per
// closing, a moment after it, when the pages' objects are gone.
class MemoryRelease : public QObject
{
    Q_OBJECT
public:
    // Lives as long as, and works on, `engine`.
    explicit MemoryRelease(QQmlEngine *engine);

    // The pages have closed: the release runs after a short wait, which a
    // further closing meanwhile starts again.
    void pagesClosed();

private:
    void release();

    QQmlEngine *m_engine;
    QTimer m_wait;
};
