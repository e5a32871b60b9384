// A session bus on which no Secret Service exists: every keyring operation
// reports the failure, the flags that are no secret are kept in the local store
// instead, and the API key is written nowhere at all.
#include "flag_store.h"
#include "keyring.h"
#include "settings_flags.h"
#include "storage.h"
#include "temp_store.h"

#include <QtTest>

class TestKeyStorageNoService : public QObject
{
    Q_OBJECT

private slots:
    void everyOperationReportsTheMissingKeyring()
    {
        REQUIRE_TEST_SERVICES();
        TempStore temp;
        Storage::initAt(temp.path());
        const QString secret = QStringLiteral("AIzaSyMustNotLeak0042");
        const auto saved = QCoro::waitFor(SecureKeyStorage::saveApiKey(secret));
        QVERIFY(saved.failed());
        QVERIFY(saved.keyringUnusable);
        QVERIFY2(saved.error.contains(QStringLiteral("system keyring")), qPrintable(saved.error));

        const auto key = QCoro::waitFor(SecureKeyStorage::getApiKey());
        QVERIFY(key.failed());
        QVERIFY(!key.value);
        QVERIFY(!QCoro::waitFor(SecureKeyStorage::isUsable()));

        // Nothing kept yet: the defaults, with the keyring's failure told.
        const auto dark = QCoro::waitFor(SettingsFlags::isDarkMode());
        QVERIFY(dark.failed());
        QCOMPARE(dark.value, true);
        const auto onboarded = QCoro::waitFor(SettingsFlags::hasCompletedOnboarding());
        QVERIFY(onboarded.failed());
        QCOMPARE(onboarded.value, false);

        // The flags go to the local store and read back from it.
        QVERIFY(!QCoro::waitFor(SettingsFlags::setDarkMode(false)).failed());
        QVERIFY(!QCoro::waitFor(SettingsFlags::completeOnboarding()).failed());
        QCOMPARE(QCoro::waitFor(SettingsFlags::isDarkMode()).value, false);
        QCOMPARE(QCoro::waitFor(SettingsFlags::hasCompletedOnboarding()).value, true);
        QCOMPARE(FlagStore().get(QLatin1String(SecureKeyStorage::onboardingEntry)), QStringLiteral("true"));
        Storage::closeForThread();

        // No fallback file anywhere, the store included, holds the secret.
        TestKeyring::verifyNoFileHolds(QDir::homePath(), secret.toUtf8());
        TestKeyring::verifyNoFileHolds(temp.dir.path(), secret.toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestKeyStorageNoService)
#include "tst_key_storage_no_service.moc"
