// Reminders as real desktop notifications, against python3-dbusmock's
// notification daemon on the harness's private session bus: what is sent, the
// buttons and what pressing them does, and the desktop's Do Not Disturb.
#include "notification_daemon.h"
#include "notification_service.h"
#include "notifications.h"
#include "pet_animation.h"
#include "portal_bus.h"
#include "reminder_alerts.h"
#include "reminder_store.h"
#include "storage.h"
#include "temp_store.h"

#include <QCoroTask>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QUuid>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {

using NotificationDaemon::service;
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
// A title a markup reader would mangle.
const QString markupLike = QStringLiteral("<b>Tom & Jerry</b> \"1 < 2\" ");

struct NotifyCall
{
    QString appName, icon, title, body;
    QStringList actions;
    QVariantMap hints;
};

QList<NotifyCall> notifyCalls()
{
    QList<NotifyCall> calls;
    for (const QVariantList &args : NotificationDaemon::methodCalls(QStringLiteral("Notify")))
        calls.append({args.value(0).toString(), args.value(2).toString(), args.value(3).toString(),
                      args.value(4).toString(), args.value(5).toStringList(),
                      qdbus_cast<QVariantMap>(args.value(6).value<QDBusArgument>())});
    return calls;
}

// The daemon answers GetCapabilities with other capabilities while this lives.
class DaemonCapabilities
{
public:
    explicit DaemonCapabilities(const QStringList &capabilities)
        : m_before(QDBusReply<QStringList>(
                       NotificationDaemon::call(service, QStringLiteral("GetCapabilities"), {}))
                       .value())
    {
        set(capabilities);
    }
    ~DaemonCapabilities() { set(m_before); }

private:
    static void set(const QStringList &capabilities)
    {
        QStringList quoted;
        for (const QString &c : capabilities)
            quoted << QLatin1Char('\'') + c + QLatin1Char('\'');
        NotificationDaemon::call(mockInterface, QStringLiteral("AddMethod"),
                                 {service, QStringLiteral("GetCapabilities"), QString(), QStringLiteral("as"),
                                  QStringLiteral("ret = [%1]").arg(quoted.join(u','))});
    }

    QStringList m_before;
};

// Calls whose body carries this test's own marker: other tests share the daemon.
QList<NotifyCall> callsMarked(const QString &marker)
{
    QList<NotifyCall> out;
    for (const NotifyCall &c : notifyCalls())
        if (c.body.contains(marker))
            out.append(c);
    return out;
}

// A notification of some other program, for the id the daemon gives it.
uint otherProgramsNotification()
{
    const QDBusReply<uint> id = NotificationDaemon::call(
        service, QStringLiteral("Notify"),
        {QStringLiteral("Other"), uint(0), QString(), QStringLiteral("Other"), QStringLiteral("Not Pawlet's"),
         QStringList{QStringLiteral("default"), QStringLiteral("Open")}, QVariantMap(), -1});
    return id.value();
}

void click(uint id, const QString &action)
{
    NotificationDaemon::call(
        mockInterface, QStringLiteral("EmitSignal"),
        {service, QStringLiteral("ActionInvoked"), QStringLiteral("us"), QVariantList{id, action}});
}

// Sets the daemon's Inhibited property (the desktop's Do Not Disturb, as
// Plasma and newer GNOME publish it), announcing the change.
void setInhibited(bool on)
{
    const QDBusMessage updated =
        NotificationDaemon::call(mockInterface, QStringLiteral("UpdateProperties"),
                                 {service, QVariantMap{{QStringLiteral("Inhibited"), on}}});
    if (updated.type() == QDBusMessage::ErrorMessage)
        NotificationDaemon::call(
            mockInterface, QStringLiteral("AddProperty"),
            {service, QStringLiteral("Inhibited"), QVariant::fromValue(QDBusVariant(on))});
}

// A stand-in desktop portal whose Settings answer GNOME's show-banners key.
class SettingsPortal
{
public:
    explicit SettingsPortal(bool showBanners)
    {
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-m"), QStringLiteral("dbusmock"), portal, portalPath, settings});
        QTRY_VERIFY_WITH_TIMEOUT(portalOnBus(), 10000);
        // As the portal's Read answers: the value in one variant more than ReadOne's.
        mock(QStringLiteral("AddMethod"),
             {settings, QStringLiteral("Read"), QStringLiteral("ss"), QStringLiteral("v"),
              QStringLiteral("ret = dbus.Boolean(%1, variant_level=2)")
                  .arg(showBanners ? QStringLiteral("True") : QStringLiteral("False"))});
    }
    ~SettingsPortal()
    {
        m_process.kill();
        m_process.waitForFinished();
        QTRY_VERIFY(!portalOnBus());
    }

