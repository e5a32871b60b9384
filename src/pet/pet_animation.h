#pragma once

#include "lottie_segment.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

class QJSEngine;
class QQmlEngine;

// The pet's one mood for the whole process. What happens (an answer streaming
// in, a reminder, the user stepping away and back) sets it; the pet window
// plays it: the default pet as a segment of its animation, a custom picture as
// a motion.
class PetAnimation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(PetAnimation::State animationState READ animationState NOTIFY animationStateChanged)
    Q_PROPERTY(LottieSegment segment READ segment NOTIFY animationStateChanged)
public:
    enum class State
    {
        Idle,
        Alert,     // a reminder is due
        Talking,   // an answer streams in
        Thinking,  // the model reasons before its answer comes
        Celebrate, // a birthday
        Sleep,     // the user is away
        Wake       // the user came back: a stretch, once, then the mood it leads to
    };
    Q_ENUM(State)

    enum class Reaction
    {
        Alert,
        Celebrate
    };

    // Everything the mood depends on.
    struct Situation
    {
        std::optional<Reaction> reaction = std::nullopt;
        bool streaming = false;
        bool waking = false;
        bool away = false;
        bool thinking = false;
    };
    // The rules: a reminder's reaction above all, then thinking, talking, waking, sleeping.
    static State moodFor(const Situation &situation);
    // The default pet's part of its animation for a mood, and how it takes over.
    static LottieSegment segmentFor(State mood);

    static constexpr std::chrono::milliseconds reactionDuration{5000};
    // A wake the animation never reports finished (a custom picture, a hidden
    // window) still ends.
    static constexpr std::chrono::milliseconds longestWake{3000};

    // The application owns the one QML and the pet window follow (AppOwned).
    // No default constructor: Qt 6.4 would make QML a singleton of its own with
    // it instead of asking create() for the application's.
    explicit PetAnimation(QObject *parent);
    static PetAnimation *create(QQmlEngine *, QJSEngine *);

    State animationState() const { return m_state; }
    LottieSegment segment() const { return segmentFor(m_state); }

    void setStreaming(bool streaming);
    // The model's reasoning streams in and no answer text has come yet.
    void setThinking(bool thinking);
    // A reminder's reaction for `duration`; it also ends a nap.
    void react(Reaction reaction, std::chrono::milliseconds duration = reactionDuration);
    // A due reminder: a celebration for a birthday, else an alert.
    void reactToReminder(bool birthday) { react(birthday ? Reaction::Celebrate : Reaction::Alert); }
    // The user left (true) or came back (false). Coming back from a nap wakes the
    // pet with a stretch.
    void setAway(bool away);
    // The default pet played a segment that does not loop to its end.
    Q_INVOKABLE void segmentPlayed(const QString &marker);

signals:
    // Only on a real change: setting the current state again tells no one.
    void animationStateChanged(PetAnimation::State state);
    // A reaction's time is up.
    void reactionEnded();
    // A reaction began while the pet slept: the nap is over though nobody came back.
    void wokenByReaction();

private:
    void update();

    Situation m_situation;
    State m_state = State::Idle;
    QTimer m_reactionTimer;
    QTimer m_wakeTimer;
};
