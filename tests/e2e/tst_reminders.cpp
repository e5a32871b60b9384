// Reminders in the real program: a due reminder becomes one desktop
// notification, a click on it brings a hidden pet back, its Snooze button holds
// across a restart, quiet hours hold it back, and a reminder added on the page
// is listed and stored, a snooze shown and cancelled there. The notification
// daemon is the harness's python3-dbusmock one; its call log is shared, so each
// test marks its titles.
#include "atspi_control.h"
#include "config_store.h"
#include "keyring.h"
#include "notification_daemon.h"
#include "pawlet_process.h"
#include "reminder_store.h"
#include "screen_pixels.h"
#include "storage.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QUuid>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using NotificationDaemon::service;

// A notification of the test's own; the daemon numbers them in order, so
// Pawlet's lies between two of these.
uint ownNotification()
{
    const QDBusReply<uint> id = NotificationDaemon::call(
        service, u"Notify"_s,
        {u"test"_s, uint(0), QString(), u"test"_s, u"bracket"_s, QStringList(), QVariantMap(), -1});
    return id.value();
}

// A click on the notification, or with `action` one of its buttons.
void clickNotification(uint id, const QString &action = u"default"_s)
{
    NotificationDaemon::call(u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s,
                             {service, u"ActionInvoked"_s, u"us"_s, QVariantList{id, action}});
}

Reminder storedReminder(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    return ReminderStore(store.db()).all().value(0);
}

// "14:20", as the reminders page writes a time of day.
QString clockText(const QDateTime &moment)
{
    const QTime time = moment.toLocalTime().time();
    return u"%1:%2"_s.arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

using AtSpi::control;

// False when no such control shows up.
bool click(const QString &role, const QString &name, int button = 1)
{
    const QPoint at = control(role, name);
    if (at.isNull()) {
        qWarning("no %s named %s", qPrintable(role), qPrintable(name));
        return false;
    }
    PawletProcess::xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
    PawletProcess::xdotool({u"click"_s, QString::number(button)});
    return true;
}

} // namespace

