// The reminders page's rules: how a moment and a repeat read, the dialog's
// draft as stored, and pause and delete against a real store that another
// writer changes meanwhile; the list follows the store with the smallest change.
#include "model_log.h"
#include "reminder_scheduler.h"
#include "reminder_store.h"
#include "reminders_page_state.h"
#include "sqlite_database.h"
#include "storage.h"
#include "temp_store.h"

#include <QtTest>
#include <ctime>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Local time of the pinned zone, which changes clocks on 29 March and 25 October 2026.
QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    // No zone is given, so the result is local to the TZ pinned in initTestCase. Only values built
    // after that point use Berlin rules.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

class TestRemindersPage : public QObject
{
    Q_OBJECT

    TempStore temp;
    // This initialiser runs when the test object is built, before initTestCase pins the zone.
    // init() therefore assigns it again before every test. The clock lambdas read this member, so
    // changing it changes what later loads see.
    QDateTime fixedNow = local(2026, 3, 10, 12, 0);
    // Gone before the connection they read closes, since they follow the store.
    std::vector<std::unique_ptr<RemindersPageState>> states;

    // Each state is owned by states, so cleanup() destroys it before the thread's connection is
    // closed. The clock is set before load(), so the first rows' texts are judged against
    // fixedNow. The draft is reset before the first load.
    RemindersPageState *newState()
    {
        states.push_back(std::make_unique<RemindersPageState>());
        RemindersPageState *state = states.back().get();
        state->setClock([this] { return fixedNow; });
        state->draft()->reset();
        state->load();
        return state;
    }

    // Writes through the default ReminderStore on this thread's connection, opened by init(). The
    // time is stored converted to UTC. The default time of 9:05 on 11 March is the day after
    // fixedNow, so it reads "Tomorrow at 9:05".
    void insert(const QString &title, bool paused = false, const QDateTime &time = local(2026, 3, 11, 9, 5))
    {
        Reminder r;
        r.title = title;
        r.time = time.toUTC();
        r.isPaused = paused;
        ReminderStore().put(r);
    }

    // A static helper giving the rows the page's list model currently holds.
    static const QList<ReminderRow> &rows(RemindersPageState *state) { return state->model()->rows(); }

private slots:
    void initTestCase()
    {
        // Pins the zone so that local() and the rows on clock-change days come out the same on any
        // machine. tzset() makes the C library read TZ again.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QVERIFY(temp.dir.isValid());
    }
    void init()
    {
        fixedNow = local(2026, 3, 10, 12, 0);
        // Each test starts from a fresh file opened as this thread's storage, so rows never leak
        // from one test into the next.
        QFile::remove(temp.path());
        Storage::initAt(temp.path());
    }
    void cleanup()
    {
        // The states go first, as they follow the store, and only then is the thread's connection
        // closed.
        states.clear();
        Storage::closeForThread();
    }

    void formatsMomentsAgainstNow_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");

