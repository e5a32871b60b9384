#pragma once

#include <QObject>
#include <QSet>

// Tells the process that a collection changed, after the commit, whichever
// thread's connection wrote it. Receivers on another thread get the signal
// queued, so a page on the UI thread sees the reminder worker's writes too.
//
// The one process-wide object the application does not own: every connection of
// the process reports to it from whichever thread committed, the reminder
// worker's included, and so do the connections tests and tools open without any
// application object. It lives for the whole process (made on first use, which
// C++ makes thread-safe), so a commit on the worker thread during shutdown still
// finds it, and it owns nothing that needs the QApplication.
class StoreWatch : public QObject
{
    Q_OBJECT
public:
    static StoreWatch &instance();

    // Calls `onChange` (in `context`'s thread) after every commit that changed `table`.
    template<class Functor>
    static QMetaObject::Connection follow(const char *table, const QObject *context, Functor onChange)
    {
        return connect(&instance(), &StoreWatch::collectionChanged, context,
                       [name = QString::fromLatin1(table), onChange](const QString &changed) {
                           if (changed == name)
                               onChange();
                       });
    }

    // Called by a connection right after it committed changes to these tables.
    void announce(const QSet<QString> &tables);

signals:
    // The table's name, as the records spell it (`Reminder::table`).
    void collectionChanged(const QString &collection);

private:
    StoreWatch() = default;
};
