// The first-run pages' logic: where "Next" goes, and what finishing stores, in
// which order, and what a keyring failure leaves behind. The keyring is a
// stand-in that answers later, as the real one does, and can fail.
#include "onboarding_state.h"

#include <QSignalSpy>
#include <QtTest>
#include <qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Records each keyring call in order; every call sleeps 5 ms before answering, so finish must
// await it.
struct FakeKeyring
{
    // "key " plus the key for each save, "flag" for each complete, in call order.
    QStringList writes;
    // Empty means the save succeeds; otherwise it is the error text returned.
    QString saveError;
    // Same for complete; a non-empty error here is always marked as the keyring's own failure.
    QString flagError;
    // Whether the key's failure (if any) is the keyring's own, rather than a refusal.
    bool saveKeyringUnusable = true;
    // What probe reports; false only in the test with no keyring.
    bool answers = true;

    static QCoro::Task<bool> probe(FakeKeyring *fake)
    {
        co_await QCoro::sleepFor(5ms);
        // Read after the sleep, so a change made meanwhile is what probe returns.
        co_return fake->answers;
    }
    static QCoro::Task<KeyringWrite> save(FakeKeyring *fake, QString key)
    {
        co_await QCoro::sleepFor(5ms);
        fake->writes << u"key "_s + key;
        // Marked as the keyring's own failure only when there is an error and saveKeyringUnusable
        // holds; an error with the flag false is a refusal.
        co_return KeyringWrite{fake->saveError, !fake->saveError.isEmpty() && fake->saveKeyringUnusable};
    }
    static QCoro::Task<KeyringWrite> complete(FakeKeyring *fake)
    {
        co_await QCoro::sleepFor(5ms);
        fake->writes << u"flag"_s;
        co_return KeyringWrite{fake->flagError, !fake->flagError.isEmpty()};
    }
    // The lambdas capture this; each test declares the fake before the state, so the fake is
    // destroyed after it.
    OnboardingKeyring keyring()
    {
        return {[this] { return probe(this); }, [this](QString key) { return save(this, key); },
                [this] { return complete(this); }};
    }
};

// Used as the error of a keyring that cannot be written to.
const QString noKeyring = u"Pawlet could not write to the system keyring: The name is not activatable"_s;
// Used as the error of a save the check refused.
const QString refused = u"This key contains characters an API key cannot have"_s;

} // namespace