        const QDateTime noon = local(2026, 3, 10, 12, 0);
        QTest::newRow("later today") << noon << local(2026, 3, 10, 14, 5) << u"Today at 14:05"_s;
        // An earlier time on now's day still reads "Today", and midnight is written 0:00.
        QTest::newRow("earlier today, midnight") << noon << local(2026, 3, 10, 0, 0) << u"Today at 0:00"_s;
        QTest::newRow("tomorrow morning") << noon << local(2026, 3, 11, 9, 5) << u"Tomorrow at 9:05"_s;
        QTest::newRow("tomorrow last minute") << noon << local(2026, 3, 11, 23, 59) << u"Tomorrow at 23:59"_s;
        // Two days ahead gets no name: the date is written day/month/year without zero padding.
        QTest::newRow("day after tomorrow") << noon << local(2026, 3, 12, 0, 0) << u"12/3/2026 at 0:00"_s;
        QTest::newRow("another day") << noon << local(2026, 3, 5, 9, 5) << u"5/3/2026 at 9:05"_s;
        // Yesterday is not named either; only today and tomorrow are.
        QTest::newRow("yesterday") << noon << local(2026, 3, 9, 23, 59) << u"9/3/2026 at 23:59"_s;
        // On 10 March Berlin is at UTC+1, so 23:30 UTC is 0:30 on the 11th, which is tomorrow
        // against noon on the 10th.
        QTest::newRow("stored as UTC, shown local")
            << noon << QDateTime(QDate(2026, 3, 10), QTime(23, 30), Qt::UTC) << u"Tomorrow at 0:30"_s;
        // "Tomorrow" holds across the year boundary: 31 December to 1 January 2027.
        QTest::newRow("across the new year")
            << local(2026, 12, 31, 20, 0) << local(2027, 1, 1, 8, 0) << u"Tomorrow at 8:00"_s;
        // 28 to 29 March is an ordinary 24-hour day; only the 29th itself is shortened.
        QTest::newRow("eve of a clock change")
            << local(2026, 3, 28, 10, 0) << local(2026, 3, 29, 9, 5) << u"Tomorrow at 9:05"_s;
        // 24 hours after midnight on a 23- or 25-hour day is not the next midnight.
        QTest::newRow("clocks go forward today")
            << local(2026, 3, 29, 10, 0) << local(2026, 3, 30, 9, 5) << u"30/3/2026 at 9:05"_s;
        QTest::newRow("clocks go back today")
            << local(2026, 10, 25, 10, 0) << local(2026, 10, 26, 9, 5) << u"26/10/2026 at 9:05"_s;
        QTest::newRow("today on a clock change")
            << local(2026, 3, 29, 10, 0) << local(2026, 3, 29, 3, 0) << u"Today at 3:00"_s;
    }
    void formatsMomentsAgainstNow()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        // formatDateTime is static and takes now as an argument, so no clock or state is involved.
        QCOMPARE(RemindersPageState::formatDateTime(moment, now), text);
    }

    void labelsEachRepeat_data()
    {
        QTest::addColumn<RecurrenceType>("type");
        QTest::addColumn<std::optional<qint64>>("hours");
        QTest::addColumn<QString>("text");

        QTest::newRow("once") << RecurrenceType::Once << std::optional<qint64>() << u"Once"_s;
        QTest::newRow("every 3 hours")
            << RecurrenceType::EveryNHours << std::optional<qint64>(3) << u"Every 3 hour(s)"_s;
        // The label prints whatever count it is given; zero is not refused here.
        QTest::newRow("every 0 hours")
            << RecurrenceType::EveryNHours << std::optional<qint64>(0) << u"Every 0 hour(s)"_s;
        // A missing count prints as "?", the form the dialog's choice list uses below.
        QTest::newRow("every ? hours")
            << RecurrenceType::EveryNHours << std::optional<qint64>() << u"Every ? hour(s)"_s;
        // Hours given to a daily reminder are ignored in its label.
        QTest::newRow("daily") << RecurrenceType::Daily << std::optional<qint64>(4) << u"Daily"_s;
        QTest::newRow("weekly") << RecurrenceType::Weekly << std::optional<qint64>() << u"Weekly"_s;
        QTest::newRow("birthday") << RecurrenceType::YearlyBirthday << std::optional<qint64>()
                                  << u"Yearly (Birthday)"_s;
    }
    void labelsEachRepeat()
    {
        QFETCH(RecurrenceType, type);
        QFETCH(std::optional<qint64>, hours);
        QFETCH(QString, text);
        QCOMPARE(RemindersPageState::recurrenceLabel(type, hours), text);
    }

    // The dialog's choice lists each kind at its stored value, named as the list names it.
    void offersEachRepeatAtItsValue()
    {
        // The label list is indexed by the stored enum value. The loop casts each index to
        // RecurrenceType and requires the matching label, with nullopt hours, so hourly reads
        // "Every ? hour(s)".
        const QStringList labels = RemindersPageState::repeatLabels();
        QCOMPARE(labels, (QStringList{u"Once"_s, u"Every ? hour(s)"_s, u"Daily"_s, u"Weekly"_s,
                                      u"Yearly (Birthday)"_s}));
        for (int value = 0; value < labels.size(); ++value)
            QCOMPARE(labels[value], RemindersPageState::recurrenceLabel(RecurrenceType(value), std::nullopt));
    }

    void savesTheDialogAsEntered_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("recurrence");
        QTest::addColumn<QString>("hours");
        // Birthday box clicks in order.
        QTest::addColumn<QList<bool>>("ticks");
        QTest::addColumn<int>("storedRecurrence");
        QTest::addColumn<std::optional<qint64>>("storedHours");
        QTest::addColumn<bool>("storedBirthday");

        const auto none = std::optional<qint64>();
        const int once = int(RecurrenceType::Once), hourly = int(RecurrenceType::EveryNHours);
        const int daily = int(RecurrenceType::Daily), yearly = int(RecurrenceType::YearlyBirthday);
        // The title is trimmed when stored. The "2" in the hours field is not stored for a
        // one-time reminder.
        QTest::newRow("trimmed once")
            << u"  Take pills \n"_s << once << u"2"_s << QList<bool>() << once << none << false;
        QTest::newRow("hourly") << u"Stretch"_s << hourly << u" 5 "_s << QList<bool>() << hourly
                                << std::optional<qint64>(5) << false;
        // With the hourly repeat, an emptied hours field still saves, with 2 hours.
        QTest::newRow("hourly, emptied") << u"Stretch"_s << hourly << u""_s << QList<bool>() << hourly
                                         << std::optional<qint64>(2) << false;
        QTest::newRow("daily ignores hours")
            << u"Walk"_s << daily << u"7"_s << QList<bool>() << daily << none << false;
        // Ticking birthday after choosing Daily stores YearlyBirthday with no hours.
        QTest::newRow("birthday wins")
            << u"Mom"_s << daily << u"2"_s << QList<bool>{true} << yearly << none << true;
        // Unticking does not bring Daily back: the repeat stays yearly, only the birthday flag
        // clears.
        QTest::newRow("ticked and unticked")
            << u"Mom"_s << daily << u"2"_s << QList<bool>{true, false} << yearly << none << false;
        // Birthday also overrides an hourly choice, and its 4 hours are dropped.
        QTest::newRow("birthday after hourly")
            << u"Mom"_s << hourly << u"4"_s << QList<bool>{true} << yearly << none << true;
    }
    void savesTheDialogAsEntered()
    {
        QFETCH(QString, title);
        QFETCH(int, recurrence);
        QFETCH(QString, hours);
        QFETCH(QList<bool>, ticks);
        QFETCH(int, storedRecurrence);
        QFETCH(std::optional<qint64>, storedHours);
        QFETCH(bool, storedBirthday);

        RemindersPageState *state = newState();
        QSignalSpy errors(state, &RemindersPageState::errorOccurred);
        state->draft()->setTitle(title);
        // The index is the enum's stored value as an int, as offersEachRepeatAtItsValue checks.
        state->draft()->setRecurrenceIndex(recurrence);
        state->draft()->setHoursText(hours);
        // The ticks are applied after the repeat is chosen, so each click acts on the repeat
        // already picked.
        for (bool tick : ticks)
            state->draft()->setBirthday(tick);
        // 7:30 on fixedNow's date, 10 March, which is before fixedNow's noon. Saving still
        // succeeds with a time that has gone by.
        state->draft()->pickTime(7, 30);
        QVERIFY(state->save());

        const QList<Reminder> stored = ReminderStore().all();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].title, title.trimmed());
        QCOMPARE(stored[0].time, local(2026, 3, 10, 7, 30));
        QCOMPARE(int(stored[0].recurrence), storedRecurrence);
        QCOMPARE(stored[0].intervalHours, storedHours);
        QCOMPARE(stored[0].isBirthday, storedBirthday);
        QVERIFY(!stored[0].isPaused);
        // A new reminder is stored unpaused and with no firing recorded.
        QVERIFY(!stored[0].lastTriggeredAt);
        // The list shows what was stored.
        QCOMPARE(rows(state).size(), 1);
        QCOMPARE(rows(state)[0].title, title.trimmed());
        QCOMPARE(errors.size(), 0);
    }

    // Refused hours keep the dialog open with its values and say why; the same
    // text is no fault when the reminder does not repeat by the hour.
    void refusesHoursUnderOne_data()
    {
        QTest::addColumn<int>("recurrence");
        QTest::addColumn<bool>("birthday");
        QTest::addColumn<bool>("refused");

        // Only an hourly repeat checks the hours text, so "0" is refused here.
        QTest::newRow("every N hours") << int(RecurrenceType::EveryNHours) << false << true;
        QTest::newRow("daily") << int(RecurrenceType::Daily) << false << false;
        // The birthday box is ticked before the hourly choice. The save still succeeds with no
        // hours stored, so a ticked birthday turns off the hours check.
        QTest::newRow("birthday, then every N hours") << int(RecurrenceType::EveryNHours) << true << false;
    }
    void refusesHoursUnderOne()
    {
        QFETCH(int, recurrence);
        QFETCH(bool, birthday);
        QFETCH(bool, refused);

        RemindersPageState *state = newState();
        state->draft()->setTitle(u"Stretch"_s);
        state->draft()->setBirthday(birthday);
        state->draft()->setRecurrenceIndex(recurrence);
        state->draft()->setHoursText(u"0"_s);
        QCOMPARE(state->save(), !refused);
        if (!refused) {
            QVERIFY(state->draft()->hoursError().isEmpty());
            // value(0) would return a default reminder if nothing had been stored.
            QCOMPARE(ReminderStore().all().value(0).intervalHours, std::optional<qint64>());
            return;
        }
        // The refusal is reported on the draft as this exact text, while the typed values stay in
        // the draft.
        QCOMPARE(state->draft()->hoursError(), u"Enter a whole number of hours, 1 or more."_s);
        QVERIFY(ReminderStore().all().isEmpty());
        // Nothing reached the list, so the page is still empty.
        QVERIFY(state->empty());
        QCOMPARE(state->draft()->title(), u"Stretch"_s);
        QCOMPARE(state->draft()->hoursText(), u"0"_s);

        // Mended, it saves.
        QSignalSpy draft(state->draft(), &ReminderDraft::changed);
        state->draft()->setHoursText(u"3"_s);
        // Changing the hours text emits changed once and clears the earlier error.
        QCOMPARE(draft.size(), 1);
        QVERIFY(state->draft()->hoursError().isEmpty());
        QVERIFY(state->save());
        QCOMPARE(ReminderStore().all().value(0).intervalHours, std::optional<qint64>(3));
    }

    void blankTitleStoresNothing()
    {
        RemindersPageState *state = newState();
        // A title of spaces and a tab counts as blank once trimmed, so save() refuses it without
        // an error message.
        state->draft()->setTitle(u" \t "_s);
        QVERIFY(!state->save());
        QVERIFY(ReminderStore().all().isEmpty());
        QVERIFY(state->empty());
    }

    void listsInCreationOrderWithTheirTexts()
    {
        RemindersPageState *state = newState();
        QVERIFY(state->empty());
        insert(u"First"_s, true);
        insert(u"Second"_s);
        // The rows were written after the page first loaded, so an explicit reload picks them up.
        state->load();
        QVERIFY(!state->empty());
        const QList<ReminderRow> listed = rows(state);
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed[0].id, state->reminders()[0].id);
        QCOMPARE(listed[0].title, u"First"_s);
        // With the default time, 9:05 on 11 March against fixedNow on the 10th, the row reads
        // "Tomorrow at 9:05".
        QCOMPARE(listed[0].whenText, u"Tomorrow at 9:05"_s);
        QCOMPARE(listed[0].repeatText, u"Once"_s);
        QVERIFY(listed[0].paused);
        QVERIFY(!listed[0].birthday);
        QVERIFY(!listed[1].paused);
        // The delete prompt quotes the title of the row at that index.
        QCOMPARE(state->deletePrompt(1), u"Delete \"Second\"?"_s);
    }

    void pauseKeepsAFiringRecordedMeanwhile_data()
    {
        QTest::addColumn<bool>("pausedBefore");
        QTest::newRow("pause") << false;
        QTest::newRow("resume") << true;
    }
    // The page reads the row, then a second connection records a firing, then the page toggles the
    // pause. The toggle must write only the pause, so the firing stays.
    void pauseKeepsAFiringRecordedMeanwhile()
    {
        QFETCH(bool, pausedBefore);
        insert(u"Water"_s, pausedBefore);
        RemindersPageState *state = newState();
        const QDateTime fired = QDateTime(QDate(2026, 3, 10), QTime(11, 0), Qt::UTC);
        {
            // A separate connection to the same file, standing in for the worker's own connection.
            Storage worker(temp.path());
            QVERIFY(ReminderStore(worker.db()).markTriggered(state->reminders()[0].id, fired, false));
        }
        state->togglePause(0);
        const QList<Reminder> stored = ReminderStore().all();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].isPaused, !pausedBefore);
        QCOMPARE(stored[0].lastTriggeredAt, std::optional<QDateTime>(fired));
        // The list shows the new pause state straight after the toggle.
        QCOMPARE(rows(state)[0].paused, !pausedBefore);
    }

    // A snooze set from a notification shows on the card in local time, and
    // cancelling it there drops only the snooze; a reminder marked done says so.
    void showsAndCancelsASnooze()
    {
        insert(u"Call back"_s, true);
        insert(u"Bins out"_s, true);
        RemindersPageState *state = newState();
        const qint64 snoozed = state->reminders()[0].id;
        {
            Storage notifications(temp.path());
            // 13:20 UTC on 10 March is 14:20 in Berlin at UTC+1, and the card shows it in local
            // time.
            QVERIFY(ReminderStore(notifications.db())
                        .setSnoozedUntil(snoozed, QDateTime(QDate(2026, 3, 10), QTime(13, 20), Qt::UTC)));
            QVERIFY(ReminderStore(notifications.db()).markDone(state->reminders()[1].id));
        }
        // QTRY_COMPARE keeps the event loop running, since the change from the other connection
        // reaches the page through events rather than at once.
        QTRY_COMPARE(rows(state)[0].snoozeText, u"Snoozed until 14:20"_s);
        QVERIFY(!rows(state)[0].done);
        QCOMPARE(rows(state)[1].snoozeText, QString());
        QVERIFY(rows(state)[1].done);

        // Cancelling the snooze clears only snoozedUntil. The row keeps its pause and its id.
        state->cancelSnooze(0);
        QCOMPARE(rows(state)[0].snoozeText, QString());
        const Reminder stored = ReminderStore().all().value(0);
        QCOMPARE(stored.id, snoozed);
        QVERIFY(!stored.snoozedUntil);
        QVERIFY(stored.isPaused);
    }

    void pauseDoesNotBringBackADeletedReminder()
    {
        insert(u"Gone"_s);
        insert(u"Kept"_s);
        RemindersPageState *state = newState();
        {
            // Another program's delete: this process's change watch never hears of it.
            SqliteDatabase other(temp.path());
            ReminderStore(other).remove(state->reminders()[0].id);
        }
        // The page still lists both rows, as it was not told of the delete.
        QCOMPARE(rows(state).size(), 2);
        // Row 0 is the deleted reminder. Toggling it does not re-create it and leaves "Kept"
        // unpaused, and afterwards the list shows the single remaining row.
        state->togglePause(0);
        const QList<Reminder> stored = ReminderStore().all();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].title, u"Kept"_s);
        QVERIFY(!stored[0].isPaused);
        QCOMPARE(rows(state).size(), 1);
    }

    void deletesTheChosenReminder()
    {
        insert(u"First"_s);
        insert(u"Second"_s);
        RemindersPageState *state = newState();
        state->deleteReminder(0);
        const QList<Reminder> stored = ReminderStore().all();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].title, u"Second"_s);
        QCOMPARE(rows(state).size(), 1);
        // Out of range (a stale click) touches nothing.
        state->deleteReminder(5);
        state->togglePause(-1);
        QCOMPARE(ReminderStore().all().size(), 1);
    }

    // Each row names an action and the exact list-model events it must cause, as ModelLog records
    // them: "changed <row> <role>", "removed <row>" or "inserted <row>".
    void eachChangeReachesTheListAsItself_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("pause one") << u"toggle"_s << QStringList{u"changed 1 paused"_s};
        QTest::newRow("delete one") << u"delete"_s << QStringList{u"removed 1"_s};
        // A new reminder goes in at row 3, after the three existing ones, which keeps creation
        // order.
        QTest::newRow("save a new one") << u"save"_s << QStringList{u"inserted 3"_s};
        // Reloading with nothing changed must emit no model events at all.
        QTest::newRow("reload unchanged") << u"load"_s << QStringList();
        // One day later every row's time text changes, from "Tomorrow at 9:05" to "Today at 9:05".
        // Each row gets a single whenText change, with no remove and re-insert.
        QTest::newRow("reload a day later")
            << u"nextDay"_s
            << QStringList{u"changed 0 whenText"_s, u"changed 1 whenText"_s, u"changed 2 whenText"_s};
    }
    void eachChangeReachesTheListAsItself()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, events);
        for (const QString &title : {u"One"_s, u"Two"_s, u"Three"_s})
            insert(title);
        RemindersPageState *state = newState();
        ModelLog log(state->model());
        QSignalSpy empty(state, &RemindersPageState::emptyChanged);

        if (action == u"toggle") {
            state->togglePause(1);
        } else if (action == u"delete") {
            state->deleteReminder(1);
        } else if (action == u"save") {
            state->draft()->setTitle(u"Four"_s);
            QVERIFY(state->save());
        } else if (action == u"load") {
            state->load();
        } else {
            // The page's clock lambda reads fixedNow, so the reload sees the new day.
            fixedNow = fixedNow.addDays(1);
            state->load();
        }
        QCOMPARE(log.events, events);
        // The list never becomes empty or non-empty in these actions, so emptyChanged stays
        // silent.
        QCOMPARE(empty.size(), 0);
        // The model shows what is stored.
        const QList<Reminder> stored = ReminderStore().all();
        QCOMPARE(rows(state).size(), stored.size());
        for (qsizetype i = 0; i < stored.size(); ++i) {
            QCOMPARE(rows(state)[i].id, stored[i].id);
            QCOMPARE(rows(state)[i].paused, stored[i].isPaused);
        }
    }

    void emptyFollowsTheFirstAndLastReminder()
    {
        RemindersPageState *state = newState();
        QSignalSpy empty(state, &RemindersPageState::emptyChanged);
        state->draft()->setTitle(u"Only"_s);
        QVERIFY(state->save());
        QVERIFY(!state->empty());
        // emptyChanged is emitted only when the list crosses between none and some: once on the
        // first save, once on the last delete.
        QCOMPARE(empty.size(), 1);
        state->deleteReminder(0);
        QVERIFY(state->empty());
        QCOMPARE(empty.size(), 2);
    }

    // The worker fires a one-time reminder and pauses it on its own thread and
    // connection; the open page shows it paused without being reloaded by hand.
    void showsAReminderTheWorkerPaused()
    {
        // A one-time reminder due a minute before fixedNow. "Later" keeps the default time on the
        // next day, so it is not due.
        insert(u"Due"_s, false, fixedNow.addSecs(-60));
        insert(u"Later"_s);
        RemindersPageState *state = newState();
        QVERIFY(!rows(state)[0].paused);
        ModelLog log(state->model());

        ReminderScheduler scheduler;
        // The clock captures fixedNow by value and checks every 20 ms. The scheduler's worker has
        // its own thread and connection to the file.
        scheduler.spawn({temp.path(), [now = fixedNow] { return now; }, std::chrono::milliseconds(20)});
        // The worker pauses the fired one-time reminder on its own connection. The page shows the
        // change without a manual load.
        QTRY_VERIFY(rows(state)[0].paused);
        // The only model event is the paused change on row 0; the other row is not touched.
        QCOMPARE(log.events, QStringList{u"changed 0 paused"_s});
        QVERIFY(!rows(state)[1].paused);
    }

    void aFailingStoreIsReportedAndLosesNothing()
    {
        insert(u"Shown"_s);
        RemindersPageState *state = newState();
        // Dropping the table on this thread's connection makes every later store call from the
        // page fail.
        Storage::forThread().db().exec("DROP TABLE reminders");
        QSignalSpy errors(state, &RemindersPageState::errorOccurred);

        state->draft()->setTitle(u"Typed"_s);
        QVERIFY(!state->save());
        state->togglePause(0);
        state->deleteReminder(0);
        state->load();
        // Four failing calls give four errors: save, toggle, delete and load each report once.
        QCOMPARE(errors.size(), 4);
        for (const auto &e : errors)
            QVERIFY2(e[0].toString().startsWith(u"Pawlet cannot use its data file"_s),
                     qPrintable(e[0].toString()));
        // The dialog and the list keep what the user had.
        QCOMPARE(state->draft()->title(), u"Typed"_s);
        // The failed load keeps the rows the list already held.
        QCOMPARE(rows(state).size(), 1);
        QCOMPARE(rows(state)[0].title, u"Shown"_s);
    }
};

// QTEST_MAIN creates the application object for the test run and then runs every private slot in
// order.
QTEST_MAIN(TestRemindersPage)
#include "tst_reminders_page.moc"
