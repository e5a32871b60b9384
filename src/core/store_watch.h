#pragma once

#include <QObject>
#include <QSet>

// Tells the process that a collection changed, after the commit, whichever
// thread's connection wrote it. Receivers on another thread get the signal
// queued, so a page on the UI thread sees the reminder worker's writes too.
class StoreWatch : public QObject
{
    Q_OBJECT
public:
    static StoreWatch &instance();

    // Called by a connection right after it committed changes to these tables.
    void announce(const QSet<QString> &tables);

signals:
    void collectionChanged(const QString &collection);
    void petConfigsChanged();

private:
    StoreWatch() = default;
};
