// The secure settings against the real Secret Service (gnome-keyring on the
// test session's private bus).
#include "keyring.h"

#include <QtTest>

class TestKeyStorage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
    }

    void freshInstallation()
    {
        const auto key = QCoro::waitFor(SecureKeyStorage::getApiKey());
        QVERIFY(!key.failed());
        QVERIFY(!key.value);
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::getMaskedKey()).value, QStringLiteral("Not set"));
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::isDarkMode()).value, true);
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::hasCompletedOnboarding()).value, false);
    }

    void savedKeyAndItsMask_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("masked");
        QTest::newRow("empty") << QString(QLatin1String("")) << QStringLiteral("****");
        QTest::newRow("3 chars") << QStringLiteral("abc") << QStringLiteral("****");
        QTest::newRow("exactly 4") << QStringLiteral("abcd") << QStringLiteral("****abcd");
        QTest::newRow("10 chars") << QStringLiteral("AIzaSy1234") << QStringLiteral("****1234");
        QTest::newRow("kept exactly, spaces included")
            << QStringLiteral(" AIza key ") << QStringLiteral("****key ");
        QTest::newRow("Latin-1 letters") << QStringLiteral("AIza-clé") << QStringLiteral("****-clé");
    }

    void savedKeyAndItsMask()
    {
        QFETCH(QString, key);
        QFETCH(QString, masked);
        QVERIFY(!QCoro::waitFor(SecureKeyStorage::saveApiKey(key)).failed());
        const auto stored = QCoro::waitFor(SecureKeyStorage::getApiKey());
        QVERIFY(stored.value.has_value()); // an empty key is still a key, not "nothing"
        QCOMPARE(*stored.value, key);
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::getMaskedKey()).value, masked);
    }

    void maskCountsUtf16Units()
    {
        // Only another program could have stored this key: Pawlet refuses to (see below).
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), QStringLiteral("key-xy😀"));
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::getMaskedKey()).value, QStringLiteral("****xy😀"));
    }

    void unusableKeyIsRefused_data() { TestKeyring::addUnusableKeyRows(); }

    void unusableKeyIsRefused()
    {
        QFETCH(QString, key);
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), QStringLiteral("AIzaSyEarlier"));
        const KeyringWrite written = QCoro::waitFor(SecureKeyStorage::saveApiKey(key));
        QVERIFY(written.failed());
        QVERIFY2(
            written.error.startsWith(QStringLiteral("This key contains characters an API key cannot have")),
            qPrintable(written.error));
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::getApiKey()).value, QStringLiteral("AIzaSyEarlier"));
    }

    void keyIsOneEntryUnderPawlet()
    {
        QVERIFY(!QCoro::waitFor(SecureKeyStorage::saveApiKey(QStringLiteral("AIzaSyFirst"))).failed());
        QVERIFY(!QCoro::waitFor(SecureKeyStorage::saveApiKey(QStringLiteral("AIzaSySecond"))).failed());
        // Looked up the way any other Secret Service client would see it.
        QProcess lookup;
        lookup.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("server"),
                                                      QStringLiteral("Pawlet"), QStringLiteral("user"),
                                                      QStringLiteral("gemini_api_key")});
        QVERIFY(lookup.waitForFinished());
        QCOMPARE(lookup.readAllStandardOutput(), QByteArray("AIzaSySecond"));
    }

    void flagsCompareExactly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("onboarded");
        QTest::newRow("true") << QStringLiteral("true") << true << true;
        QTest::newRow("false") << QStringLiteral("false") << false << false;
        QTest::newRow("TRUE") << QStringLiteral("TRUE") << true << false;
        QTest::newRow("False") << QStringLiteral("False") << true << false;
        QTest::newRow("yes") << QStringLiteral("yes") << true << false;
        QTest::newRow("empty") << QString(QLatin1String("")) << true << false;
    }

    void flagsCompareExactly()
    {
        QFETCH(QString, stored);
        QFETCH(bool, dark);
        QFETCH(bool, onboarded);
        TestKeyring::preset(QLatin1String(SecureKeyStorage::darkModeEntry), stored);
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), stored);
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::isDarkMode()).value, dark);
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::hasCompletedOnboarding()).value, onboarded);
    }

    void writtenFlagsReadBack()
    {
        QVERIFY(!QCoro::waitFor(SecureKeyStorage::setDarkMode(false)).failed());
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::isDarkMode()).value, false);
        QVERIFY(!QCoro::waitFor(SecureKeyStorage::setDarkMode(true)).failed());
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::isDarkMode()).value, true);
        QVERIFY(!QCoro::waitFor(SecureKeyStorage::completeOnboarding()).failed());
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::hasCompletedOnboarding()).value, true);
    }
};

QTEST_GUILESS_MAIN(TestKeyStorage)
#include "tst_key_storage.moc"
