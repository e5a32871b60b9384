#include "animation_state.h"

#include <QQmlEngine>
#include <QTimer>

PetAnimationController &PetAnimationController::instance()
{
    static PetAnimationController controller;
    return controller;
}

PetAnimationController *PetAnimationController::create(QQmlEngine *, QJSEngine *)
{
    // Owned by C++: QML must not delete the process-wide instance.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void PetAnimationController::react(bool celebration, std::chrono::milliseconds duration)
{
    setAlert();
    QTimer::singleShot(duration, this, [this, celebration] {
        // A celebration always ends in idle; an alert gives way to whatever set
        // another state meanwhile (the chat opening, say).
        if (celebration || m_state == PetAnimationState::alert)
            setIdle();
        emit reactionEnded();
    });
}

void PetAnimationController::set(PetAnimationState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit animationStateChanged(state);
}
