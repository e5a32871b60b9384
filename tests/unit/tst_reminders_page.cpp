// The reminders page's rules: how a moment and a repeat read, the dialog's
// values as stored, and pause and delete against a real store that another
// writer changes meanwhile.
#include "storage.h"
#include "store.h"
#include "reminders_page_state.h"
#include "temp_store.h"
#include "reminder_store.h"

#include <QtTest>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// Local time of the pinned zone, which changes clocks on 29 March and 25 October 2026.
QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

class TestRemindersPage : public QObject
{
    Q_OBJECT

    TempStore temp;
    QDateTime fixedNow = local(2026, 3, 10, 12, 0);

    RemindersPageState *newState()
    {
        auto *state = new RemindersPageState(this);
        state->setClock([this] { return fixedNow; });
        state->resetDraft();
        state->load();
        return state;
    }

    void insert(const QString &title, bool paused = false)
    {
        Reminder r;
        r.title = title;
        r.time = local(2026, 3, 11, 9, 5).toUTC();
        r.isPaused = paused;
        ReminderStore().put(r);
    }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QVERIFY(temp.dir.isValid());
    }
    void init()
    {
        fixedNow = local(2026, 3, 10, 12, 0);
        QFile::remove(temp.path());
        Storage::initAt(temp.path());
    }
    void cleanup() { Storage::closeForThread(); }

    void formatsMomentsAgainstNow_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");

        const QDateTime noon = local(2026, 3, 10, 12, 0);
        QTest::newRow("later today") << noon << local(2026, 3, 10, 14, 5) << u"Today at 14:05"_s;
        QTest::newRow("earlier today, midnight") << noon << local(2026, 3, 10, 0, 0) << u"Today at 0:00"_s;
        QTest::newRow("tomorrow morning") << noon << local(2026, 3, 11, 9, 5) << u"Tomorrow at 9:05"_s;
        QTest::newRow("tomorrow last minute") << noon << local(2026, 3, 11, 23, 59) << u"Tomorrow at 23:59"_s;
        QTest::newRow("day after tomorrow") << noon << local(2026, 3, 12, 0, 0) << u"12/3/2026 at 0:00"_s;
        QTest::newRow("another day") << noon << local(2026, 3, 5, 9, 5) << u"5/3/2026 at 9:05"_s;
        QTest::newRow("yesterday") << noon << local(2026, 3, 9, 23, 59) << u"9/3/2026 at 23:59"_s;
        QTest::newRow("stored as UTC, shown local")
            << noon << QDateTime(QDate(2026, 3, 10), QTime(23, 30), Qt::UTC) << u"Tomorrow at 0:30"_s;
        QTest::newRow("across the new year") << local(2026, 12, 31, 20, 0) << local(2027, 1, 1, 8, 0)
                                             << u"Tomorrow at 8:00"_s;
        QTest::newRow("eve of a clock change") << local(2026, 3, 28, 10, 0) << local(2026, 3, 29, 9, 5)
                                               << u"Tomorrow at 9:05"_s;
        // 24 hours after midnight on a 23- or 25-hour day is not the next midnight.
        QTest::newRow("clocks go forward today") << local(2026, 3, 29, 10, 0) << local(2026, 3, 30, 9, 5)
                                                 << u"30/3/2026 at 9:05"_s;
        QTest::newRow("clocks go back today") << local(2026, 10, 25, 10, 0) << local(2026, 10, 26, 9, 5)
                                              << u"26/10/2026 at 9:05"_s;
        QTest::newRow("today on a clock change") << local(2026, 3, 29, 10, 0) << local(2026, 3, 29, 3, 0)
                                                 << u"Today at 3:00"_s;
    }
    void formatsMomentsAgainstNow()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(RemindersPageState::formatDateTime(moment, now), text);
    }

    void labelsEachRepeat_data()
    {
        QTest::addColumn<RecurrenceType>("type");
        QTest::addColumn<std::optional<qint64>>("hours");
        QTest::addColumn<QString>("text");

        QTest::newRow("once") << RecurrenceType::once << std::optional<qint64>() << u"Once"_s;
        QTest::newRow("every 3 hours") << RecurrenceType::everyNHours << std::optional<qint64>(3)
                                       << u"Every 3 hour(s)"_s;
        QTest::newRow("every 0 hours") << RecurrenceType::everyNHours << std::optional<qint64>(0)
                                       << u"Every 0 hour(s)"_s;
        QTest::newRow("every ? hours") << RecurrenceType::everyNHours << std::optional<qint64>()
                                       << u"Every ? hour(s)"_s;
        QTest::newRow("daily") << RecurrenceType::daily << std::optional<qint64>(4) << u"Daily"_s;
        QTest::newRow("weekly") << RecurrenceType::weekly << std::optional<qint64>() << u"Weekly"_s;
        QTest::newRow("birthday") << RecurrenceType::yearlyBirthday << std::optional<qint64>()
                                  << u"Yearly (Birthday)"_s;
    }
    void labelsEachRepeat()
    {
        QFETCH(RecurrenceType, type);
        QFETCH(std::optional<qint64>, hours);
        QFETCH(QString, text);
        QCOMPARE(RemindersPageState::recurrenceLabel(type, hours), text);
    }

    void dialogStartsAtTheNextWholeHour_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("moment");

        QTest::newRow("mid-hour") << local(2026, 3, 10, 10, 20, 30) << local(2026, 3, 10, 11, 0);
        QTest::newRow("on the hour") << local(2026, 3, 10, 10, 0) << local(2026, 3, 10, 11, 0);
        QTest::newRow("before midnight") << local(2026, 3, 10, 23, 30) << local(2026, 3, 11, 0, 0);
        QTest::newRow("into the skipped hour") << local(2026, 3, 29, 1, 30) << local(2026, 3, 29, 3, 0);
    }
    void dialogStartsAtTheNextWholeHour()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, moment);
        fixedNow = now.addMSecs(500);
        RemindersPageState *state = newState();
        QCOMPARE(state->chosen(), moment);
        QCOMPARE(state->chosen().time().msec(), 0);
        QCOMPARE(state->hoursText(), u"2"_s);
        QCOMPARE(state->recurrenceIndex(), int(RecurrenceType::once));
        QVERIFY(!state->birthday());
        QVERIFY(state->draftTitle().isEmpty());
        QVERIFY(!state->chosenInPast());
    }

    void warnsOnlyForAMomentBeforeNow_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("past");

        QTest::newRow("a minute ago") << QDate(2026, 3, 10) << QTime(11, 59) << true;
        QTest::newRow("exactly now") << QDate(2026, 3, 10) << QTime(12, 0) << false;
        QTest::newRow("a minute ahead") << QDate(2026, 3, 10) << QTime(12, 1) << false;
        QTest::newRow("yesterday, later hour") << QDate(2026, 3, 9) << QTime(18, 0) << true;
        QTest::newRow("tomorrow, earlier hour") << QDate(2026, 3, 11) << QTime(6, 0) << false;
    }
    void warnsOnlyForAMomentBeforeNow()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(bool, past);
        RemindersPageState *state = newState();
        state->pickTime(time.hour(), time.minute());
        state->pickDate(date);
        QCOMPARE(state->chosen(), QDateTime(date, time));
        QCOMPARE(state->chosenInPast(), past);
        QCOMPARE(state->chosenDateText(), u"%1/%2/%3"_s.arg(date.day()).arg(date.month()).arg(date.year()));
    }

    void pickersChangeOnlyTheirPart()
    {
        RemindersPageState *state = newState();
        state->pickTime(9, 5);
        state->pickDate(QDate(2026, 3, 5));
        QCOMPARE(state->chosen(), local(2026, 3, 5, 9, 5));
        QCOMPARE(state->chosenDateText(), u"5/3/2026"_s);
        QCOMPARE(state->chosenTimeText(), u"9:05"_s);
        // A cancelled picker hands back nothing valid.
        state->pickDate(QDate());
        state->pickTime(24, 0);
        QCOMPARE(state->chosen(), local(2026, 3, 5, 9, 5));
        QCOMPARE(state->firstPickableDate(), QDate(2026, 3, 10));
        QCOMPARE(state->lastPickableDate(), QDate(2031, 3, 9));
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
        const int once = int(RecurrenceType::once), hourly = int(RecurrenceType::everyNHours);
        const int daily = int(RecurrenceType::daily), yearly = int(RecurrenceType::yearlyBirthday);
        QTest::newRow("trimmed once") << u"  Take pills \n"_s << once << u"2"_s << QList<bool>() << once << none
                                      << false;
        QTest::newRow("hourly") << u"Stretch"_s << hourly << u" 5 "_s << QList<bool>() << hourly
                                << std::optional<qint64>(5) << false;
        QTest::newRow("hourly, emptied") << u"Stretch"_s << hourly << u""_s << QList<bool>() << hourly
                                         << std::optional<qint64>(2) << false;
        QTest::newRow("hourly, zero") << u"Stretch"_s << hourly << u"0"_s << QList<bool>() << hourly
                                      << std::optional<qint64>(0) << false;
        QTest::newRow("hourly, unreadable") << u"Stretch"_s << hourly << u"99999999999999999999"_s
                                            << QList<bool>() << hourly << std::optional<qint64>(2) << false;
        QTest::newRow("daily ignores hours") << u"Walk"_s << daily << u"7"_s << QList<bool>() << daily << none
                                             << false;
        QTest::newRow("birthday wins") << u"Mom"_s << daily << u"2"_s << QList<bool>{true} << yearly << none
                                       << true;
        QTest::newRow("ticked and unticked") << u"Mom"_s << daily << u"2"_s << QList<bool>{true, false} << yearly
                                             << none << false;
        QTest::newRow("birthday after hourly") << u"Mom"_s << hourly << u"4"_s << QList<bool>{true} << yearly
                                               << none << true;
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
        state->setDraftTitle(title);
        state->setRecurrenceIndex(recurrence);
        state->setHoursText(hours);
        for (bool tick : ticks)
            state->setBirthday(tick);
        state->pickTime(7, 30);
        QVERIFY(state->save());

        const QList<Reminder> stored = ReminderStore().all();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].title, title.trimmed());
        QCOMPARE(stored[0].time, local(2026, 3, 10, 7, 30));
        QCOMPARE(int(stored[0].recurrence), storedRecurrence);
        QCOMPARE(stored[0].intervalHours, storedHours);
        QCOMPARE(stored[0].isBirthday, storedBirthday);
        QVERIFY(!stored[0].isPaused);
        QVERIFY(!stored[0].lastTriggeredAt);
        // The list shows what was stored.
        QCOMPARE(state->rows().size(), 1);
        QCOMPARE(state->rows()[0].toMap()[u"title"_s].toString(), title.trimmed());
        QCOMPARE(errors.size(), 0);
    }

    void blankTitleStoresNothing()
    {
        RemindersPageState *state = newState();
        state->setDraftTitle(u" \t "_s);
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
        state->load();
        QVERIFY(!state->empty());
        const QVariantList rows = state->rows();
        QCOMPARE(rows.size(), 2);
        const QVariantMap first = rows[0].toMap();
        QCOMPARE(first[u"title"_s].toString(), u"First"_s);
        QCOMPARE(first[u"whenText"_s].toString(), u"Tomorrow at 9:05"_s);
        QCOMPARE(first[u"repeatText"_s].toString(), u"Once"_s);
        QVERIFY(first[u"paused"_s].toBool());
        QVERIFY(!rows[1].toMap()[u"paused"_s].toBool());
        QCOMPARE(state->deletePrompt(1), u"Delete \"Second\"?"_s);
    }

    void pauseKeepsAFiringRecordedMeanwhile_data()
    {
        QTest::addColumn<bool>("pausedBefore");
        QTest::newRow("pause") << false;
        QTest::newRow("resume") << true;
    }
    void pauseKeepsAFiringRecordedMeanwhile()
    {
        QFETCH(bool, pausedBefore);
        insert(u"Water"_s, pausedBefore);
        RemindersPageState *state = newState();
        const QDateTime fired = QDateTime(QDate(2026, 3, 10), QTime(11, 0), Qt::UTC);
        {
            Store worker(temp.path());
            QVERIFY(ReminderStore(worker.db()).markTriggered(state->reminders()[0].id, fired, false));
        }
        state->togglePause(0);
        const QList<Reminder> stored = ReminderStore().all();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].isPaused, !pausedBefore);
        QCOMPARE(stored[0].lastTriggeredAt, std::optional<QDateTime>(fired));
        QCOMPARE(state->rows()[0].toMap()[u"paused"_s].toBool(), !pausedBefore);
    }

    void pauseDoesNotBringBackADeletedReminder()
    {
        insert(u"Gone"_s);
        insert(u"Kept"_s);
        RemindersPageState *state = newState();
        {
            Store other(temp.path());
            ReminderStore(other.db()).remove(state->reminders()[0].id);
        }
        state->togglePause(0);
        const QList<Reminder> stored = ReminderStore().all();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].title, u"Kept"_s);
        QVERIFY(!stored[0].isPaused);
        QCOMPARE(state->rows().size(), 1);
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
        QCOMPARE(state->rows().size(), 1);
        // Out of range (a stale click) touches nothing.
        state->deleteReminder(5);
        state->togglePause(-1);
        QCOMPARE(ReminderStore().all().size(), 1);
    }

    void aFailingStoreIsReportedAndLosesNothing()
    {
        insert(u"Shown"_s);
        RemindersPageState *state = newState();
        Storage::db().exec("DROP TABLE reminders");
        QSignalSpy errors(state, &RemindersPageState::errorOccurred);

        state->setDraftTitle(u"Typed"_s);
        QVERIFY(!state->save());
        state->togglePause(0);
        state->deleteReminder(0);
        state->load();
        QCOMPARE(errors.size(), 4);
        for (const auto &e : errors)
            QVERIFY2(e[0].toString().startsWith(u"Pawlet cannot use its data file"_s), qPrintable(e[0].toString()));
        // The dialog and the list keep what the user had.
        QCOMPARE(state->draftTitle(), u"Typed"_s);
        QCOMPARE(state->rows().size(), 1);
        QCOMPARE(state->rows()[0].toMap()[u"title"_s].toString(), u"Shown"_s);
    }
};

QTEST_MAIN(TestRemindersPage)
#include "tst_reminders_page.moc"
