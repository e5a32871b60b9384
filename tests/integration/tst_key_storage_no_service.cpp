// A session bus on which no Secret Service exists: every operation reports the
// failure, flags read as absent, and the secret is written nowhere else.
#include "keyring.h"

#include <QDirIterator>
#include <QtTest>

class TestKeyStorageNoService : public QObject
{
    Q_OBJECT

private slots:
    void everyOperationReportsTheMissingKeyring()
    {
        REQUIRE_TEST_SERVICES();
        const QString secret = QStringLiteral("AIzaSyMustNotLeak0042");
        const auto saved = QCoro::waitFor(SecureKeyStorage::saveApiKey(secret));
        QVERIFY(saved.failed());
        QVERIFY2(saved.error.contains(QStringLiteral("system keyring")), qPrintable(saved.error));

        const auto key = QCoro::waitFor(SecureKeyStorage::getApiKey());
        QVERIFY(key.failed());
        QVERIFY(!key.value);
        const auto dark = QCoro::waitFor(SecureKeyStorage::isDarkMode());
        QVERIFY(dark.failed());
        QCOMPARE(dark.value, true);
        const auto onboarded = QCoro::waitFor(SecureKeyStorage::hasCompletedOnboarding());
        QVERIFY(onboarded.failed());
        QCOMPARE(onboarded.value, false);
        QVERIFY(QCoro::waitFor(SecureKeyStorage::setDarkMode(false)).failed());

        // No fallback file anywhere in the throwaway home holds the secret.
        QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.size() < 1'000'000 && file.open(QIODevice::ReadOnly))
                QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
};

QTEST_GUILESS_MAIN(TestKeyStorageNoService)
#include "tst_key_storage_no_service.moc"
