// The pet's moods: which situation gives which mood and which part of the
// default pet's animation, and how the moods follow one another over time.
#include "app_owned.h"
#include "pet_animation.h"

#include <QSignalSpy>
#include <QtTest>

using State = PetAnimation::State;
using Reaction = PetAnimation::Reaction;
using Situation = PetAnimation::Situation;

// Registers Situation as a metatype so a data column can hold it and QFETCH can read it back.
Q_DECLARE_METATYPE(Situation)

class TestPetMood : public QObject
{
    Q_OBJECT

private slots:
    // The rows give the order moodFor keeps: a reaction above reasoning, reasoning above a
    // streaming answer, an answer above waking or being away, and Idle when nothing is set.
    void theMoodOfASituation_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<State>("mood");

        // Situation's fields run reaction, streaming, waking, away and then thinking, so {{},
        // false, false, true} sets only away and {{}, true} sets only streaming.
        QTest::newRow("nothing") << Situation{} << State::Idle;
        QTest::newRow("an answer streams") << Situation{{}, true} << State::Talking;
        QTest::newRow("away") << Situation{{}, false, false, true} << State::Sleep;
        QTest::newRow("back") << Situation{{}, false, true, false} << State::Wake;
        QTest::newRow("a reminder") << Situation{Reaction::Alert} << State::Alert;
        QTest::newRow("a birthday") << Situation{Reaction::Celebrate} << State::Celebrate;
        // A reminder shows above everything, an answer above sleep.
        QTest::newRow("a reminder while talking") << Situation{Reaction::Alert, true} << State::Alert;
        QTest::newRow("a birthday while asleep")
            << Situation{Reaction::Celebrate, false, false, true} << State::Celebrate;
        QTest::newRow("an answer while away") << Situation{{}, true, false, true} << State::Talking;
        QTest::newRow("an answer while waking") << Situation{{}, true, true} << State::Talking;
        // Reasoning shows above the answer it leads to, and below a reminder.
        QTest::newRow("the model reasons") << Situation{.thinking = true} << State::Thinking;
        QTest::newRow("reasoning while the reply streams")
            << Situation{.streaming = true, .thinking = true} << State::Thinking;
        QTest::newRow("a reminder while reasoning")
            << Situation{.reaction = Reaction::Alert, .thinking = true} << State::Alert;
        QTest::newRow("reasoning while waking")
            << Situation{.waking = true, .thinking = true} << State::Thinking;
        QTest::newRow("reasoning while away") << Situation{.away = true, .thinking = true} << State::Thinking;
    }

    void theMoodOfASituation()
    {
        QFETCH(Situation, situation);
        QFETCH(State, mood);
        QCOMPARE(PetAnimation::moodFor(situation), mood);
    }

    void eachMoodPlaysItsOwnSegment_data()
    {
        QTest::addColumn<State>("mood");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("startsAtOnce");
        QTest::addColumn<bool>("loops");

        // Only alert, celebrate and wake start at once, and only wake plays once instead of
        // looping; that single play is what segmentPlayed("wake") reports further down.
        QTest::newRow("idle") << State::Idle << "idle" << false << true;
        QTest::newRow("talking") << State::Talking << "talking" << false << true;
        QTest::newRow("thinking") << State::Thinking << "thinking" << false << true;
        QTest::newRow("sleep") << State::Sleep << "sleep" << false << true;
        QTest::newRow("alert") << State::Alert << "alert" << true << true;
        QTest::newRow("celebrate") << State::Celebrate << "celebrate" << true << true;
        QTest::newRow("wake") << State::Wake << "wake" << true << false;
    }

    void eachMoodPlaysItsOwnSegment()
    {
        QFETCH(State, mood);
        QFETCH(QString, marker);
        QFETCH(bool, startsAtOnce);
        QFETCH(bool, loops);
        // segmentFor maps a mood to the Lottie segment named by its marker, together with its
        // start, its looping and its frame-rate cap.
        const LottieSegment segment = PetAnimation::segmentFor(mood);
        QCOMPARE(segment.marker, marker);
        QCOMPARE(segment.startsAtOnce, startsAtOnce);
        QCOMPARE(segment.loops, loops);
        // Asleep, the pet costs next to nothing: at most two frames a second.
        if (mood == State::Sleep)
            QVERIFY(segment.maxFps > 0 && segment.maxFps <= 2);
        else
            QCOMPARE(segment.maxFps, 0.0);
    }

    void listenersHearOnlyRealChanges()
    {
        // A PetAnimation without a parent, destroyed at the end of the test.
        PetAnimation pet(nullptr);
        // QML's singleton is the one the application holds.
        const AppOwned<PetAnimation>::Hold held(pet);
        // While the hold lives, the QML singleton factory hands back this very object instead of
        // making another.
        QCOMPARE(&pet, PetAnimation::create(nullptr, nullptr));
        QSignalSpy changes(&pet, &PetAnimation::animationStateChanged);

        // Both flags are already false, so neither call emits.
        pet.setStreaming(false);
        pet.setAway(false);
        QCOMPARE(changes.size(), 0);
        // Traced: streaming gives Talking (first signal), the repeat emits nothing, away leaves
        // Talking on top, and ending the stream drops to Sleep (second signal).
        pet.setStreaming(true);
        pet.setStreaming(true);
        pet.setAway(true); // talking still: no change
        pet.setStreaming(false);
        QCOMPARE(changes.size(), 2);
        // Each emission carries the new mood as its first argument.
        QCOMPARE(changes[0][0].value<State>(), State::Talking);
        QCOMPARE(changes[1][0].value<State>(), State::Sleep);
    }

    // Wake shows only after Sleep has actually shown, and it ends when its own segment reports
    // that it played.
    void aNapEndsWithAStretchOnlyWhenThePetSlept()
    {
        PetAnimation pet(nullptr);
        pet.setAway(true);
        QCOMPARE(pet.animationState(), State::Sleep);
        pet.setAway(false);
        QCOMPARE(pet.animationState(), State::Wake);
        pet.segmentPlayed(QStringLiteral("idle")); // another segment's end is not the stretch's
        QCOMPARE(pet.animationState(), State::Wake);
        pet.segmentPlayed(QStringLiteral("wake"));
        QCOMPARE(pet.animationState(), State::Idle);

        // Away while an answer streamed: the pet never slept, so it does not stretch.
        pet.setStreaming(true);
        // Away and back while Talking: the mood stays Talking throughout, so no Wake follows.
        pet.setAway(true);
        pet.setAway(false);
        QCOMPARE(pet.animationState(), State::Talking);
        pet.setStreaming(false);
        // The stream ending then gives Idle, not Wake.
        QCOMPARE(pet.animationState(), State::Idle);
    }

    void theAnswerEndsTheThinking()
    {
        PetAnimation pet(nullptr);
        QSignalSpy changes(&pet, &PetAnimation::animationStateChanged);
        // Traced: thinking gives Thinking, the repeat and the stream starting emit nothing,
        // thinking ending gives Talking, the stream ending gives Idle, and the last call emits
        // nothing, three signals in all.
        pet.setThinking(true);
        pet.setThinking(true);
        pet.setStreaming(true); // reasoning still: no change
        pet.setThinking(false); // the answer's text comes
        pet.setStreaming(false);
        pet.setThinking(false);
        const QList<State> expected{State::Thinking, State::Talking, State::Idle};
        QList<State> heard;
        for (const QList<QVariant> &change : changes)
            heard << change[0].value<State>();
        QCOMPARE(heard, expected);
    }

    void thinkingKeepsThePetUpWithoutAStretch()
    {
        PetAnimation pet(nullptr);
        pet.setAway(true);
        // Reasoning shows above sleep even while away is set.
        pet.setThinking(true);
        QCOMPARE(pet.animationState(), State::Thinking);
        pet.setThinking(false); // still away: back to sleep
        QCOMPARE(pet.animationState(), State::Sleep);

        // Back while the model reasons: the pet was up, so it does not stretch.
        pet.setThinking(true);
        pet.setAway(false);
        QCOMPARE(pet.animationState(), State::Thinking);
        // With the pet no longer away and nothing else set, ending the reasoning gives Idle.
        pet.setThinking(false);
        QCOMPARE(pet.animationState(), State::Idle);
    }

    void aStretchNobodyPlaysStillEnds()
    {
        // A custom picture or a hidden window never reports the stretch played.
        PetAnimation pet(nullptr);
        pet.setAway(true);
        pet.setAway(false);
        QCOMPARE(pet.animationState(), State::Wake);
        // The test allows longestWake plus two seconds for Wake to give way to Idle without any
        // segment being reported.
        QTRY_COMPARE_WITH_TIMEOUT(pet.animationState(), State::Idle,
                                  int(PetAnimation::longestWake.count()) + 2000);
    }

    void reaction_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::addColumn<bool>("streamingMeanwhile");
        QTest::addColumn<bool>("asleep");
        QTest::addColumn<State>("during");
        QTest::addColumn<State>("afterwards");

        QTest::newRow("alert") << Reaction::Alert << false << false << State::Alert << State::Idle;
        QTest::newRow("alert, an answer meanwhile")
            << Reaction::Alert << true << false << State::Alert << State::Talking;
        QTest::newRow("celebration") << Reaction::Celebrate << false << false << State::Celebrate
                                     << State::Idle;
        // A reminder wakes a sleeping pet, and it stays up.
        QTest::newRow("alert while asleep")
            << Reaction::Alert << false << true << State::Alert << State::Idle;
        QTest::newRow("celebration while asleep")
            << Reaction::Celebrate << false << true << State::Celebrate << State::Idle;
    }

    void reaction()
    {
        QFETCH(Reaction, reaction);
        QFETCH(bool, streamingMeanwhile);
        QFETCH(bool, asleep);
        QFETCH(State, during);
        QFETCH(State, afterwards);

        PetAnimation pet(nullptr);
        // With asleep false this call changes nothing, so those rows start from Idle.
        pet.setAway(asleep);
        QSignalSpy ended(&pet, &PetAnimation::reactionEnded);
        QSignalSpy woken(&pet, &PetAnimation::wokenByReaction);
        // A zero duration still shows the reaction at once; the reaction ends later through
        // reactionEnded, which the test waits for.
        pet.react(reaction, std::chrono::milliseconds(0));
        QCOMPARE(pet.animationState(), during);
        // wokenByReaction fires once, and only when the reaction found the pet asleep.
        QCOMPARE(woken.size(), asleep ? 1 : 0);
        // A stream started during the reaction stays hidden behind it and shows as Talking once
        // the reaction ends.
        if (streamingMeanwhile)
            pet.setStreaming(true);
        // wait uses QSignalSpy's default timeout of five seconds.
        QVERIFY(ended.wait());
        // Asleep rows end on Idle with away still set, not on Sleep.
        QCOMPARE(pet.animationState(), afterwards);
    }

    void aSecondReminderKeepsThePetReactingForItsOwnTime()
    {
        PetAnimation pet(nullptr);
        QSignalSpy ended(&pet, &PetAnimation::reactionEnded);
        // The celebration replaces the alert and restarts the timing with its own 2000 ms, so the
        // 50 ms alert never ends the reaction.
        pet.react(Reaction::Alert, std::chrono::milliseconds(50));
        pet.react(Reaction::Celebrate, std::chrono::milliseconds(2000));
        // Well past the first reminder's time, well before the second's.
        QVERIFY(!ended.wait(300));
        QCOMPARE(pet.animationState(), State::Celebrate);
        QVERIFY(ended.wait(5000));
        // Only one end signal arrives: the first reaction's time ran out without a signal of its
        // own.
        QCOMPARE(ended.size(), 1);
        QCOMPARE(pet.animationState(), State::Idle);
    }
};

// Runs with a core application only, since no window is needed to test the moods.
QTEST_GUILESS_MAIN(TestPetMood)
#include "tst_pet_mood.moc"
