// The secure settings against the real Secret Service (gnome-keyring on the
// test session's private bus), and the settings flags over it.
#include "flag_store.h"
#include "keyring.h"
#include "settings_flags.h"
#include "sqlite_database.h"
#include "storage.h"
#include "temp_store.h"

#include <QtTest>

// Each test starts from an emptied keyring and a fresh OpenTempStore, which cleanup drops, so
// neither keys nor flags carry over between tests.
class TestKeyStorage : public QObject
{
    Q_OBJECT

    std::unique_ptr<OpenTempStore> store;

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
        store = std::make_unique<OpenTempStore>();
    }
    void cleanup() { store.reset(); }

    void freshInstallation()
    {
        const auto key = QCoro::waitFor(SecureKeyStorage::getApiKey());
        QVERIFY(!key.failed());
        // A missing key is no failure: the read succeeds and simply has no value.
        QVERIFY(!key.value);
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::getMaskedKey()).value, QStringLiteral("Not set"));
        QVERIFY(QCoro::waitFor(SecureKeyStorage::isUsable()));
        // A keyring without the entries: "not set", which is no failure and no reason to fall back.
        const auto dark = QCoro::waitFor(SettingsFlags::isDarkMode());
        const auto onboarded = QCoro::waitFor(SettingsFlags::hasCompletedOnboarding());
        QCOMPARE(dark.value, true);
        QCOMPARE(onboarded.value, false);
        QVERIFY(!dark.failed() && !onboarded.failed());
        // Reading defaults writes nothing to the local settingsFlags table.
        QCOMPARE(Storage::forThread().db().queryInt("SELECT count(*) FROM settingsFlags"), 0);
    }

    // Keys shorter than 4 characters mask to "****" alone; otherwise "****" is followed by the
    // last four characters as stored, spaces included, e.g. "AIzaSy1234" gives "****1234".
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
        // has_value is checked before the value itself, so that for the empty row a stored "" is
        // told apart from no key at all.
        QVERIFY(stored.value.has_value()); // an empty key is still a key, not "nothing"
        QCOMPARE(*stored.value, key);
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::getMaskedKey()).value, masked);
    }

    void maskCountsUtf16Units()
    {
        // Only another program could have stored this key: Pawlet refuses to (see below).
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), QStringLiteral("key-xy😀"));
        // 😀 is two UTF-16 units, so the last four are x, y and the emoji's pair, giving "****xy😀".
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::getMaskedKey()).value, QStringLiteral("****xy😀"));
    }

    void unusableKeyIsRefused_data() { TestKeyring::addUnusableKeyRows(); }

    void unusableKeyIsRefused()
    {
        QFETCH(QString, key);
        // A key is stored first so the test can show that the refused save leaves it untouched.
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
        lookup.start(QStringLiteral("secret-tool"),
                     {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Pawlet"),
                      QStringLiteral("user"), QStringLiteral("gemini_api_key")});
        QVERIFY(lookup.waitForFinished());
        // Two saves leave one entry holding only the later key, found by the attributes
        // server=Pawlet and user=gemini_api_key.
        QCOMPARE(lookup.readAllStandardOutput(), QByteArray("AIzaSySecond"));
    }

    void flagsAreWrittenToTheKeyringAndReadBack()
    {
        QVERIFY(!QCoro::waitFor(SettingsFlags::setDarkMode(false)).failed());
        QCOMPARE(QCoro::waitFor(SettingsFlags::isDarkMode()).value, false);
        QVERIFY(!QCoro::waitFor(SettingsFlags::setDarkMode(true)).failed());
        QCOMPARE(QCoro::waitFor(SettingsFlags::isDarkMode()).value, true);
        QVERIFY(!QCoro::waitFor(SettingsFlags::completeOnboarding()).failed());
        QCOMPARE(QCoro::waitFor(SettingsFlags::hasCompletedOnboarding()).value, true);
        const QString onboardingEntry = QLatin1String(SecureKeyStorage::onboardingEntry);
        // The onboarding flag is kept in the keyring as the string "true".
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::read(onboardingEntry)).value, QStringLiteral("true"));
        // Flags written while the keyring answers leave the local settingsFlags table empty.
        QCOMPARE(Storage::forThread().db().queryInt("SELECT count(*) FROM settingsFlags"), 0);
    }

    // Kept locally while no keyring answered: the next read hands it to this one.
    void keptFlagMovesToTheKeyring()
    {
        // The flag is put only in the local FlagStore, as it is when no keyring answered.
        FlagStore().put(QLatin1String(SecureKeyStorage::darkModeEntry), QStringLiteral("false"));
        const auto dark = QCoro::waitFor(SettingsFlags::isDarkMode());
        QCOMPARE(dark.value, false);
        QVERIFY(!dark.failed());
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::read(QLatin1String(SecureKeyStorage::darkModeEntry))).value,
                 QStringLiteral("false"));
        // After the read, the keyring holds the flag and the local copy is gone, so the flag is
        // never kept in both places.
        QCOMPARE(FlagStore().get(QLatin1String(SecureKeyStorage::darkModeEntry)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestKeyStorage)
#include "tst_key_storage.moc"
