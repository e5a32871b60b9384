// Time per call of the store operations the program runs most: reading the
// configuration (every page), saving the position (each drag), the reminder
// worker's due query over a large table and loading a long chat.
#include "bench_timer.h"
#include "chat_store.h"
#include "config_store.h"
#include "reminder_store.h"
#include "storage.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// Fills a temporary database with 10,000 reminders and 10,000 chat messages in one write, then
// times reading the configuration, saving the position, the due-reminder query and loading the
// whole chat, printing each median per-call time in microseconds. It exits with 1 when the due
// query returns nothing or the chat load returns anything but all 10,000 messages.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Storage::initAt(dir.filePath(QStringLiteral("pawlet.db")));
    Storage &store = Storage::forThread();

    const QDateTime now = QDateTime::currentDateTime();
    store.db().write([&] {
        for (int i = 0; i < 10'000; ++i) {
            SqliteStatement insert(store.db(),
                                   "INSERT INTO reminders (title, time, recurrence, isPaused, isBirthday) "
                                   "VALUES (:title, :time, 2, :paused, 0)");
            insert.bind(":title", QStringLiteral("Reminder %1").arg(i))
                .bind(":time", now.addSecs((i % 2 ? -1 : 1) * 60 * i))
                .bind(":paused", i % 7 == 0)
                .run();
        }
        for (int i = 0; i < 10'000; ++i) {
            SqliteStatement insert(store.db(), "INSERT INTO chatMessages (id, sender, text, timestamp) "
                                               "VALUES (:id, :sender, :text, :timestamp)");
            // Written out of order so the load really sorts.
            insert.bind(":id", QString::number(i))
                .bind(":sender", i % 2 ? QStringLiteral("pet") : QStringLiteral("user"))
                .bind(":text", QStringLiteral("A chat message of ordinary length, number %1.").arg(i))
                .bind(":timestamp", now.addSecs(-((i * 7919) % 10'000)))
                .run();
        }
    });

    // Raised before each save so every call stores a new position rather than the same one.
    double x = 0;
    report("store_get_config", microsPerCall(9, 2000, [] { (void)ConfigStore().get(); }), "us");
    report("store_save_position",
           microsPerCall(9, 50,
                         [&] {
                             x += 1;
                             ConfigStore().savePosition(x, x);
                         }),
           "us");
    // The results are kept outside the timed lambdas so the check below can prove the queries
    // found rows.
    qsizetype due = 0;
    report("store_due_reminders_10k",
           microsPerCall(9, 20, [&] { due = ReminderStore(store.db()).dueBefore(now).size(); }), "us");
    qsizetype loaded = 0;
    report("store_load_chat_10k", microsPerCall(9, 5, [&] { loaded = ChatStore(store.db()).all().size(); }),
           "us");
    if (due == 0 || loaded != 10'000) {
        std::fprintf(stderr, "bench_store: queries returned %lld due, %lld messages\n", (long long)due,
                     (long long)loaded);
        return 1;
    }
    return 0;
}
