// Two threads, two connections, one file: what one commits the other sees, the
// change watch reaches the UI thread, and concurrent writers never hit "busy".
#include "chat_store.h"
#include "config_store.h"
#include "reminder_store.h"
#include "shortcut_store.h"
#include "storage.h"
#include "store_watch.h"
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
        ConfigStore().savePosition(1, 2);

        PetConfig seen;
        QCOMPARE(onOtherThread([&] {
                     Storage::initAt(temp.path()); // its own connection
                     seen = ConfigStore().get();
                     Reminder r;
                     r.title = QStringLiteral("from the worker");
                     ReminderStore().put(r);
                 }),
                 QString());
        QCOMPARE(seen.positionX, 1.0);
        QCOMPARE(ConfigStore().count(), 1);
        QCOMPARE(ReminderStore().all().value(0).title, QStringLiteral("from the worker"));
    }

    void configWatchFiresAfterCommitsOnAnyConnection()
    {
        TempStore temp;
        Storage::initAt(temp.path());
        int configChanges = 0;
        QObject receiver;
        StoreWatch::follow(PetConfig::table, &receiver, [&] { ++configChanges; });
        QSignalSpy anyChanges(&StoreWatch::instance(), &StoreWatch::collectionChanged);

        ConfigStore().savePosition(5, 5);
        QCOMPARE(configChanges, 1);

        // Other collections do not wake configuration watchers.
        Reminder r;
        ReminderStore().put(r);
        QCOMPARE(configChanges, 1);
        QCOMPARE(anyChanges.last().value(0).toString(), QStringLiteral("reminders"));

        // Emptying a whole collection is announced too (SQLite's truncate shortcut
        // would delete without telling the update hook).
        ChatMessage m;
        ChatStore().put(m);
        anyChanges.clear();
        ChatStore().clear();
        QCOMPARE(ChatStore().all().size(), 0);
        QCOMPARE(anyChanges.size(), 1);
        QCOMPARE(anyChanges.last().value(0).toString(), QStringLiteral("chatMessages"));

        // A write that fails and rolls back announces nothing.
        QuickAccessShortcut s;
        s.id = QStringLiteral("same");
        ShortcutStore().put(s);
        const int before = anyChanges.size();
        QuickAccessShortcut twin = s;
        twin.storeId = autoIncrementId;
        QVERIFY_THROWS_EXCEPTION(std::exception, ShortcutStore().put(twin));
        QCOMPARE(anyChanges.size(), before);

        // Another thread's commit arrives here, queued to this thread.
        QCOMPARE(onOtherThread([&] {
                     Storage worker(temp.path());
                     PetConfig c = *ConfigStore(worker.db()).first();
                     c.launchOnStartup = true;
                     ConfigStore(worker.db()).put(c);
                 }),
                 QString());
        QTRY_COMPARE(configChanges, 2);
        QVERIFY(ConfigStore().get().launchOnStartup);
    }

    void twoWritersNeverSeeBusy()
    {
        TempStore temp;
        {
            Storage create(temp.path());
        }
        constexpr int writesPerThread = 1000;
        std::atomic<int> started = 0;
        auto writer = [&](const QString &name) {
            return [&, name] {
                Storage store(temp.path());
                // Start together so the writes really interleave.
                ++started;
                while (started < 2)
                    QThread::yieldCurrentThread();
                for (int i = 0; i < writesPerThread; ++i) {
                    Reminder r;
                    r.title = name;
                    ReminderStore(store.db()).put(r);
                }
            };
        };
        QString failureA, failureB;
        std::unique_ptr<QThread> a(QThread::create([&] {
            try {
                writer(QStringLiteral("a"))();
            } catch (const std::exception &e) {
                failureA = QString::fromUtf8(e.what());
            }
        }));
        std::unique_ptr<QThread> b(QThread::create([&] {
            try {
                writer(QStringLiteral("b"))();
            } catch (const std::exception &e) {
                failureB = QString::fromUtf8(e.what());
            }
        }));
        a->start();
        b->start();
        a->wait();
        b->wait();
        QCOMPARE(failureA, QString());
        QCOMPARE(failureB, QString());
        Storage check(temp.path());
        QCOMPARE(ReminderStore(check.db()).all().size(), 2 * writesPerThread);
    }
};

QTEST_GUILESS_MAIN(TestStoreThreads)
#include "tst_store_threads.moc"