    void announceShowBanners(bool on)
    {
        mock(QStringLiteral("EmitSignal"),
             {settings, QStringLiteral("SettingChanged"), QStringLiteral("ssv"),
              QVariantList{QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners"),
                           QVariant::fromValue(QDBusVariant(on))}});
    }

private:
    static void mock(const QString &method, const QVariantList &args)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(portal, portalPath, mockInterface, method);
        message.setArguments(args);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(message);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    inline static const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
    inline static const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
    inline static const QString settings = QStringLiteral("org.freedesktop.portal.Settings");
    QProcess m_process;
};

// Hears the same clicks as the program, on the same connection and thread.
class ClickListener : public QObject
{
    Q_OBJECT
public:
    ClickListener()
    {
        QDBusConnection::sessionBus().connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                                              SLOT(onActionInvoked(uint, QString)));
    }
    QStringList heard;

public slots:
    void onActionInvoked(uint id, const QString &action)
    {
        heard << QStringLiteral("%1 %2").arg(id).arg(action);
    }
};

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

    // The program's notifications, one for the whole run as in the program.
    NotificationService m_notifications;
    PetAnimation m_pet{nullptr};

private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("PAWLET_TEST_SERVICES"))
            QFAIL("needs the private bus with a notification daemon: run it through ./scripts/test");
        QVERIFY2(QDBusConnection::sessionBus().interface()->isServiceRegistered(service),
                 "no notification daemon on the session bus");
    }

    void dueRemindersRaiseOneNotificationEach()
    {
        const QString marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
        TempStore temp;
        Reminder birthday, plain;
        {
            Storage page(temp.path());
            birthday.title = QStringLiteral("Call mom ") + marker;
            birthday.recurrence = RecurrenceType::YearlyBirthday;
            birthday.isBirthday = true;
            birthday.time = QDateTime::currentDateTime().addDays(-1);
            plain.title = QStringLiteral("Water the plants ") + marker;
            plain.time = QDateTime::currentDateTime().addSecs(-60);
            ReminderStore(page.db()).put(birthday);
            ReminderStore(page.db()).put(plain);
        }

        QSignalSpy petStates(&m_pet, &PetAnimation::animationStateChanged);
        ReminderAlerts alerts(m_notifications,
                              [this](bool celebration) { m_pet.reactToReminder(celebration); });
        alerts.start({temp.path(), {}, std::chrono::milliseconds(20)});
        QSignalSpy checks(alerts.scheduler(), &ReminderScheduler::checked);
        QTRY_COMPARE(callsMarked(marker).size(), 2);
        // Later checks raise nothing more.
        const int seen = checks.size();
        QTRY_VERIFY(checks.size() >= seen + 3);
        const QList<NotifyCall> calls = callsMarked(marker);
        QCOMPARE(calls.size(), 2);

        QCOMPARE(calls[0].title, QStringLiteral("🎂 Birthday!"));
        QCOMPARE(calls[0].body, birthday.title);
        QCOMPARE(calls[1].title, QStringLiteral("⏰ Reminder"));
        QCOMPARE(calls[1].body, plain.title);
        QSet<QString> ids;
        for (const NotifyCall &c : calls) {
            QCOMPARE(c.appName, QStringLiteral("Pawlet"));
            QCOMPARE(c.icon, QStringLiteral(PAWLET_APP_ID));
            QVERIFY(c.actions.contains(QStringLiteral("default")));
            QCOMPARE(c.hints.value(QStringLiteral("desktop-entry")).toString(),
                     QStringLiteral(PAWLET_APP_ID));
            const QUuid id(c.hints.value(QStringLiteral("x-pawlet-id")).toString());
            QCOMPARE(id.version(), QUuid::Random);
            ids.insert(id.toString());
        }
        QCOMPARE(ids.size(), 2);

        // The birthday comes first and the pet celebrates; the plain reminder follows with an alert.
        QCOMPARE(petStates.size(), 2);
        QCOMPARE(petStates[0].value(0).value<PetAnimation::State>(), PetAnimation::State::Celebrate);
        QCOMPARE(petStates[1].value(0).value<PetAnimation::State>(), PetAnimation::State::Alert);
        Storage page(temp.path());
        const QList<Reminder> rows = ReminderStore(page.db()).all();
        QVERIFY(rows.value(1).isPaused);
        QVERIFY(rows.value(1).lastTriggeredAt.has_value());
    }

    // A server that reads the body as markup gets the title escaped, so it shows
    // as typed; any other gets it unchanged.
    void bodyIsEscapedOnlyForAServerThatReadsMarkup_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("sent");

        QTest::newRow("plain text") << QStringList{QStringLiteral("body"), QStringLiteral("actions")}
                                    << markupLike;
        QTest::newRow("body-markup") << QStringList{QStringLiteral("body"), QStringLiteral("body-markup"),
                                                    QStringLiteral("actions")}
                                     << QStringLiteral(
                                            "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt; &quot;1 &lt; 2&quot; ");
    }
    void bodyIsEscapedOnlyForAServerThatReadsMarkup()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, sent);
        const QString marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const DaemonCapabilities daemon(capabilities);
        const qsizetype asked = NotificationDaemon::methodCalls(QStringLiteral("GetCapabilities")).size();

        // A service of its own, started as the program starts one.
        const std::unique_ptr<Notifications> notifications = Notifications::create();
        QCoro::waitFor(notifications->init());
        const Notifications::Notification typed{marker, QStringLiteral("⏰ Reminder"), markupLike + marker};
        for (int i = 0; i < 2; ++i) {
            QCoro::Task<QString> shown = notifications->show(typed);
            QCOMPARE(QCoro::waitFor(std::move(shown)), QString());
        }
        const QList<NotifyCall> calls = callsMarked(marker);
        QCOMPARE(calls.size(), 2);
        for (const NotifyCall &c : calls) {
            QCOMPARE(c.title, typed.title);
            QCOMPARE(c.body, sent + marker);
        }
        // Asked once, when the service started.
        QCOMPARE(NotificationDaemon::methodCalls(QStringLiteral("GetCapabilities")).size(), asked + 1);
    }

    // Buttons go only to a server that shows them; the click on the body is
    // there either way.
    void buttonsOnlyWhereTheServerShowsThem_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QStringList>("actions");

        const QStringList click{QStringLiteral("default"), QStringLiteral("Show Pawlet")};
        QTest::newRow("actions") << QStringList{QStringLiteral("body"), QStringLiteral("actions")}
                                 << click +
                                        QStringList{
                                            QStringLiteral("snooze-10min"), QStringLiteral("Snooze 10 min"),
                                            QStringLiteral("snooze-1h"),    QStringLiteral("Snooze 1 h"),
                                            QStringLiteral("done"),         QStringLiteral("Done")};
        QTest::newRow("no actions") << QStringList{QStringLiteral("body"), QStringLiteral("body-markup")}
                                    << click;
    }
    void buttonsOnlyWhereTheServerShowsThem()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QStringList, actions);
        const QString marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const DaemonCapabilities daemon(capabilities);

        // A service of its own, which asks the server afresh.
        NotificationService notifications;
        ReminderAlerts alerts(notifications, {});
        Reminder fired;
        fired.title = QStringLiteral("Stretch ") + marker;
        alerts.handleFired(fired);
        QTRY_COMPARE(callsMarked(marker).size(), 1);
        QCOMPARE(callsMarked(marker)[0].actions, actions);
    }

    // Each button pressed on a reminder's notification, then the clock moved on:
    // what the store holds, and whether the reminder fires again.
    void eachButtonActsOnItsReminder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<RecurrenceType>("recurrence");
        QTest::addColumn<int>("snoozeMinutes"); // 0: no snooze
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("laterMinutes");
        QTest::addColumn<int>("notifications");

        const int day = 24 * 60;
        QTest::newRow("snooze 10 min, one-time")
            << QStringLiteral("snooze-10min") << RecurrenceType::Once << 10 << false << 11 << 2;
        QTest::newRow("snooze 10 min, not yet")
            << QStringLiteral("snooze-10min") << RecurrenceType::Once << 10 << false << 9 << 1;
        QTest::newRow("snooze 1 h, daily")
            << QStringLiteral("snooze-1h") << RecurrenceType::Daily << 60 << false << 61 << 2;
        QTest::newRow("done, one-time")
            << QStringLiteral("done") << RecurrenceType::Once << 0 << true << 2 * day << 1;
        // Done only closes a repeating reminder's notification: the series goes on.
        QTest::newRow("done, daily") << QStringLiteral("done") << RecurrenceType::Daily << 0 << false
                                     << day + 1 << 2;
    }
    void eachButtonActsOnItsReminder()
    {
        QFETCH(QString, key);
        QFETCH(RecurrenceType, recurrence);
        QFETCH(int, snoozeMinutes);
        QFETCH(bool, done);
        QFETCH(int, laterMinutes);
        QFETCH(int, notifications);
        const QString marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const DaemonCapabilities daemon({QStringLiteral("body"), QStringLiteral("actions")});

        // The buttons write through this thread's store, the worker through its own.
        OpenTempStore store;
        const QDateTime start = QDateTime::currentDateTimeUtc();
        Reminder reminder;
        reminder.title = QStringLiteral("Stretch ") + marker;
        reminder.recurrence = recurrence;
        reminder.time = start.addSecs(-60);
        ReminderStore().put(reminder);

        std::atomic<qint64> clock = start.toMSecsSinceEpoch();
        NotificationService service;
        ReminderAlerts alerts(service, {});
        ClickListener listener;
        const uint before = otherProgramsNotification();
        alerts.start({store.temp.path(), [&] { return QDateTime::fromMSecsSinceEpoch(clock); },
                      std::chrono::milliseconds(20)});
        QTRY_COMPARE(callsMarked(marker).size(), 1);
        QTRY_VERIFY(ReminderStore().all().value(0).lastTriggeredAt.has_value());
        const Reminder fired = ReminderStore().all().value(0);
        const uint after = otherProgramsNotification();

        // Ours lies between the two; the same key on another program's does nothing.
        for (uint id = before; id <= after; ++id)
            click(id, key);
        click(before, QStringLiteral("last"));
        QTRY_VERIFY(listener.heard.contains(QStringLiteral("%1 last").arg(before)));
        QCoreApplication::processEvents();
        Reminder pressed = ReminderStore().all().value(0);
        QCOMPARE(pressed.snoozedUntil, snoozeMinutes ? std::optional(start.addSecs(snoozeMinutes * 60))
                                                     : std::optional<QDateTime>());
        QCOMPARE(pressed.isDone, done);
        QCOMPARE(pressed.isPaused, fired.isPaused);
        QCOMPARE(pressed.lastTriggeredAt, fired.lastTriggeredAt);

        QSignalSpy checks(alerts.scheduler(), &ReminderScheduler::checked);
        clock += qint64(laterMinutes) * 60'000;
        QTRY_COMPARE(callsMarked(marker).size(), notifications);
        QTRY_VERIFY(checks.size() >= 3);
        QCOMPARE(callsMarked(marker).size(), notifications);
        const Reminder later = ReminderStore().all().value(0);
        // A snooze that fired is gone, and the series is where it was.
        if (snoozeMinutes && notifications == 2) {
            QVERIFY(!later.snoozedUntil);
            QCOMPARE(later.lastTriggeredAt, fired.lastTriggeredAt);
        }
    }

    // The desktop's Do Not Disturb, from the server's Inhibited property or
    // GNOME's show-banners setting, holds reminders back until it ends.
    void doNotDisturbHoldsRemindersUntilItEnds_data()
    {
        QTest::addColumn<bool>("fromGnome");
        QTest::newRow("the server's Inhibited") << false;
        QTest::newRow("GNOME's show-banners") << true;
    }
    void doNotDisturbHoldsRemindersUntilItEnds()
    {
        QFETCH(bool, fromGnome);
        const QString marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
        OpenTempStore store;
        Reminder reminder;
        reminder.title = QStringLiteral("Stretch ") + marker;
        reminder.time = QDateTime::currentDateTimeUtc().addSecs(-60);
        ReminderStore().put(reminder);

        std::unique_ptr<SettingsPortal> portal;
        if (fromGnome)
            portal = std::make_unique<SettingsPortal>(false);
        else
            setInhibited(true);
        // Other tests share the daemon: it is left without Do Not Disturb.
        const auto restore = qScopeGuard([] { setInhibited(false); });

        NotificationService service;
        QCoro::waitFor(service.init());
        QTRY_VERIFY(service.desktopQuiet());
        ReminderAlerts alerts(service, {});
        alerts.start({store.temp.path(), {}, std::chrono::milliseconds(20)});
        QSignalSpy checks(alerts.scheduler(), &ReminderScheduler::checked);
        QTRY_VERIFY(checks.size() >= 3);
        QCOMPARE(callsMarked(marker).size(), 0);

        if (fromGnome)
            portal->announceShowBanners(true);
        else
            setInhibited(false);
        QTRY_COMPARE(callsMarked(marker).size(), 1);
        QVERIFY(!service.desktopQuiet());
    }

    void clickOnOurNotificationAsksForThePet()
    {
        auto &manager = m_notifications;
        QSignalSpy activated(&manager, &NotificationService::activated);
        ClickListener listener;
        const QString marker = QUuid::createUuid().toString(QUuid::WithoutBraces);

        const uint before = otherProgramsNotification();
        QCoro::waitFor(
            manager.showNotification({NotificationService::newId(), QStringLiteral("⏰ Reminder"), marker}));
        const uint after = otherProgramsNotification();
        QCOMPARE(callsMarked(marker).size(), 1);
        QVERIFY(after > before + 1);

        // Other programs' clicks, and other actions on ours, are not ours to answer.
        click(before, QStringLiteral("default"));
        click(after, QStringLiteral("default"));
        for (uint id = before + 1; id < after; ++id)
            click(id, QStringLiteral("snooze"));
        // Ours lies between the two (other tests may have added more).
        for (uint id = before + 1; id < after; ++id)
            click(id, QStringLiteral("default"));
        click(before, QStringLiteral("last"));
        // Once the test has heard the last click, the program has had all but it.
        QTRY_VERIFY(listener.heard.contains(QStringLiteral("%1 last").arg(before)));
        QCoreApplication::processEvents();
        QCOMPARE(activated.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
