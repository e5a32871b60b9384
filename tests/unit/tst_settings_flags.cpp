// The settings flags over a stand-in keyring that works, has no service, or
// works without the entry, and a real store: where each write lands, what each
// read gives, and how kept values move back once a keyring answers.
#include "flag_store.h"
#include "settings_flags.h"
#include "sqlite_database.h"
#include "storage.h"
#include "temp_store.h"

#include <QtTest>
#include <qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// The flags' entry names as QStrings, to compare against the fake's keys.
const QString darkEntry = QLatin1String(SecureKeyStorage::darkModeEntry);
const QString onboardingEntry = QLatin1String(SecureKeyStorage::onboardingEntry);
// The error text the fake gives when there is no service. Tests check that it is passed through
// unchanged.
const QString noService = u"Pawlet could not read the system keyring: The name is not activatable"_s;

// Answers as the system keyring does: an entry, "not found" (no error), or, with
// no service, an error for every read and write.
struct FakeKeyring
{
    // When false, every read and write fails with noService and entries is left untouched.
    bool usable = true;
    QMap<QString, QString> entries;

    // Builds the read and write coroutines over this object. A read gives an error without a
    // value, a default result with no error for a missing entry, or the stored text. A write
    // either stores the value or reports noService together with its second field set.
    FlagKeyring keyring()
    {
        return {[this](QString entry) -> QCoro::Task<KeyringResult<std::optional<QString>>> {
                    if (!usable)
                        co_return KeyringResult<std::optional<QString>>{std::nullopt, noService};
                    if (!entries.contains(entry))
                        co_return KeyringResult<std::optional<QString>>{};
                    co_return KeyringResult<std::optional<QString>>{entries.value(entry), {}};
                },
                [this](QString entry, QString value) -> QCoro::Task<KeyringWrite> {
                    if (!usable)
                        co_return KeyringWrite{noService, true};
                    entries.insert(entry, value);
                    co_return KeyringWrite{};
                }};
    }
};

// Reads the local store directly; nullopt means nothing is kept there.
std::optional<QString> kept(const QString &entry)
{
    return FlagStore().get(entry);
}

} // namespace

class TestSettingsFlags : public QObject
{
    Q_OBJECT

    std::unique_ptr<OpenTempStore> store;

private slots:
    // A fresh store for every test, so kept values and the settingsFlags table never carry over
    // from one test to the next.
    void init() { store = std::make_unique<OpenTempStore>(); }
    void cleanup() { store.reset(); }

    void writesLandWhereTheyCanAndReadBack_data()
    {
        QTest::addColumn<bool>("usable");
        QTest::newRow("keyring works") << true;
        QTest::newRow("no keyring service") << false;
    }
    // Writes report success whichever side takes them. With a keyring they land only there.
    // Without one they are kept locally, and reads return those kept values while still reporting
    // the keyring failure.
    void writesLandWhereTheyCanAndReadBack()
    {
        QFETCH(bool, usable);
        FakeKeyring fake{usable, {}};
        QVERIFY(!QCoro::waitFor(SettingsFlags::setDarkMode(false, fake.keyring())).failed());
        QVERIFY(!QCoro::waitFor(SettingsFlags::completeOnboarding(fake.keyring())).failed());

        const auto darkRead = QCoro::waitFor(SettingsFlags::isDarkMode(fake.keyring()));
        const auto onboardingRead = QCoro::waitFor(SettingsFlags::hasCompletedOnboarding(fake.keyring()));
        QCOMPARE(darkRead.value, false);
        QCOMPARE(onboardingRead.value, true);
        // Told, so start-up can say where the values came from.
        QCOMPARE(darkRead.failed(), !usable);
        QCOMPARE(onboardingRead.failed(), !usable);
        if (usable) {
            QCOMPARE(fake.entries,
                     (QMap<QString, QString>{{darkEntry, u"false"_s}, {onboardingEntry, u"true"_s}}));
            QCOMPARE(kept(darkEntry), std::nullopt);
            QCOMPARE(kept(onboardingEntry), std::nullopt);
        } else {
            QVERIFY(fake.entries.isEmpty());
            // Still there after the reads: no keyring took them.
            QCOMPARE(kept(darkEntry), u"false"_s);
            QCOMPARE(kept(onboardingEntry), u"true"_s);
        }
    }

    void nothingStoredReadsAsTheDefaults_data()
    {
        QTest::addColumn<bool>("usable");
        // A keyring without the entry is "not set", not a reason to fall back.
        QTest::newRow("keyring works, no entry") << true;
        QTest::newRow("no keyring service") << false;
    }
    // With nothing stored, dark mode reads true and onboarding reads false.
    void nothingStoredReadsAsTheDefaults()
    {
        QFETCH(bool, usable);
        FakeKeyring fake{usable, {}};
        const auto darkRead = QCoro::waitFor(SettingsFlags::isDarkMode(fake.keyring()));
        const auto onboardingRead = QCoro::waitFor(SettingsFlags::hasCompletedOnboarding(fake.keyring()));
        QCOMPARE(darkRead.value, true);
        QCOMPARE(onboardingRead.value, false);
        QCOMPARE(darkRead.failed(), !usable);
        QCOMPARE(onboardingRead.error, usable ? QString() : noService);
        // A read writes nothing anywhere.
        QVERIFY(fake.entries.isEmpty());
        // Counts rows in the table behind the local store, to show no read wrote anything there.
        QCOMPARE(Storage::forThread().db().queryInt("SELECT count(*) FROM settingsFlags"), 0);
    }

