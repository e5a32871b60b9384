#include "pet_animation.h"

#include "app_owned.h"

PetAnimation::PetAnimation(QObject *parent) : QObject(parent)
{
    m_reactionTimer.setSingleShot(true);
    connect(&m_reactionTimer, &QTimer::timeout, this, [this] {
        m_situation.reaction.reset();
        update();
        emit reactionEnded();
    });
    m_wakeTimer.setSingleShot(true);
    m_wakeTimer.setInterval(longestWake);
    connect(&m_wakeTimer, &QTimer::timeout, this, [this] { segmentPlayed(segmentFor(State::Wake).marker); });
}

PetAnimation *PetAnimation::create(QQmlEngine *, QJSEngine *)
{
    return AppOwned<PetAnimation>::forQml();
}

PetAnimation::State PetAnimation::moodFor(const Situation &s)
{
    if (s.reaction)
        return *s.reaction == Reaction::Celebrate ? State::Celebrate : State::Alert;
    if (s.thinking)
        return State::Thinking;
    if (s.streaming)
        return State::Talking;
    if (s.waking)
        return State::Wake;
    if (s.away)
        return State::Sleep;
    return State::Idle;
}

LottieSegment PetAnimation::segmentFor(State mood)
{
    switch (mood) {
    case State::Idle:
        return {QStringLiteral("idle")};
    case State::Talking:
        return {QStringLiteral("talking")};
    case State::Thinking:
        return {QStringLiteral("thinking")};
    // Something happened: the pet reacts now, not at the end of its loop.
    case State::Alert:
        return {QStringLiteral("alert"), true};
    case State::Celebrate:
        return {QStringLiteral("celebrate"), true};
    case State::Wake:
        return {QStringLiteral("wake"), true, false};
    // Asleep, the pet is on screen with nobody looking: a breath a second is plenty,
    // and costs the X server and compositor next to nothing.
    case State::Sleep:
        return {QStringLiteral("sleep"), false, true, 1};
    }
    return {QStringLiteral("idle")};
}

void PetAnimation::setStreaming(bool streaming)
{
    m_situation.streaming = streaming;
    update();
}

void PetAnimation::setThinking(bool thinking)
{
    m_situation.thinking = thinking;
    update();
}

void PetAnimation::react(Reaction reaction, std::chrono::milliseconds duration)
{
    const bool wasAsleep = m_situation.away;
    m_situation.reaction = reaction;
    // The reminder ends the nap; the pet stays up until the user is away for a nap's time again.
    m_situation.away = false;
    m_situation.waking = false;
    m_wakeTimer.stop();
    m_reactionTimer.start(duration);
    update();
    if (wasAsleep)
        emit wokenByReaction();
}

void PetAnimation::setAway(bool away)
{
    if (away == m_situation.away)
        return;
    m_situation.away = away;
    // Only a pet that was asleep on screen stretches; one woken by a reminder is up already.
    if (!away && m_state == State::Sleep) {
        m_situation.waking = true;
        m_wakeTimer.start();
    }
    update();
}

void PetAnimation::segmentPlayed(const QString &marker)
{
    if (!m_situation.waking || marker != segmentFor(State::Wake).marker)
        return;
    m_wakeTimer.stop();
    m_situation.waking = false;
    update();
}

void PetAnimation::update()
{
    const State state = moodFor(m_situation);
    if (state == m_state)
        return;
    m_state = state;
    emit animationStateChanged(state);
}
