#pragma once

#include "secure_key_storage.h"

#include <QDirIterator>
#include <QTimer>
#include <QtTest>
#include <qcorosignal.h>
#include <qt6keychain/keychain.h>

// Direct access to Pawlet's keyring entries, for presetting and wiping them
// around a test. Tests may wait on the event loop; the program never does.
namespace TestKeyring {

inline QKeychain::Error runJob(QKeychain::Job *job)
{
    job->setAutoDelete(false);
    QSignalSpy finished(job, &QKeychain::Job::finished);
    job->start();
    if (finished.isEmpty())
        finished.wait(10000);
    const QKeychain::Error error = job->error();
    delete job;
    return error;
}

inline void remove(const QString &entry)
{
    auto *job = new QKeychain::DeletePasswordJob(QLatin1String(SecureKeyStorage::serviceName));
    job->setKey(entry);
    const auto error = runJob(job);
    QVERIFY2(error == QKeychain::NoError || error == QKeychain::EntryNotFound, "could not clear the keyring");
}

inline void removeAll()
{
    for (const char *entry : {SecureKeyStorage::apiKeyEntry, SecureKeyStorage::serverKeyEntry,
                              SecureKeyStorage::darkModeEntry, SecureKeyStorage::onboardingEntry})
        remove(QLatin1String(entry));
}

inline void preset(const QString &entry, const QString &value)
{
    auto *job = new QKeychain::WritePasswordJob(QLatin1String(SecureKeyStorage::serviceName));
    job->setKey(entry);
    job->setTextData(value);
    QCOMPARE(runJob(job), QKeychain::NoError);
}

// Keys that are never stored or sent: each would end the header that carries
// the key early, or cannot be a header value at all.
inline void addUnusableKeyRows()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("CR LF and a header after it") << QStringLiteral("AIzaSyTest\r\nX-Injected: yes");
    QTest::newRow("LF") << QStringLiteral("AIzaSy\nTest");
    QTest::newRow("trailing LF") << QStringLiteral("AIzaSyTest\n");
    QTest::newRow("tab") << QStringLiteral("AIzaSy\tTest");
    QTest::newRow("DEL") << QStringLiteral("AIzaSy\x7fTest");
    QTest::newRow("C1 next line") << QStringLiteral("AIzaSy\u0085Test");
    QTest::newRow("beyond Latin-1") << QStringLiteral("AIzaSy\u0100Test");
    QTest::newRow("emoji") << QStringLiteral("AIzaSy🐾Test");
}

// Fails the calling test when a file under `folder` holds `secret`: what belongs
// in the keyring alone must never land in a fallback file, a store or a log.
inline void verifyNoFileHolds(const QString &folder, const QByteArray &secret)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.size() < 50'000'000 && file.open(QIODevice::ReadOnly))
            QVERIFY2(!file.readAll().contains(secret), qPrintable(file.fileName()));
    }
}

inline bool harnessRunning()
{
    return qEnvironmentVariableIsSet("PAWLET_TEST_SERVICES");
}

} // namespace TestKeyring

#define REQUIRE_TEST_SERVICES()                                                                              \
    if (!TestKeyring::harnessRunning())                                                                      \
    QFAIL("needs the private keyring, bus and display: run it through ./scripts/test")