class TestReminders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"); }
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void aDueReminderNotifiesOnceAndItsClickShowsThePet()
    {
        const QString title = u"Stretch "_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        PawletProcess pawlet;
        qint64 id = 0;
        {
            Storage store(pawlet.databasePath());
            Reminder reminder;
            reminder.title = title;
            reminder.time = QDateTime::currentDateTimeUtc().addSecs(-60);
            ReminderStore(store.db()).put(reminder);
            id = reminder.id;
        }
        pawlet.start();
        const uint before = ownNotification();
        const QString window = PawletProcess::waitForPetWindow();

        // The worker checks every 10 seconds from the moment the pet is shown.
        QTRY_COMPARE_WITH_TIMEOUT(NotificationDaemon::withBody(title).size(), 1, 12000);
        const uint after = ownNotification();
        QCOMPARE(NotificationDaemon::withBody(title).value(0).first, u"⏰ Reminder"_s);
        const auto firedAndPaused = [&] {
            Storage store(pawlet.databasePath());
            const QList<Reminder> rows = ReminderStore(store.db()).all();
            return rows.size() == 1 && rows[0].id == id && rows[0].isPaused &&
                   rows[0].lastTriggeredAt.has_value();
        };
        QTRY_VERIFY_WITH_TIMEOUT(firedAndPaused(), 10000);

        PawletProcess::xdotool({u"windowactivate"_s, u"--sync"_s, window});
        PawletProcess::xdotool({u"key"_s, u"--clearmodifiers"_s, u"alt+F4"_s});
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::petWindow().isEmpty(), 10000);

        QVERIFY(after > before + 1);
        for (uint n = before + 1; n < after; ++n)
            clickNotification(n);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::petWindow(), window, 10000);
        // A paused one-time reminder never fires again.
        QCOMPARE(NotificationDaemon::withBody(title).size(), 1);
    }

    // Snoozed from its notification, a one-time reminder fires once more when the
    // snooze is over, also when that moment passed while Pawlet was closed.
    void aSnoozeFromTheNotificationHoldsAcrossARestart()
    {
        const QString title = u"Stretch "_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        PawletProcess pawlet;
        {
            Storage store(pawlet.databasePath());
            Reminder reminder;
            reminder.title = title;
            reminder.time = QDateTime::currentDateTimeUtc().addSecs(-60);
            ReminderStore(store.db()).put(reminder);
        }
        pawlet.start();
        const uint before = ownNotification();
        PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(NotificationDaemon::withBody(title).size(), 1, 12000);
        const uint after = ownNotification();
        QTRY_VERIFY_WITH_TIMEOUT(storedReminder(pawlet).lastTriggeredAt.has_value(), 10000);
        const Reminder fired = storedReminder(pawlet);

        const QDateTime pressed = QDateTime::currentDateTimeUtc();
        for (uint n = before + 1; n < after; ++n)
            clickNotification(n, u"snooze-10min"_s);
        QTRY_VERIFY_WITH_TIMEOUT(storedReminder(pawlet).snoozedUntil.has_value(), 10000);
        const QDateTime snoozedUntil = *storedReminder(pawlet).snoozedUntil;
        QVERIFY2(qAbs(pressed.addSecs(600).secsTo(snoozedUntil)) <= 5, qPrintable(snoozedUntil.toString()));

        // Closed until the snooze is over.
        pawlet.kill();
        {
            Storage store(pawlet.databasePath());
            QVERIFY(ReminderStore(store.db())
                        .setSnoozedUntil(fired.id, QDateTime::currentDateTimeUtc().addSecs(-1)));
        }
        PawletProcess again;
        again.setHome(pawlet.home());
        again.start();
        QTRY_COMPARE_WITH_TIMEOUT(NotificationDaemon::withBody(title).size(), 2, 25000);
        QTRY_VERIFY_WITH_TIMEOUT(!storedReminder(again).snoozedUntil.has_value(), 10000);
        const Reminder refired = storedReminder(again);
        QCOMPARE(refired.lastTriggeredAt, fired.lastTriggeredAt);
        QVERIFY(refired.isPaused);
    }

    // The card says until when a reminder is snoozed, and its button cancels the
    // snooze; a reminder marked done says so.
    void theCardShowsASnoozeAndCancelsIt()
    {
        const QString snoozed = u"Call back"_s;
        const QString done = u"Bins out"_s;
        const QDateTime until = QDateTime::currentDateTimeUtc().addSecs(3600);
        PawletProcess pawlet;
        {
            Storage store(pawlet.databasePath());
            for (const QString &title : {snoozed, done}) {
                Reminder reminder;
                reminder.title = title;
                reminder.time = QDateTime::currentDateTimeUtc().addSecs(-3600);
                reminder.lastTriggeredAt = reminder.time;
                reminder.isPaused = true;
                reminder.snoozedUntil = title == snoozed ? std::optional(until) : std::nullopt;
                reminder.isDone = title == done;
                ReminderStore(store.db()).put(reminder);
            }
        }
        pawlet.start();
        openRemindersPage();
        if (QTest::currentTestFailed())
            return;

        const QString snoozeText = u"Snoozed until %1"_s.arg(clockText(until));
        QVERIFY(!control(u"label"_s, snoozeText).isNull());
        QVERIFY(!control(u"label"_s, u"DONE"_s).isNull());
        QVERIFY(click(u"push button"_s, u"Cancel snooze for %1"_s.arg(snoozed)));
        QTRY_VERIFY_WITH_TIMEOUT(!storedReminder(pawlet).snoozedUntil.has_value(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(control(u"label"_s, snoozeText, 0).isNull(), 10000);
        QVERIFY(storedReminder(pawlet).isPaused);
    }

    // A reminder due in quiet hours reaches the desktop only once they end.
    void quietHoursHoldAReminderUntilTheyEnd()
    {
        const QString title = u"Stretch "_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Quiet from an hour ago until a whole minute at least 25 s from now: one
        // check (10 s after the pet shows) falls inside.
        const QDateTime now = QDateTime::currentDateTime();
        QDateTime end = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute())).addSecs(60);
        if (now.secsTo(end) < 25)
            end = end.addSecs(60);
        PawletProcess pawlet;
        {
            Storage store(pawlet.databasePath());
            PetConfig config;
            config.quietHoursEnabled = true;
            const auto minuteOf = [](const QDateTime &t) { return t.time().hour() * 60 + t.time().minute(); };
            config.quietFrom = minuteOf(now.addSecs(-3600));
            config.quietTo = minuteOf(end);
            ConfigStore(store.db()).put(config);
            Reminder reminder;
            reminder.title = title;
            reminder.time = QDateTime::currentDateTimeUtc().addSecs(-60);
            ReminderStore(store.db()).put(reminder);
        }
        pawlet.start();
        QTRY_VERIFY_WITH_TIMEOUT(pawlet.stdoutLines().contains(u"Quiet: due reminders wait"_s), 20000);
        QCOMPARE(NotificationDaemon::withBody(title).size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(NotificationDaemon::withBody(title).size(), 1, 120000);
        QVERIFY(QDateTime::currentDateTime() >= end);
        // The log comes through its own pipe, which may be read after the daemon heard of the reminder.
        QTRY_VERIFY_WITH_TIMEOUT(pawlet.stdoutLines().contains(u"Quiet time over: due reminders fire"_s),
                                 10000);
    }

    void aReminderAddedOnThePageIsListedAndStored()
    {
        const QString title = u"Water the plants"_s;
        PawletProcess pawlet;
        pawlet.start();
        openRemindersPage();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!control(u"label"_s, u"No reminders yet.\nTap + to add one!"_s).isNull());

        // The dialog opens on the next whole hour, which is kept; the day is picked.
        // (Turning the time wheels by keyboard is not reliable under xdotool yet.)
        const QDateTime opened = QDateTime::currentDateTime();
        QVERIFY(click(u"push button"_s, u"Add Reminder"_s));
        QVERIFY(click(u"text"_s, u"Title"_s));
        PawletProcess::xdotool({u"type"_s, title});

        const QDateTime initial = opened.addSecs(3600);
        const QDate day = initial.date();
        QVERIFY(click(u"push button"_s, u"Pick date"_s));
        QVERIFY(click(u"push button"_s, u"%1/%2/%3"_s.arg(day.day()).arg(day.month()).arg(day.year())));
        QVERIFY(click(u"push button"_s, u"OK"_s));
        QVERIFY(click(u"push button"_s, u"Save"_s));

        QVERIFY(!control(u"list item"_s, title).isNull());
        Storage store(pawlet.databasePath());
        const QList<Reminder> rows = ReminderStore(store.db()).all();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].title, title);
        QCOMPARE(rows[0].time, QDateTime(day, QTime(initial.time().hour(), 0)));
        QCOMPARE(rows[0].recurrence, RecurrenceType::Once);
        QVERIFY(!rows[0].isPaused);
        QVERIFY(!rows[0].lastTriggeredAt);
    }

    // In the date picker each day stands under its weekday's heading, also in a
    // month whose 1st is not the week's first day: the days of the months around
    // show nothing but keep their place in the weeks.
    void theDatePickerPutsEachDayUnderItsWeekday()
    {
        PawletProcess pawlet;
        pawlet.start();
        openRemindersPage();
        if (QTest::currentTestFailed())
            return;

        QVERIFY(!control(u"label"_s, u"No reminders yet.\nTap + to add one!"_s).isNull());

        // The picker opens on the month of the next whole hour.
        const QDate initial = QDateTime::currentDateTime().addSecs(3600).date();
        QVERIFY(click(u"push button"_s, u"Add Reminder"_s));
        QVERIFY(click(u"push button"_s, u"Pick date"_s));
        QDate first(initial.year(), initial.month(), 1);
        while (first.dayOfWeek() == QLocale().firstDayOfWeek()) {
            QVERIFY(click(u"push button"_s, u"Next month"_s));
            first = first.addMonths(1);
        }
        const QRect day =
            AtSpi::box(u"push button"_s, u"%1/%2/%3"_s.arg(first.day()).arg(first.month()).arg(first.year()));
        const QString weekdayName = QLocale().dayName(first.dayOfWeek(), QLocale::ShortFormat);
        const QRect weekday = AtSpi::box(u"table column header"_s, weekdayName);
        QVERIFY(day.isValid() && weekday.isValid());
        QVERIFY2(qAbs(day.center().x() - weekday.center().x()) <= day.width() / 4,
                 qPrintable(u"the 1st of %1 at x %2, %3 at x %4"_s.arg(first.toString(u"MMMM yyyy"_s))
                                .arg(day.center().x())
                                .arg(weekdayName)
                                .arg(weekday.center().x())));
    }

    // Tags in a title are part of the title: its card shows them as typed. Next
    // to a card holding the same words without tags, it carries all the more ink;
    // read as markup it would show the same words, underlined and bold.
    void aTitleWithMarkupShowsAsTyped()
    {
        const QString tagged = u"Call <u>mom</u> & <b>dad</b> 🎂"_s;
        const QString untagged = u"Call mom & dad 🎂"_s;
        PawletProcess pawlet;
        {
            Storage store(pawlet.databasePath());
            for (const QString &title : {tagged, untagged}) {
                Reminder reminder;
                reminder.title = title;
                reminder.time = QDateTime::currentDateTimeUtc().addDays(1);
                ReminderStore(store.db()).put(reminder);
            }
        }
        pawlet.start();
        openRemindersPage();
        if (QTest::currentTestFailed())
            return;

        // The words sit between the badge and the pause switch.
        const auto words = [](const QString &title) {
            const QRect card = AtSpi::box(u"list item"_s, title);
            const QRect pause = AtSpi::box(u"check box"_s, u"Active: %1"_s.arg(title));
            return QRect(QPoint(card.left() + 64, card.top() + 4),
                         QPoint(pause.left() - 1, card.bottom() - 4));
        };
        const QRect taggedWords = words(tagged);
        const QRect untaggedWords = words(untagged);
        QVERIFY(taggedWords.isValid() && untaggedWords.isValid());
        const QImage screen = screenCapture();
        const int taggedInk = inkIn(screen, taggedWords);
        const int untaggedInk = inkIn(screen, untaggedWords);
        QVERIFY2(taggedInk > untaggedInk * 5 / 4,
                 qPrintable(u"ink %1 against %2"_s.arg(taggedInk).arg(untaggedInk)));
    }

private:
    // The reminders page, from a pet just started: its menu, then the settings.
    static void openRemindersPage()
    {
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        const QPoint pet = PawletProcess::windowGeometry(window).center();
        PawletProcess::xdotool({u"mousemove"_s, QString::number(pet.x()), QString::number(pet.y())});
        PawletProcess::xdotool({u"click"_s, u"3"_s});
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(400, 500), 10000);
        QVERIFY(click(u"push button"_s, u"Manage"_s));
        QVERIFY(click(u"push button"_s, u"Manage Reminders"_s));
    }
};

QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
