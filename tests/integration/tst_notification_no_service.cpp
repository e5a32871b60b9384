// A session without a notification service: the notification is lost with a
// debug-log line, the pet still reacts, and nothing fails.
#include "core/animation_state.h"
#include "core/notification_manager.h"
#include "core/scheduler_message_handler.h"
#include "stdout_capture.h"

#include <QCoroTask>
#include <QtTest>

class TestNotificationNoService : public QObject
{
    Q_OBJECT

private slots:
    void notificationIsLostThePetStillReacts()
    {
        if (!qEnvironmentVariableIsSet("PAWLET_TEST_SERVICES"))
            QFAIL("needs an empty private bus: run it through ./scripts/test");

        SchedulerMessageHandler handler; // the real notification manager
        bool lost = false;
        QStringList lines;
        {
            StdoutCapture log;
            QCoro::waitFor(SystemNotificationManager::instance().init());
            handler.handle({SchedulerMessage::showNotification, QStringLiteral("Stand up||false")});
            handler.handle({SchedulerMessage::playAlert, std::nullopt});
            lost = QTest::qWaitFor([&] {
                return !log.lines()
                            .filter(QRegularExpression(QStringLiteral("^Notification not shown: .+")))
                            .isEmpty();
            });
            lines = log.lines();
        }
        QVERIFY2(lost, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.first(), QStringLiteral("Notification request received"));
        QCOMPARE(PetAnimationController::instance().animationState(), PetAnimationState::alert);
    }
};

QTEST_GUILESS_MAIN(TestNotificationNoService)
#include "tst_notification_no_service.moc"
