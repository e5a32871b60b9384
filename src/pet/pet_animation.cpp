#include "pet_animation.h"

#include <QQmlEngine>
#include <QTimer>

PetAnimation &PetAnimation::instance()
{
    static PetAnimation controller;
    return controller;
}

PetAnimation *PetAnimation::create(QQmlEngine *, QJSEngine *)
{
    // Owned by C++: QML must not delete the process-wide instance.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void PetAnimation::react(bool celebration, std::chrono::milliseconds duration)
{
    setAlert();
    QTimer::singleShot(duration, this, [this, celebration] {
        // A celebration always ends in idle; an alert gives way to whatever set
        // another state meanwhile (the chat opening, say).
        if (celebration || m_state == State::Alert)
            setIdle();
        emit reactionEnded();
    });
}

void PetAnimation::set(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit animationStateChanged(state);
}