    // Values kept while the keyring was away win over the keyring's stale entry. The read copies
    // them into the keyring and clears them locally, so the keyring ends with false/true and
    // nothing remains kept.
    void keptValuesMoveToAKeyringThatAnswersAgain()
    {
        FakeKeyring fake{false, {}};
        QVERIFY(!QCoro::waitFor(SettingsFlags::setDarkMode(false, fake.keyring())).failed());
        QVERIFY(!QCoro::waitFor(SettingsFlags::completeOnboarding(fake.keyring())).failed());

        // The keyring holds an older value from before it went away.
        fake.usable = true;
        fake.entries.insert(darkEntry, u"true"_s);
        const auto darkRead = QCoro::waitFor(SettingsFlags::isDarkMode(fake.keyring()));
        const auto onboardingRead = QCoro::waitFor(SettingsFlags::hasCompletedOnboarding(fake.keyring()));
        QCOMPARE(darkRead.value, false);
        QCOMPARE(onboardingRead.value, true);
        QVERIFY(!darkRead.failed() && !onboardingRead.failed());
        QCOMPARE(fake.entries,
                 (QMap<QString, QString>{{darkEntry, u"false"_s}, {onboardingEntry, u"true"_s}}));
        QCOMPARE(kept(darkEntry), std::nullopt);
        QCOMPARE(kept(onboardingEntry), std::nullopt);

        // From now on the keyring alone answers.
        fake.entries.insert(darkEntry, u"true"_s);
        QCOMPARE(QCoro::waitFor(SettingsFlags::isDarkMode(fake.keyring())).value, true);
    }

    // A successful keyring write also clears any older kept value for that entry.
    void aKeyringWriteReplacesAnOlderKeptValue()
    {
        FakeKeyring fake{false, {}};
        QVERIFY(!QCoro::waitFor(SettingsFlags::setDarkMode(false, fake.keyring())).failed());
        fake.usable = true;
        QVERIFY(!QCoro::waitFor(SettingsFlags::setDarkMode(true, fake.keyring())).failed());
        QCOMPARE(kept(darkEntry), std::nullopt);
        QCOMPARE(QCoro::waitFor(SettingsFlags::isDarkMode(fake.keyring())).value, true);
        QCOMPARE(fake.entries.value(darkEntry), u"true"_s);
    }

    // With the table dropped, the local store cannot take the value either. The error then starts
    // with the keyring's text and also mentions the own store.
    void aWriteNeitherCouldTakeIsReported()
    {
        FakeKeyring fake{false, {}};
        Storage::forThread().db().exec("DROP TABLE settingsFlags");
        const KeyringWrite written = QCoro::waitFor(SettingsFlags::completeOnboarding(fake.keyring()));
        QVERIFY(written.failed());
        QVERIFY2(written.error.startsWith(noService), qPrintable(written.error));
        QVERIFY2(written.error.contains(u"own store"_s), qPrintable(written.error));
    }

    // Dark mode reads false only for exactly "false". Onboarding reads true only for exactly
    // "true". Any other text, whatever its case, gives the default.
    void storedTextsCompareExactly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("onboarded");
        QTest::newRow("true") << u"true"_s << true << true;
        QTest::newRow("false") << u"false"_s << false << false;
        QTest::newRow("TRUE") << u"TRUE"_s << true << false;
        QTest::newRow("False") << u"False"_s << true << false;
        QTest::newRow("yes") << u"yes"_s << true << false;
        QTest::newRow("empty") << QString(QLatin1String("")) << true << false;
    }
    void storedTextsCompareExactly()
    {
        QFETCH(QString, stored);
        QFETCH(bool, dark);
        QFETCH(bool, onboarded);
        // The same rules whether the keyring or the local store holds the text.
        FakeKeyring inKeyring{true, {{darkEntry, stored}, {onboardingEntry, stored}}};
        QCOMPARE(QCoro::waitFor(SettingsFlags::isDarkMode(inKeyring.keyring())).value, dark);
        QCOMPARE(QCoro::waitFor(SettingsFlags::hasCompletedOnboarding(inKeyring.keyring())).value, onboarded);
        FakeKeyring none{false, {}};
        // With the keyring down, the same texts are put in the local store, and the reads fall
        // back to them.
        FlagStore().put(darkEntry, stored);
        FlagStore().put(onboardingEntry, stored);
        QCOMPARE(QCoro::waitFor(SettingsFlags::isDarkMode(none.keyring())).value, dark);
        QCOMPARE(QCoro::waitFor(SettingsFlags::hasCompletedOnboarding(none.keyring())).value, onboarded);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFlags)
#include "tst_settings_flags.moc"