class TestOnboarding : public QObject
{
    Q_OBJECT

private slots:
    // Rows: typed text, the save and flag errors, the expected writes in order, whether finished
    // is emitted, and keyringMissing afterwards.
    void finishStoresTheKeyThenTheFlag_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saveError");
        QTest::addColumn<bool>("saveKeyringUnusable");
        QTest::addColumn<QString>("flagError");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("keyringMissing");
        const QString none;
        // Spaces and tabs around the key are trimmed before it is saved.
        QTest::newRow("key with spaces") << u"  AIzaSyKey123 \t"_s << none << false << none
                                         << QStringList{u"key AIzaSyKey123"_s, u"flag"_s} << true << false;
        // Whitespace alone counts as no key: save is never called, only the flag.
        QTest::newRow("only spaces") << u"   \t "_s << none << false << none << QStringList{u"flag"_s} << true
                                     << false;
        QTest::newRow("no key") << QString() << none << false << none << QStringList{u"flag"_s} << true
                                << false;
        // The flag waits for the key: a key that was not stored is not skipped silently.
        QTest::newRow("keyring fails on the key") << u"AIzaSyKey123"_s << noKeyring << true << none
                                                  << QStringList{u"key AIzaSyKey123"_s} << false << true;
        // A refusal stops before the flag and leaves keyringMissing false.
        QTest::newRow("key refused") << u"AIzaSyKey123"_s << refused << false << none
                                     << QStringList{u"key AIzaSyKey123"_s} << false << false;
        // A failing flag does not set keyringMissing, though complete marks its failure as the
        // keyring's own.
        QTest::newRow("flag kept nowhere")
            << QString() << none << false << noKeyring << QStringList{u"flag"_s} << false << false;
        QTest::newRow("flag fails after the key")
            << u"AIzaSyKey123"_s << none << false << noKeyring
            << QStringList{u"key AIzaSyKey123"_s, u"flag"_s} << false << false;
    }
    void finishStoresTheKeyThenTheFlag()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saveError);
        QFETCH(bool, saveKeyringUnusable);
        QFETCH(QString, flagError);
        QFETCH(QStringList, writes);
        QFETCH(bool, done);
        QFETCH(bool, keyringMissing);
        // Aggregate order: writes, saveError, flagError, saveKeyringUnusable; answers keeps its
        // default true.
        FakeKeyring fake{{}, saveError, flagError, saveKeyringUnusable};
        OnboardingState state;
        state.setKeyring(fake.keyring());
        QSignalSpy finished(&state, &OnboardingState::finished);

        state.finish(typed);
        // Still true right after finish returns, as the first keyring call is sleeping.
        QVERIFY(state.finishing());
        QTRY_VERIFY(!state.finishing());
        QCOMPARE(fake.writes, writes);
        QCOMPARE(finished.size(), done ? 1 : 0);
        QCOMPARE(state.keyringMissing(), keyringMissing);
        if (done) {
            QVERIFY(state.failure().isEmpty());
        } else {
            // Told in the keyring's (or the check's) own words, on the page that stays.
            QVERIFY2(state.failure().contains(saveError.isEmpty() ? flagError : saveError),
                     qPrintable(state.failure()));
        }
    }

    void afterAFailureThePressCanBeRepeated()
    {
        // The first save is refused as the key's own fault, not the keyring's.
        FakeKeyring fake{{}, refused, {}, false};
        OnboardingState state;
        state.setKeyring(fake.keyring());
        QSignalSpy finished(&state, &OnboardingState::finished);
        state.finish(u"AIzaSyKey123"_s);
        QTRY_VERIFY(!state.failure().isEmpty());

        // Between presses the save stops failing, so the second press writes the key a second time
        // and then the flag.
        fake.saveError.clear();
        state.finish(u"AIzaSyKey123"_s);
        // Cleared at once, before any keyring call answers.
        QVERIFY(state.failure().isEmpty()); // a new attempt clears the old message
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(fake.writes, (QStringList{u"key AIzaSyKey123"_s, u"key AIzaSyKey123"_s, u"flag"_s}));
    }

    // The key cannot be kept, and the page does not pretend it can: the key is
    // left out, never written anywhere, and the run finishes on the flag alone.
    void withoutAKeyringTheRunFinishesWithoutTheKey_data()
    {
        QTest::addColumn<bool>("knownBefore");
        QTest::newRow("no keyring when the page opened") << true;
        QTest::newRow("keyring failed on the key") << false;
    }
    void withoutAKeyringTheRunFinishesWithoutTheKey()
    {
        QFETCH(bool, knownBefore);
        // answers is false, so probe reports no keyring.
        FakeKeyring fake{{}, noKeyring, {}, true, false};
        OnboardingState state;
        state.setKeyring(fake.keyring());
        QSignalSpy finished(&state, &OnboardingState::finished);
        if (knownBefore) {
            // Starts the probe, whose false answer sets keyringMissing without any write.
            state.componentComplete();
            QTRY_VERIFY(state.keyringMissing());
        } else {
            state.finish(u"AIzaSyKey123"_s);
            QTRY_VERIFY(state.keyringMissing());
            // The message tells the user to press again.
            QVERIFY2(state.failure().contains(u"Get Started again"_s), qPrintable(state.failure()));
            QCOMPARE(finished.size(), 0);
        }

        // With keyringMissing set, this press skips the save and writes only the flag; after a
        // failed save the earlier key write stays the only one.
        state.finish(u"AIzaSyKey123"_s);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(state.failure().isEmpty());
        QCOMPARE(fake.writes,
                 (knownBefore ? QStringList{u"flag"_s} : QStringList{u"key AIzaSyKey123"_s, u"flag"_s}));
    }

    void aSecondPressWhileFinishingDoesNothing()
    {
        FakeKeyring fake;
        OnboardingState state;
        state.setKeyring(fake.keyring());
        QSignalSpy finished(&state, &OnboardingState::finished);
        state.finish(u"AIzaSyKey123"_s);
        // While finishing() is true, next adds no write and no second finished signal.
        state.next(u"AIzaSyKey123"_s); // "Get Started" pressed while "Skip" is still storing
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(fake.writes, (QStringList{u"key AIzaSyKey123"_s, u"flag"_s}));
    }

    void nextMovesOnAndFinishesOnTheLastPage()
    {
        FakeKeyring fake;
        OnboardingState state;
        state.setKeyring(fake.keyring());
        QSignalSpy moves(&state, &OnboardingState::moveRequested);
        QSignalSpy finished(&state, &OnboardingState::finished);

        // The state starts on page 0 of pages 0 to 2.
        QVERIFY(!state.onLastPage());
        // next asks for page 1 through moveRequested but does not change the page; the view
        // reports it with setCurrentPage.
        state.next(QString());
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.last().first().toInt(), 1);
        state.setCurrentPage(1); // the view got there
        state.next(QString());
        QCOMPARE(moves.last().first().toInt(), 2);
        state.setCurrentPage(2);
        // Only page 2 counts as the last.
        QVERIFY(state.onLastPage());
        // A swipe back turns "Get Started" into "Next" again, and forward once more.
        state.setCurrentPage(1);
        QVERIFY(!state.onLastPage());
        state.setCurrentPage(2);

        // On the last page next finishes instead of moving, so the count of moves stays two; the
        // key is trimmed.
        state.next(u" AIzaSyKey123 "_s);
        QCOMPARE(moves.size(), 2);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(fake.writes, (QStringList{u"key AIzaSyKey123"_s, u"flag"_s}));
    }
};

// Needs no GUI application, only the core event loop the keyring calls run on.
QTEST_GUILESS_MAIN(TestOnboarding)
#include "tst_onboarding.moc"
