// The UI thread's handling of the worker's firings: which notification goes out,
// that the pet is asked to react after it, and what is logged.
#include "reminder_alerts.h"
#include "reminder_store.h"
#include "stdout_capture.h"
#include "storage.h"
#include "temp_store.h"

#include <QtTest>

// Each test builds a ReminderAlerts with the two recording callbacks below, so the order of
// entries in m_done is the order in which the alerts called them.
class TestReminderAlerts : public QObject
{
    Q_OBJECT

    // What the alerts did, in order: "notify <title>: <body>" and "react <celebration>".
    QStringList m_done;
    ReminderAlerts::Notify notifier()
    {
        // The lambda captures this, so any ReminderAlerts using it must not outlive the test
        // object; each call appends one "notify" entry built from the notification's title and
        // body.
        return [this](const Notifications::Notification &notification) {
            m_done << QStringLiteral("notify %1: %2").arg(notification.title, notification.body);
        };
    }
    ReminderAlerts::React reactor()
    {
        // The flag is written as 0 or 1, which is how the expected rows spell it.
        return [this](bool celebration) { m_done << QStringLiteral("react %1").arg(celebration); };
    }

private slots:
    // QtTest runs init before every test function and before each data row, so every row starts
    // with an empty record.
    void init() { m_done.clear(); }

    void firing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("birthday");
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<QString>("reactionLine");

        // The last log line tells which reaction was asked for: the alert reaction for a plain
        // reminder, the celebration reaction for a birthday.
        const QString alert = QStringLiteral("Playing the alert reaction");
        const QString celebration = QStringLiteral("Playing the celebration reaction");
        QTest::newRow("reminder") << QStringLiteral("Water the plants") << false
                                  << QStringList{QStringLiteral("notify ⏰ Reminder: Water the plants"),
                                                 QStringLiteral("react 0")}
                                  << alert;
        QTest::newRow("birthday") << QStringLiteral("Call mom") << true
                                  << QStringList{QStringLiteral("notify 🎂 Birthday!: Call mom"),
                                                 QStringLiteral("react 1")}
                                  << celebration;
        // The title arrives whole, whatever it contains.
        QTest::newRow("separator-like title")
            << QStringLiteral("Tom || true") << false
            << QStringList{QStringLiteral("notify ⏰ Reminder: Tom || true"), QStringLiteral("react 0")}
            << alert;
        // A null title still produces a notification, and its body after the colon is empty.
        QTest::newRow("empty title") << QString() << true
                                     << QStringList{QStringLiteral("notify 🎂 Birthday!: "),
                                                    QStringLiteral("react 1")}
                                     << celebration;
    }

    void firing()
    {
        QFETCH(QString, title);
        QFETCH(bool, birthday);
        QFETCH(QStringList, done);
        QFETCH(QString, reactionLine);

        // Only handleFired is called here, not start, so no worker thread runs in this test.
        ReminderAlerts alerts(notifier(), reactor());
        QStringList logged;
        {
            // Standard output is captured only inside this block, so the compared lines are just
            // those printed while handling the firing.
            StdoutCapture log;
            Reminder fired;
            fired.title = title;
            fired.isBirthday = birthday;
            alerts.handleFired(fired);
            logged = log.lines();
        }
        // Exactly two lines are expected, with the receipt first and the reaction line second.
        QCOMPARE(logged, (QStringList{QStringLiteral("Notification request received"), reactionLine}));
        QCOMPARE(m_done, done);
    }

    void workerFiringsReachTheAlerts()
    {
        TempStore temp;
        {
            // The inner block ends the Storage before the alerts start reading the same path.
            Storage page(temp.path());
            Reminder r;
            r.title = QStringLiteral("Stand up");
            // The reminder is set one minute in the past, so the worker's first check already
            // finds it due.
            r.time = QDateTime::currentDateTime().addSecs(-60);
            ReminderStore(page.db()).put(r);
        }
        ReminderAlerts alerts(notifier(), reactor());
        // The second field is the clock, as the failure test shows by supplying one; here it is
        // left empty. The last field is 1 ms.
        alerts.start({temp.path(), {}, std::chrono::milliseconds(1)});
        // QTRY_COMPARE keeps processing events until the lists match or the timeout passes, which
        // lets the worker's firing reach this thread.
        QTRY_COMPARE(m_done,
                     (QStringList{QStringLiteral("notify ⏰ Reminder: Stand up"), QStringLiteral("react 0")}));
    }

    void workerFailureIsLogged()
    {
        TempStore temp;
        ReminderAlerts alerts(notifier(), reactor());
        bool logged = false;
        QStringList lines;
        {
            StdoutCapture log;
            // Here the clock throws, so the worker fails as soon as it reads the time.
            alerts.start({temp.path(), []() -> QDateTime { throw std::runtime_error("the clock broke"); },
                          std::chrono::milliseconds(1)});
            // qWaitFor spins the event loop until the log holds the stop message, and returns
            // false if its timeout passes first.
            logged = QTest::qWaitFor(
                [&] { return log.contains(QStringLiteral("Reminder scheduler stopped: the clock broke")); });
            lines = log.lines();
        }
        // If the test fails, everything that was captured is printed in the failure message.
        QVERIFY2(logged, qPrintable(lines.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestReminderAlerts)
#include "tst_reminder_alerts.moc"
