#include "animation_state.h"

#include <QSignalSpy>
#include <QtTest>

class TestAnimationState : public QObject
{
    Q_OBJECT

private slots:
    void listenersHearOnlyRealChanges()
    {
        auto &controller = PetAnimationController::instance();
        QCOMPARE(&controller, PetAnimationController::create(nullptr, nullptr));
        QCOMPARE(controller.animationState(), PetAnimationState::idle);
        QSignalSpy changes(&controller, &PetAnimationController::animationStateChanged);

        controller.setIdle();
        QCOMPARE(changes.size(), 0);
        controller.setTalking();
        controller.setTalking();
        controller.setAlert();
        controller.setIdle();
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes[0][0].value<PetAnimationState>(), PetAnimationState::talking);
        QCOMPARE(changes[1][0].value<PetAnimationState>(), PetAnimationState::alert);
        QCOMPARE(controller.animationState(), PetAnimationState::idle);
    }

    void reaction_data()
    {
        QTest::addColumn<bool>("celebration");
        QTest::addColumn<bool>("chatOpensMeanwhile");
        QTest::addColumn<PetAnimationState>("afterwards");

        QTest::newRow("alert") << false << false << PetAnimationState::idle;
        QTest::newRow("alert, then the chat opens") << false << true << PetAnimationState::talking;
        QTest::newRow("celebration") << true << false << PetAnimationState::idle;
        QTest::newRow("celebration, then the chat opens") << true << true << PetAnimationState::idle;
    }

    void reaction()
    {
        QFETCH(bool, celebration);
        QFETCH(bool, chatOpensMeanwhile);
        QFETCH(PetAnimationState, afterwards);

        auto &pet = PetAnimationController::instance();
        pet.setIdle();
        QSignalSpy ended(&pet, &PetAnimationController::reactionEnded);
        pet.react(celebration, std::chrono::milliseconds(0));
        QCOMPARE(pet.animationState(), PetAnimationState::alert);
        if (chatOpensMeanwhile)
            pet.setTalking();
        QVERIFY(ended.wait());
        QCOMPARE(pet.animationState(), afterwards);
    }
};

QTEST_GUILESS_MAIN(TestAnimationState)
#include "tst_animation_state.moc"
