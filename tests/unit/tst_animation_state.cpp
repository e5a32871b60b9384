/*
 * Checks that PetAnimation signals only real state changes, and what state a timed reaction leaves
 * behind. The first test also confirms that the QML singleton factory returns the instance held
 * through AppOwned, not a new one. The data-driven test calls react with a zero duration,
 * optionally switches to Talking, then waits for reactionEnded. Per the table, only an interrupted
 * alert stays Talking; a celebration always falls back to Idle.
 */
#include "app_owned.h"
#include "pet_animation.h"

#include <QSignalSpy>
#include <QtTest>

class TestAnimationState : public QObject
{
    Q_OBJECT

private slots:
    void listenersHearOnlyRealChanges()
    {
        PetAnimation controller(nullptr);
        // QML's singleton is the one the application holds.
        const AppOwned<PetAnimation>::Hold held(controller);
        QCOMPARE(&controller, PetAnimation::create(nullptr, nullptr));
        QCOMPARE(controller.animationState(), PetAnimation::State::Idle);
        QSignalSpy changes(&controller, &PetAnimation::animationStateChanged);

        // The controller starts Idle, so setting Idle again must emit nothing.
        controller.setIdle();
        QCOMPARE(changes.size(), 0);
        controller.setTalking();
        controller.setTalking();
        controller.setAlert();
        controller.setIdle();
        // The signals are Talking, Alert and Idle: the repeated setTalking adds none, giving three
        // in all.
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes[0][0].value<PetAnimation::State>(), PetAnimation::State::Talking);
        QCOMPARE(changes[1][0].value<PetAnimation::State>(), PetAnimation::State::Alert);
        QCOMPARE(controller.animationState(), PetAnimation::State::Idle);
    }

    void reaction_data()
    {
        QTest::addColumn<bool>("celebration");
        QTest::addColumn<bool>("chatOpensMeanwhile");
        QTest::addColumn<PetAnimation::State>("afterwards");

        QTest::newRow("alert") << false << false << PetAnimation::State::Idle;
        QTest::newRow("alert, then the chat opens") << false << true << PetAnimation::State::Talking;
        QTest::newRow("celebration") << true << false << PetAnimation::State::Idle;
        QTest::newRow("celebration, then the chat opens") << true << true << PetAnimation::State::Idle;
    }

    void reaction()
    {
        QFETCH(bool, celebration);
        QFETCH(bool, chatOpensMeanwhile);
        QFETCH(PetAnimation::State, afterwards);

        PetAnimation pet(nullptr);
        QSignalSpy ended(&pet, &PetAnimation::reactionEnded);
        pet.react(celebration, std::chrono::milliseconds(0));
        QCOMPARE(pet.animationState(), PetAnimation::State::Alert);
        if (chatOpensMeanwhile)
            pet.setTalking();
        // The state is still Alert right after react, so the end comes later; wait() runs the
        // event loop until reactionEnded fires, after any setTalking.
        QVERIFY(ended.wait());
        QCOMPARE(pet.animationState(), afterwards);
    }
};

QTEST_GUILESS_MAIN(TestAnimationState)
#include "tst_animation_state.moc"
