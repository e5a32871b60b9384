// The reminder worker's check over a large table, timed on the worker's own
// thread the way the program runs it: mostly reminders that are not due, and
// a few that fire (each firing is one fsync'd write of its own).
#include "bench_timer.h"
#include "reminder_worker.h"
#include "storage.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>

namespace {

constexpr int reminderCount = 10'000;

// Recurring reminders that fired an hour ago, so the query returns them all and
// each one goes through the due decision; `due` one-time ones fire at every check.
void fill(Storage &store, const QDateTime &now, int due)
{
    store.db().write([&] {
        for (int i = 0; i < reminderCount; ++i) {
            SqliteStatement insert(store.db(),
                                   "INSERT INTO reminders (title, time, recurrence, intervalHours, isPaused, "
                                   "isBirthday, lastTriggeredAt) VALUES (:title, :time, :recurrence, 3, 0, "
                                   ":birthday, :last)");
            const bool fires = i < due;
            insert.bind(":title", QStringLiteral("Reminder %1").arg(i))
                .bind(":time", now.addDays(-30).addSecs(i))
                .bind(":recurrence", qint64(fires ? 0 : 1 + i % 4))
                .bind(":birthday", i % 4 == 3);
            if (fires)
                insert.bindNull(":last");
            else
                insert.bind(":last", now.addSecs(-3600));
            insert.run();
        }
    });
}

// The firings are undone between checks, outside the timed part.
void rearm(Storage &store, int due)
{
    store.db().write([&] {
        SqliteStatement(store.db(),
                        "UPDATE reminders SET lastTriggeredAt = NULL, isPaused = 0 WHERE id <= :due")
            .bind(":due", qint64(due))
            .run();
    });
}

// Median time of one check on the worker thread, in microseconds.
double timeChecks(const QString &path, int due)
{
    Storage page(path);
    const QDateTime now = QDateTime::currentDateTime();
    QThread thread;
    auto *worker = new ReminderWorker({path, [now] { return now; }});
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    int fired = 0;
    QObject::connect(
        worker, &ReminderWorker::reminderFired, worker, [&] { ++fired; }, Qt::DirectConnection);
    auto check = [&] {
        QMetaObject::invokeMethod(worker, &ReminderWorker::check, Qt::BlockingQueuedConnection);
    };
    check(); // opens the worker's connection
    std::vector<double> times;
    for (int round = 0; round < 15; ++round) {
        rearm(page, due);
        times.push_back(microsPerCall(1, 1, check));
    }
    thread.quit();
    thread.wait();
    if (fired != due * 16) {
        std::fprintf(stderr, "bench_reminders: %d firings, expected %d\n", fired, due * 16);
        std::exit(1);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString quiet = dir.filePath(QStringLiteral("quiet.db"));
    const QString busy = dir.filePath(QStringLiteral("busy.db"));
    {
        Storage store(quiet);
        fill(store, QDateTime::currentDateTime(), 0);
        Storage other(busy);
        fill(other, QDateTime::currentDateTime(), 10);
    }

    // The worker logs every check on standard output; keep it out of the figures.
    std::fflush(stdout);
    const int out = ::dup(STDOUT_FILENO);
    std::freopen("/dev/null", "w", stdout);
    const double none = timeChecks(quiet, 0);
    const double ten = timeChecks(busy, 10);
    std::fflush(stdout);
    ::dup2(out, STDOUT_FILENO);

    report("reminders_check_10k_none_due", none / 1000.0, "ms");
    report("reminders_check_10k_10_due", ten / 1000.0, "ms");
    return 0;
}
