#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>

class QJSEngine;
class QQmlEngine;

// The one animation state of the process. The chat page and the reminder
// messages set it; the pet window follows it.
class PetAnimation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(PetAnimation::State animationState READ animationState NOTIFY animationStateChanged)
public:
    // What the pet is doing; chooses how a custom avatar moves.
    enum class State
    {
        Idle,
        Alert,
        Talking
    };
    Q_ENUM(State)

    // The application owns the one QML and the pet window follow (AppOwned).
    // No default constructor: Qt 6.4 would make QML a singleton of its own with
    // it instead of asking create() for the application's.
    explicit PetAnimation(QObject *parent) : QObject(parent) {}
    static PetAnimation *create(QQmlEngine *, QJSEngine *);

    State animationState() const { return m_state; }

    Q_INVOKABLE void setIdle() { set(State::Idle); }
    void setAlert() { set(State::Alert); }
    Q_INVOKABLE void setTalking() { set(State::Talking); }
    // A reminder's reaction: alert for `duration`, then back to idle.
    void react(bool celebration, std::chrono::milliseconds duration = std::chrono::seconds(5));

signals:
    // Only on a real change: setting the current state again tells no one.
    void animationStateChanged(PetAnimation::State state);
    // A reaction's time is up (and the pet was set back to idle if the rule says so).
    void reactionEnded();

private:
    void set(State state);

    State m_state = State::Idle;
};
