// The UI thread's handling of the worker's messages: which notification goes out,
// how the pet reacts and comes back, and what is logged.
#include "core/animation_state.h"
#include "core/scheduler_message_handler.h"
#include "core/store.h"
#include "models/reminder.h"
#include "stdout_capture.h"
#include "temp_store.h"

#include <QtTest>

namespace {

// One call to the notify callback, kept so a test can check both the title and the body that went
// out.
struct Sent
{
    QString title, body;
};

} // namespace

class TestSchedulerMessageHandler : public QObject
{
    Q_OBJECT

    QList<Sent> m_sent;
    // Gives the handler a callback that records each notification in m_sent. The lambda captures
    // this, so each handler is built inside a test and never outlives the fixture.
    SchedulerMessageHandler::Notify recorder()
    {
        return [this](const QString &title, const QString &body) { m_sent.append({title, body}); };
    }

private slots:
    // The pet controller is a shared instance. A reaction from an earlier test could leave it
    // alert or talking, so each test starts it from idle.
    void init()
    {
        m_sent.clear();
        PetAnimationController::instance().setIdle();
    }

    void notification_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");

        const QString reminder = SchedulerMessageHandler::reminderTitle;
        const QString birthday = SchedulerMessageHandler::birthdayTitle;
        // Builds rows through SchedulerMessage::notificationFor, so the payloads carry the
        // worker's own encoding of title and birthday flag. The payload optional is dereferenced
        // directly, so these rows expect notificationFor to always set it.
        auto firing = [](const char *title, bool isBirthday) {
            Reminder r;
            r.title = QString::fromUtf8(title);
            r.isBirthday = isBirthday;
            return *SchedulerMessage::notificationFor(r).payload;
        };
        QTest::newRow("reminder") << firing("Water the plants", false) << reminder
                                  << QStringLiteral("Water the plants");
        QTest::newRow("birthday") << firing("Call mom", true) << birthday << QStringLiteral("Call mom");
        // The title arrives whole and the flag is still the worker's.
        QTest::newRow("|| in a birthday's title")
            << firing("Tom || Jerry", true) << birthday << QStringLiteral("Tom || Jerry");
        QTest::newRow("|| in a reminder's title")
            << firing("a||true", false) << reminder << QStringLiteral("a||true");
        // An empty title still takes the birthday heading, and the body is expected to be empty.
        QTest::newRow("empty title") << firing("", true) << birthday << QString();
        // These two payloads are written by hand. The flag must read exactly "true", so "True"
        // gives the reminder heading and is still cut from the body. With no separator at all, the
        // whole payload becomes the body.
        QTest::newRow("flag not exactly true")
            << QStringLiteral("Call mom||True") << reminder << QStringLiteral("Call mom");
        QTest::newRow("no flag") << QStringLiteral("Call mom") << reminder << QStringLiteral("Call mom");
    }

    void notification()
    {
        QFETCH(QString, payload);
        QFETCH(QString, title);
        QFETCH(QString, body);

        // The second argument is a zero duration in milliseconds, so nothing here waits on a
        // delay.
        SchedulerMessageHandler handler(recorder(), std::chrono::milliseconds(0));
        QStringList logged;
        {
            // The capture is closed before the checks run, so only what handle() printed is
            // collected.
            StdoutCapture log;
            handler.handle({SchedulerMessage::showNotification, payload});
            logged = log.lines();
        }
        // Exactly one log line, however the payload is shaped.
        QCOMPARE(logged, QStringList{QStringLiteral("Notification request received")});
        QCOMPARE(m_sent.size(), 1);
        QCOMPARE(m_sent[0].title, title);
        QCOMPARE(m_sent[0].body, body);
        // Telling the user is all it does; the reaction has its own message.
        QCOMPARE(PetAnimationController::instance().animationState(), PetAnimationState::idle);
    }

    void reaction_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("chatOpensMeanwhile");
        QTest::addColumn<PetAnimationState>("afterwards");
        QTest::addColumn<QString>("logLine");

        const QString alert = QStringLiteral("Playing the alert reaction");
        const QString celebration = QStringLiteral("Playing the celebration reaction");
        // A reaction normally ends in idle. If the chat opens during an alert, the pet stays
        // talking afterwards. A celebration returns to idle even when the chat opened.
        QTest::newRow("alert") << SchedulerMessage::playAlert << false << PetAnimationState::idle << alert;
        QTest::newRow("alert, then the chat opens")
            << SchedulerMessage::playAlert << true << PetAnimationState::talking << alert;
        QTest::newRow("celebration") << SchedulerMessage::playCelebrate << false << PetAnimationState::idle
                                     << celebration;
        QTest::newRow("celebration, then the chat opens")
            << SchedulerMessage::playCelebrate << true << PetAnimationState::idle << celebration;
    }

    void reaction()
    {
        QFETCH(QString, type);
        QFETCH(bool, chatOpensMeanwhile);
        QFETCH(PetAnimationState, afterwards);
        QFETCH(QString, logLine);

        auto &pet = PetAnimationController::instance();
        SchedulerMessageHandler handler(recorder(), std::chrono::milliseconds(0));
        QSignalSpy ended(&handler, &SchedulerMessageHandler::reactionEnded);
        QStringList logged;
        {
            StdoutCapture log;
            handler.handle({type, std::nullopt});
            logged = log.lines();
        }
        QCOMPARE(logged, QStringList{logLine});
        // Both reaction types show the alert animation as soon as they are handled.
        QCOMPARE(pet.animationState(), PetAnimationState::alert);
        // Switching to talking between handle() and the end of the reaction stands in for the chat
        // opening mid-reaction.
        if (chatOpensMeanwhile)
            pet.setTalking();
        // The spy's wait runs the event loop, which lets the handler finish the reaction and emit
        // reactionEnded.
        QVERIFY(ended.wait());
        QCOMPARE(pet.animationState(), afterwards);
        QVERIFY(m_sent.isEmpty());
    }

    // An unknown type is dropped even when its payload looks like a birthday: no log line, no
    // notification, and no animation change at all.
    void unknownMessageIsIgnored()
    {
        SchedulerMessageHandler handler(recorder(), std::chrono::milliseconds(0));
        QSignalSpy changes(&PetAnimationController::instance(),
                           &PetAnimationController::animationStateChanged);
        QStringList logged;
        {
            StdoutCapture log;
            handler.handle({QStringLiteral("play_dance"), QStringLiteral("x||true")});
            logged = log.lines();
        }
        QVERIFY(logged.isEmpty());
        QVERIFY(m_sent.isEmpty());
        QCOMPARE(changes.size(), 0);
    }

    // Runs end to end through the real worker. A reminder already a minute overdue is stored, and
    // the Store is closed by its scope before the scheduler opens the same path.
    void workerMessagesReachTheHandler()
    {
        TempStore temp;
        {
            Store page(temp.path());
            Reminder r;
            r.title = QStringLiteral("Stand up");
            r.time = QDateTime::currentDateTime().addSecs(-60);
            page.putReminder(r);
        }
        SchedulerMessageHandler handler(recorder(), std::chrono::milliseconds(0));
        QSignalSpy ended(&handler, &SchedulerMessageHandler::reactionEnded);
        // The second field is the clock, left empty here; workerFailureIsLogged passes one that
        // throws. The worker sends both a notification and a reaction, and reactionEnded marks
        // that both arrived.
        handler.initScheduler({temp.path(), {}, std::chrono::milliseconds(1)});
        QVERIFY(ended.wait());
        QCOMPARE(m_sent.size(), 1);
        QCOMPARE(m_sent[0].title, SchedulerMessageHandler::reminderTitle);
        QCOMPARE(m_sent[0].body, QStringLiteral("Stand up"));
    }

    // A clock that throws stops the worker. The exception's text must reach the log prefixed with
    // "Reminder scheduler stopped: ".
    void workerFailureIsLogged()
    {
        TempStore temp;
        SchedulerMessageHandler handler(recorder(), std::chrono::milliseconds(0));
        bool logged = false;
        QStringList lines;
        {
            StdoutCapture log;
            handler.initScheduler({temp.path(),
                                   []() -> QDateTime { throw std::runtime_error("the clock broke"); },
                                   std::chrono::milliseconds(1)});
            // qWaitFor keeps running events until the line appears or the wait times out.
            logged = QTest::qWaitFor(
                [&] { return log.contains(QStringLiteral("Reminder scheduler stopped: the clock broke")); });
            lines = log.lines();
        }
        // If the line never appears, every captured line is printed with the failure.
        QVERIFY2(logged, qPrintable(lines.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestSchedulerMessageHandler)
#include "tst_scheduler_message_handler.moc"
