#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>

class QJSEngine;
class QQmlEngine;

// What the pet is doing; chooses how a custom avatar moves.
namespace PetAnimation {
Q_NAMESPACE
QML_ELEMENT
enum class State { idle, alert, talking };
Q_ENUM_NS(State)
} // namespace PetAnimation
using PetAnimationState = PetAnimation::State;

// The one animation state of the process. The chat page and the reminder
// messages set it; the pet window follows it.
class PetAnimationController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(PetAnimation::State animationState READ animationState NOTIFY animationStateChanged)
public:
    static PetAnimationController &instance();
    static PetAnimationController *create(QQmlEngine *, QJSEngine *);

    PetAnimationState animationState() const { return m_state; }

    Q_INVOKABLE void setIdle() { set(PetAnimationState::idle); }
    Q_INVOKABLE void setAlert() { set(PetAnimationState::alert); }
    Q_INVOKABLE void setTalking() { set(PetAnimationState::talking); }
    // A reminder's reaction: alert for `duration`, then back to idle.
    void react(bool celebration, std::chrono::milliseconds duration = std::chrono::seconds(5));

signals:
    // Only on a real change: setting the current state again tells no one.
    void animationStateChanged(PetAnimation::State state);
    // A reaction's time is up (and the pet was set back to idle if the rule says so).
    void reactionEnded();

private:
    PetAnimationController() = default;
    void set(PetAnimationState state);

    PetAnimationState m_state = PetAnimationState::idle;
};
