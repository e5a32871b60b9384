// The API key block's logic against the real keyring; one case runs on a bus
// without any keyring to show a failed save is told, not swallowed.
#include "ai_settings_section_state.h"
#include "config_store.h"
#include "keyring.h"
#include "temp_store.h"

#include <QtTest>

class TestAiSettingsSection : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_TEST_SERVICES(); }

    void savingTrimsMasksAndTells()
    {
        TestKeyring::removeAll();
        AiSettingsSectionState section;
        QSignalSpy changed(&section, &AiSettingsSectionState::changed);
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(section.maskedKey(), QStringLiteral("Not set"));
        QVERIFY(!section.keySet());
        QVERIFY(!section.keyringMissing()); // a keyring without the key is no missing keyring

        section.toggleEditing();
        QVERIFY(section.editing());
        QSignalSpy snack(&section, &AiSettingsSectionState::snackBar);
        section.saveKey(QStringLiteral("   \t "));
        QVERIFY(snack.isEmpty());
        QVERIFY(section.editing());
        // Keyring jobs run in order, so a blank save that had gone out would show
        // up below as a second snack bar before this one.

        // A line break pasted along at the end is no fault.
        section.saveKey(QStringLiteral("  AIzaSyUnit5678 \r\n"));
        QTRY_COMPARE(snack.size(), 1);
        QCOMPARE(snack.first().first().toString(), QStringLiteral("API key saved securely ✓"));
        QCOMPARE(section.maskedKey(), QStringLiteral("****5678"));
        QVERIFY(section.keySet());
        QVERIFY(!section.editing());
        QCOMPARE(*QCoro::waitFor(SecureKeyStorage::getApiKey()).value, QStringLiteral("AIzaSyUnit5678"));
    }

    // Each provider keeps its own key and model; a server's key may be removed,
    // and the choice is stored at once.
    void eachProviderKeepsItsOwnKeyAndModel()
    {
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), QStringLiteral("AIzaSyGemini1111"));
        OpenTempStore store;
        AiSettingsSectionState section;
        QTRY_COMPARE(section.maskedKey(), QStringLiteral("****1111"));
        QCOMPARE(section.model(), QStringLiteral("gemini-2.5-flash"));

        section.setProvider(1);
        QCOMPARE(ConfigStore().get().aiProvider, AiProvider::OpenAiCompatible);
        QTRY_COMPARE(section.maskedKey(), QStringLiteral("Not set"));
        QCOMPARE(section.model(), QString());
        section.setServerUrl(QStringLiteral("  http://192.168.1.20:11434/v1/ "));
        QCOMPARE(ConfigStore().get().serverUrl, QStringLiteral("http://192.168.1.20:11434/v1/"));
        QVERIFY(section.unencrypted());
        QVERIFY(!section.serverUrlInvalid());
        section.setServerUrl(QStringLiteral("ftp://x"));
        QVERIFY(section.serverUrlInvalid());
        QVERIFY(!section.unencrypted());
        section.chooseModel(QStringLiteral(" qwen3:8b "));
        QCOMPARE(ConfigStore().get().serverModel, QStringLiteral("qwen3:8b"));
        QCOMPARE(section.models(), QStringList{QStringLiteral("qwen3:8b")});

        QSignalSpy snack(&section, &AiSettingsSectionState::snackBar);
        section.saveKey(QStringLiteral("sk-server-2222"));
        QTRY_COMPARE(section.maskedKey(), QStringLiteral("****2222"));
        QCOMPARE(*QCoro::waitFor(SecureKeyStorage::getKey(AiProvider::OpenAiCompatible)).value,
                 QStringLiteral("sk-server-2222"));
        QCOMPARE(*QCoro::waitFor(SecureKeyStorage::getApiKey()).value, QStringLiteral("AIzaSyGemini1111"));
        section.removeKey();
        QTRY_COMPARE(section.maskedKey(), QStringLiteral("Not set"));
        QCOMPARE(QCoro::waitFor(SecureKeyStorage::getKey(AiProvider::OpenAiCompatible)).value, std::nullopt);

        section.setProvider(0);
        QTRY_COMPARE(section.maskedKey(), QStringLiteral("****1111"));
        section.chooseModel(QStringLiteral("gemini-2.5-pro"));
        const PetConfig config = ConfigStore().get();
        QCOMPARE(config.aiProvider, AiProvider::Gemini);
        QCOMPARE(config.geminiModel, QStringLiteral("gemini-2.5-pro"));
        QCOMPARE(config.serverModel, QStringLiteral("qwen3:8b"));
    }

    void keyThatCannotBeSentIsRefused()
    {
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry),
                            QStringLiteral("AIzaSyEarlier1234"));
        AiSettingsSectionState section;
        QTRY_COMPARE(section.maskedKey(), QStringLiteral("****1234"));
        section.toggleEditing();
        QSignalSpy snack(&section, &AiSettingsSectionState::snackBar);
        QSignalSpy saved(&section, &AiSettingsSectionState::keySaved);
        section.saveKey(QStringLiteral("AIzaSyNew\r\nX-Injected: yes"));
        QTRY_COMPARE(snack.size(), 1);
        QCOMPARE(
            snack.first().first().toString(),
            QStringLiteral("This key contains characters an API key cannot have (line breaks, other control "
                           "characters, emoji or the like). Paste the key again."));
        QVERIFY(saved.isEmpty()); // the field keeps the text
        QVERIFY(section.editing());
        QCOMPARE(section.maskedKey(), QStringLiteral("****1234"));
        QCOMPARE(*QCoro::waitFor(SecureKeyStorage::getApiKey()).value, QStringLiteral("AIzaSyEarlier1234"));
    }

    void testWithoutAKeySendsNothing()
    {
        TestKeyring::removeAll();
        AiSettingsSectionState section;
        section.testConnection();
        QVERIFY(section.testing());
        QTRY_VERIFY(!section.testing());
        QCOMPARE(section.testResult(), QStringLiteral("✗ No API key set"));
        QVERIFY(!section.testSucceeded());
    }

    // Run on a bus without a keyring (see tests/shell.cmake).
    void failedSaveIsReported()
    {
        if (!qEnvironmentVariableIsSet("PAWLET_EMPTY_BUS"))
            QSKIP("runs on the empty bus only");
        AiSettingsSectionState section;
        // The block says at once that no key can be kept here.
        QTRY_VERIFY(section.keyringMissing());
        section.toggleEditing();
        QSignalSpy snack(&section, &AiSettingsSectionState::snackBar);
        section.saveKey(QStringLiteral("AIzaSyNoKeyring"));
        QTRY_COMPARE(snack.size(), 1);
        QVERIFY2(snack.first().first().toString().contains(QStringLiteral("system keyring")),
                 qPrintable(snack.first().first().toString()));
        QVERIFY(section.editing()); // the typed key is still there to retry
        QVERIFY(section.keyringMissing());
    }
};

QTEST_GUILESS_MAIN(TestAiSettingsSection)
#include "tst_ai_settings_section.moc"
