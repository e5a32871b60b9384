#include "core/animation_state.h"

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

    void textForm()
    {
        QCOMPARE(petAnimationStateText(PetAnimationState::talking), QStringLiteral("PetAnimationState.talking"));
        QCOMPARE(petAnimationStateText(PetAnimationState::alert), QStringLiteral("PetAnimationState.alert"));
    }
};

QTEST_GUILESS_MAIN(TestAnimationState)
#include "tst_animation_state.moc"
