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

struct FakeKeyring
{
    QStringList writes;
    QString saveError;
    QString flagError;

    static QCoro::Task<KeyringWrite> save(FakeKeyring *fake, QString key)
    {
        co_await QCoro::sleepFor(5ms);
        fake->writes << u"key "_s + key;
        co_return KeyringWrite{fake->saveError};
    }
    static QCoro::Task<KeyringWrite> complete(FakeKeyring *fake)
    {
        co_await QCoro::sleepFor(5ms);
        fake->writes << u"flag"_s;
        co_return KeyringWrite{fake->flagError};
    }
    OnboardingKeyring keyring()
    {
        return {[this](QString key) { return save(this, key); }, [this] { return complete(this); }};
    }
};

const QString noKeyring = u"Pawlet could not write to the system keyring: The name is not activatable"_s;

} // namespace

class TestOnboarding : public QObject
{
    Q_OBJECT

private slots:
    void finishStoresTheKeyThenTheFlag_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saveError");
        QTest::addColumn<QString>("flagError");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<bool>("done");
        const QString none;
        QTest::newRow("key with spaces") << u"  AIzaSyKey123 \t"_s << none << none
                                         << QStringList{u"key AIzaSyKey123"_s, u"flag"_s} << true;
        QTest::newRow("only spaces") << u"   \t "_s << none << none << QStringList{u"flag"_s} << true;
        QTest::newRow("no key") << QString() << none << none << QStringList{u"flag"_s} << true;
        // The flag waits for the key: a key that was not stored is not skipped silently.
        QTest::newRow("keyring fails on the key")
            << u"AIzaSyKey123"_s << noKeyring << none << QStringList{u"key AIzaSyKey123"_s} << false;
        QTest::newRow("keyring fails on the flag")
            << QString() << none << noKeyring << QStringList{u"flag"_s} << false;
        QTest::newRow("flag fails after the key") << u"AIzaSyKey123"_s << none << noKeyring
                                                  << QStringList{u"key AIzaSyKey123"_s, u"flag"_s} << false;
    }
    void finishStoresTheKeyThenTheFlag()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saveError);
        QFETCH(QString, flagError);
        QFETCH(QStringList, writes);
        QFETCH(bool, done);
        FakeKeyring fake{{}, saveError, flagError};
        OnboardingState state;
        state.setKeyring(fake.keyring());
        QSignalSpy finished(&state, &OnboardingState::finished);

        state.finish(typed);
        QVERIFY(state.finishing());
        QTRY_VERIFY(!state.finishing());
        QCOMPARE(fake.writes, writes);
        QCOMPARE(finished.size(), done ? 1 : 0);
        if (done) {
            QVERIFY(state.failure().isEmpty());
        } else {
            // Told in the keyring's own words, on the page that stays.
            QVERIFY2(state.failure().contains(noKeyring), qPrintable(state.failure()));
        }
    }

    void afterAFailureThePressCanBeRepeated()
    {
        FakeKeyring fake{{}, noKeyring, {}};
        OnboardingState state;
        state.setKeyring(fake.keyring());
        QSignalSpy finished(&state, &OnboardingState::finished);
        state.finish(u"AIzaSyKey123"_s);
        QTRY_VERIFY(!state.failure().isEmpty());

        fake.saveError.clear();
        state.finish(u"AIzaSyKey123"_s);
        QVERIFY(state.failure().isEmpty()); // a new attempt clears the old message
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(fake.writes, (QStringList{u"key AIzaSyKey123"_s, u"key AIzaSyKey123"_s, u"flag"_s}));
    }

    void aSecondPressWhileFinishingDoesNothing()
    {
        FakeKeyring fake;
        OnboardingState state;
        state.setKeyring(fake.keyring());
        QSignalSpy finished(&state, &OnboardingState::finished);
        state.finish(u"AIzaSyKey123"_s);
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

        QVERIFY(!state.onLastPage());
        state.next(QString());
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.last().first().toInt(), 1);
        state.setCurrentPage(1); // the view got there
        state.next(QString());
        QCOMPARE(moves.last().first().toInt(), 2);
        state.setCurrentPage(2);
        QVERIFY(state.onLastPage());
        // A swipe back turns "Get Started" into "Next" again, and forward once more.
        state.setCurrentPage(1);
        QVERIFY(!state.onLastPage());
        state.setCurrentPage(2);

        state.next(u" AIzaSyKey123 "_s);
        QCOMPARE(moves.size(), 2);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(fake.writes, (QStringList{u"key AIzaSyKey123"_s, u"flag"_s}));
    }
};

QTEST_GUILESS_MAIN(TestOnboarding)
#include "tst_onboarding.moc"
