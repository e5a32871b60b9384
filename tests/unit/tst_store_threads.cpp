// Two threads, two connections, one file: what one commits the other sees, the
// change watch reaches the UI thread, and concurrent writers never hit "busy".
#include "core/storage.h"
#include "core/store.h"
#include "core/store_watch.h"
#include "temp_store.h"

#include <QThread>
#include <QtTest>
#include <atomic>

namespace {

// Runs `work` on a fresh thread and waits for it; returns the error text if it threw.
QString onOtherThread(const std::function<void()> &work)
{
    QString failure;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
    }));
    thread->start();
    thread->wait();
    return failure;
}

} // namespace

class TestStoreThreads : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Storage::closeForThread(); }

    void eachThreadSeesTheOthersCommits()
    {
        TempStore temp;
        Storage::initAt(temp.path());
        Storage::savePosition(1, 2);

        PetConfig seen;
        QCOMPARE(onOtherThread([&] {
                     Storage::initAt(temp.path()); // its own connection; must not add a row
                     seen = Storage::getConfig();
                     Reminder r;
                     r.title = QStringLiteral("from the worker");
                     Storage::db().putReminder(r);
                 }),
                 QString());
        QCOMPARE(seen.positionX, 1.0);
        QCOMPARE(Storage::db().countConfigs(), 1);
        QCOMPARE(Storage::db().reminders().value(0).title, QStringLiteral("from the worker"));
    }

    void configWatchFiresAfterCommitsOnAnyConnection()
    {
        TempStore temp;
        Storage::initAt(temp.path());
        QSignalSpy configChanges(&StoreWatch::instance(), &StoreWatch::petConfigsChanged);
        QSignalSpy anyChanges(&StoreWatch::instance(), &StoreWatch::collectionChanged);

        Storage::savePosition(5, 5);
        QCOMPARE(configChanges.size(), 1);

        // Other collections do not wake configuration watchers.
        Reminder r;
        Storage::db().putReminder(r);
        QCOMPARE(configChanges.size(), 1);
        QCOMPARE(anyChanges.last().value(0).toString(), QStringLiteral("reminders"));

        // A write that fails and rolls back announces nothing.
        QuickAccessShortcut s;
        s.id = QStringLiteral("same");
        Storage::db().putShortcut(s);
        const int before = anyChanges.size();
        QuickAccessShortcut twin = s;
        twin.storeId = autoIncrementId;
        QVERIFY_THROWS_EXCEPTION(std::exception, Storage::db().putShortcut(twin));
        QCOMPARE(anyChanges.size(), before);

        // Another thread's commit arrives here, queued to this thread.
        QCOMPARE(onOtherThread([&] {
                     Store worker(temp.path());
                     PetConfig c = *worker.firstConfig();
                     c.launchOnStartup = true;
                     worker.putConfig(c);
                 }),
                 QString());
        QTRY_COMPARE(configChanges.size(), 2);
        QVERIFY(Storage::getConfig().launchOnStartup);
    }

    void twoWritersNeverSeeBusy()
    {
        TempStore temp;
        { Store create(temp.path()); }
        constexpr int writesPerThread = 1000;
        std::atomic<int> started = 0;
        auto writer = [&](const QString &name) {
            return [&, name] {
                Store store(temp.path());
                // Start together so the writes really interleave.
                ++started;
                while (started < 2)
                    QThread::yieldCurrentThread();
                for (int i = 0; i < writesPerThread; ++i) {
                    Reminder r;
                    r.title = name;
                    store.putReminder(r);
                }
            };
        };
        QString failureA, failureB;
        std::unique_ptr<QThread> a(QThread::create([&] {
            try { writer(QStringLiteral("a"))(); } catch (const std::exception &e) { failureA = QString::fromUtf8(e.what()); }
        }));
        std::unique_ptr<QThread> b(QThread::create([&] {
            try { writer(QStringLiteral("b"))(); } catch (const std::exception &e) { failureB = QString::fromUtf8(e.what()); }
        }));
        a->start();
        b->start();
        a->wait();
        b->wait();
        QCOMPARE(failureA, QString());
        QCOMPARE(failureB, QString());
        Store check(temp.path());
        QCOMPARE(check.reminders().size(), 2 * writesPerThread);
    }
};

QTEST_GUILESS_MAIN(TestStoreThreads)
#include "tst_store_threads.moc"
