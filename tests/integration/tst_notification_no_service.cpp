// A session without a notification service: the notification is lost with a
// debug-log line, the pet still reacts, and nothing fails.
#include "notification_service.h"
#include "pet_animation.h"
#include "reminder_alerts.h"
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

        // The real notification manager, and the pet's reaction as the program wires it.
        NotificationService notifications;
        PetAnimation pet(nullptr);
        ReminderAlerts alerts(notifications, [&pet](bool celebration) { pet.reactToReminder(celebration); });
        bool lost = false;
        QStringList lines;
        {
            StdoutCapture log;
            QCoro::waitFor(notifications.init());
            Reminder standUp;
            standUp.title = QStringLiteral("Stand up");
            alerts.handleFired(standUp);
            lost = QTest::qWaitFor([&] {
                return !log.lines()
                            .filter(QRegularExpression(QStringLiteral("^Notification not shown: .+")))
                            .isEmpty();
            });
            lines = log.lines();
        }
        QVERIFY2(lost, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.first(), QStringLiteral("Notification request received"));
        QCOMPARE(pet.animationState(), PetAnimation::State::Alert);
    }
};

QTEST_GUILESS_MAIN(TestNotificationNoService)
#include "tst_notification_no_service.moc"
