#include "pet_animation.h"

#include "app_owned.h"

#include <QQmlEngine>
#include <QTimer>

PetAnimation *PetAnimation::create(QQmlEngine *, QJSEngine *)
{
    return AppOwned<PetAnimation>::forQml();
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
