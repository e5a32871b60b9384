// The store as a whole: opening, the configuration row, the schema's history and
// files that cannot be used.
#include "chat_store.h"
#include "config_store.h"
#include "flag_store.h"
#include "reminder_store.h"
#include "sqlite_database.h"
#include "storage.h"
#include "store_error.h"
#include "store_schema.h"
#include "temp_store.h"

#include <QtTest>
#include <cmath>

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    // Closes this thread's connection so the next test's `initAt` opens its own file.
    void cleanup() { Storage::closeForThread(); }

    void firstStartCreatesOneDefaultRow()
    {
        TempStore temp;
        Storage::initAt(temp.path());
        ConfigStore().ensureRow();
        QCOMPARE(ConfigStore().count(), 1);
        PetConfig expected;
        const PetConfig config = ConfigStore().get();
        // The id differs from `autoIncrementId`, so the row was given an id when stored. After
        // copying it, every other field must equal the `PetConfig` defaults.
        QVERIFY(config.id != autoIncrementId);
        expected.id = config.id;
        QCOMPARE(config, expected);

        // Again in the same thread: the open connection is reused, no second row.
        Storage::initAt(temp.path());
        // Both `initAt` on the same path and `init()` reuse the open connection. A single row and
        // the unchanged path show it.
        Storage::init();
        ConfigStore().ensureRow();
        QCOMPARE(ConfigStore().count(), 1);
        QCOMPARE(Storage::forThread().db().path(), temp.path());
    }

    void defaultPathIsInTheDocumentsFolder()
    {
        QVERIFY(Storage::defaultPath().endsWith(QStringLiteral("/Pawlet/pawlet.db")));
        QVERIFY(Storage::defaultPath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    }

    void getConfigOnEmptyCollectionWritesNothingAndSavePositionInserts()
    {
        TempStore temp;
        Storage::initAt(temp.path());
        // Empties petConfigs so that reading and saving the position start from no row at all.
        Storage::forThread().db().write([] { Storage::forThread().db().exec("DELETE FROM petConfigs"); });

        // `get()` on an empty table returns defaults without inserting: the count stays 0.
        const PetConfig defaults = ConfigStore().get();
        QCOMPARE(defaults, PetConfig{});
        QCOMPARE(ConfigStore().count(), 0);

        // `savePosition` inserts a default row holding the position. The fractional x and the
        // negative y are stored as given.
        ConfigStore().savePosition(640.5, -20);
        QCOMPARE(ConfigStore().count(), 1);
        PetConfig expected;
        expected.positionX = 640.5;
        expected.positionY = -20;
        PetConfig stored = ConfigStore().get();
        expected.id = stored.id;
        QCOMPARE(stored, expected);
    }

    void savePositionChangesOnlyThePosition()
    {
        TempStore temp;
        Storage::initAt(temp.path());
        PetConfig config = ConfigStore().get();
        config.hotkeyMode = QStringLiteral("open_chat");
        config.petImagePath = QStringLiteral("/home/u/cat.png");
        ConfigStore().put(config);

        // Only the two position fields change. The stored hotkeyMode and image path survive, and
        // no second row appears.
        ConfigStore().savePosition(10, 20);
        config.positionX = 10;
        config.positionY = 20;
        QCOMPARE(ConfigStore().get(), config);
        QCOMPARE(ConfigStore().count(), 1);
    }

    void readingRulesForRowsMissingValues()
    {
        // A row whose columns were never written (as from an older version)
        // reads by the documented rules, not with today's defaults.
        TempStore temp;
        Storage store(temp.path());
        // Only the id is written, so every other column holds whatever the schema gives a missing
        // value.
        store.db().write([&] { store.db().exec("INSERT INTO petConfigs (id) VALUES (7)"); });
        const PetConfig config = *ConfigStore(store.db()).first();
        QCOMPARE(config.id, 7);
        QCOMPARE(config.hotkeyMode, QString());
        // The hotkey mode reads as an empty but non-null string.
        QVERIFY(!config.hotkeyMode.isNull());
        // Missing numbers read as NaN, not as the defaults used for a new configuration.
        QVERIFY(std::isnan(config.positionX) && std::isnan(config.positionY) && std::isnan(config.size));
        QVERIFY(!config.petImagePath && !config.activeAnimationSet && !config.hotkeyJson);
        QCOMPARE(config.launchOnStartup, false);
    }

    // The fresh schema is the reference. For each older version a file is built only up to that
    // version, then opened through `Storage`, which must upgrade it. `user_version` and every
    // schema entry must then match the fresh file.
    void migratingFromEveryOlderVersionMatchesAFreshSchema()
    {
        TempStore fresh;
        Storage freshStore(fresh.path());
        const QString expected = schemaOf(freshStore.db());
        // Guards against an empty reference, which any migrated schema would otherwise fail to
        // match only by chance.
        QVERIFY(expected.contains(QStringLiteral("chatMessages")));

        for (int version = 0; version < StoreSchema::latestVersion(); ++version) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("old.db"));
            {
                SqliteDatabase old(path);
                StoreSchema::migrate(old, version);
                QCOMPARE(old.queryInt("PRAGMA user_version"), version);
            }
            Storage migrated(path);
            QCOMPARE(migrated.db().queryInt("PRAGMA user_version"), StoreSchema::latestVersion());
            QCOMPARE(schemaOf(migrated.db()), expected);
        }
    }

    void aFileFromBeforeTheSettingsFlagsKeepsItsRowsAndGainsTheTable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v1.db"));
        {
            SqliteDatabase old(path);
            StoreSchema::migrate(old, 1);
            old.write([&] { old.exec("INSERT INTO petConfigs (id, hotkeyMode) VALUES (3, 'open_chat')"); });
        }
        Storage migrated(path);
        QCOMPARE(ConfigStore(migrated.db()).first()->hotkeyMode, QStringLiteral("open_chat"));
        // The flags table exists after the upgrade. A second `put` on the same key replaces its
        // value, and `remove` brings back nullopt.
        FlagStore flags(migrated.db());
        QCOMPARE(flags.get(QStringLiteral("is_dark_mode")), std::nullopt);
        flags.put(QStringLiteral("is_dark_mode"), QStringLiteral("false"));
        flags.put(QStringLiteral("is_dark_mode"), QStringLiteral("true"));
        QCOMPARE(flags.get(QStringLiteral("is_dark_mode")), QStringLiteral("true"));
        flags.remove(QStringLiteral("is_dark_mode"));
        QCOMPARE(flags.get(QStringLiteral("is_dark_mode")), std::nullopt);
    }

    void aConfigurationFromBeforeNapsTakesTheirDefaultsAndKeepsItsValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v2.db"));
        {
            SqliteDatabase old(path);
            StoreSchema::migrate(old, 2);
            old.write([&] {
                old.exec("INSERT INTO petConfigs (id, size, hotkeyMode, launchOnStartup) "
                         "VALUES (4, 180, 'open_chat', 1)");
            });
        }
        Storage migrated(path);
        ConfigStore store(migrated.db());
        // Values written at version 2 survive. The nap and full-screen columns added later read as
        // their defaults.
        PetConfig config = *store.first();
        QCOMPARE(config.size, 180.0);
        QCOMPARE(config.launchOnStartup, true);
        QCOMPARE(config.napWhenAway, true);
        QCOMPARE(config.napMinutes, PetConfig::defaultNapMinutes);
        QCOMPARE(config.hideDuringFullScreen, true);

        // The new columns must store and read back, while `size`, written before the upgrade,
        // stays 180.
        config.napWhenAway = false;
        config.napMinutes = 42;
        config.hideDuringFullScreen = false;
        store.put(config);
        const PetConfig stored = *store.first();
        QCOMPARE(stored.napWhenAway, false);
        QCOMPARE(stored.napMinutes, 42);
        QCOMPARE(stored.hideDuringFullScreen, false);
        QCOMPARE(stored.size, 180.0);
    }

    void aFileFromBeforeTheProviderChoiceChatsWithGeminiAndKeepsItsMessages()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v3.db"));
        {
            SqliteDatabase old(path);
            StoreSchema::migrate(old, 3);
            old.write([&] {
                old.exec("INSERT INTO petConfigs (id, size, napMinutes) VALUES (5, 120, 9)");
                old.exec("INSERT INTO chatMessages (id, sender, text, timestamp) "
                         "VALUES ('1_pet', 'pet', '*wags tail*', 1)");
            });
        }
        Storage migrated(path);
        ConfigStore configs(migrated.db());
        // The provider reads as Gemini with empty model and server fields. The version-3 message
        // gains an empty thought and zero thought seconds.
        PetConfig config = *configs.first();
        QCOMPARE(config.aiProvider, AiProvider::Gemini);
        QCOMPARE(config.geminiModel, QString());
        QCOMPARE(config.serverUrl, QString());
        QCOMPARE(config.napMinutes, 9);
        const QList<ChatMessage> before = ChatStore(migrated.db()).all();
        QCOMPARE(before.size(), 1);
        QCOMPARE(before.first().text, QStringLiteral("*wags tail*"));
        QCOMPARE(before.first().thought, QString());
        QCOMPARE(before.first().thoughtSeconds, 0);

        // The provider fields and the message's thought fields must round-trip through the
        // upgraded file.
        config.aiProvider = AiProvider::OpenAiCompatible;
        config.serverUrl = QStringLiteral("http://localhost:11434/v1");
        config.serverModel = QStringLiteral("qwen3:8b");
        config.geminiModel = QStringLiteral("gemini-2.5-pro");
        configs.put(config);
        const PetConfig stored = *configs.first();
        QCOMPARE(stored.aiProvider, AiProvider::OpenAiCompatible);
        QCOMPARE(stored.serverUrl, config.serverUrl);
        QCOMPARE(stored.serverModel, config.serverModel);
        QCOMPARE(stored.geminiModel, config.geminiModel);
        QCOMPARE(stored.size, 120.0);

        ChatMessage answer;
        answer.id = QStringLiteral("2_pet");
        answer.sender = QStringLiteral("pet");
        answer.text = QStringLiteral("Hello");
        answer.thought = QStringLiteral("The user greets me.");
        answer.thoughtSeconds = 3;
        ChatStore(migrated.db()).put(answer);
        QCOMPARE(ChatStore(migrated.db()).all().last(), answer);
    }

    void aFileFromBeforeSnoozesKeepsItsRemindersAndHasNoQuietHours()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v4.db"));
        {
            SqliteDatabase old(path);
            StoreSchema::migrate(old, 4);
            old.write([&] {
                old.exec("INSERT INTO petConfigs (id, serverModel) VALUES (6, 'qwen3:8b')");
                old.exec("INSERT INTO reminders (id, title, time, recurrence, isPaused) "
                         "VALUES (2, 'Stretch', 1000000, 2, 0)");
                old.exec("INSERT INTO chatMessages (id, sender, text, timestamp) VALUES ('1_pet', 'pet', "
                         "'Hi', 1)");
            });
        }
        Storage migrated(path);
        // The version-4 row gets quiet hours off, with the default from and to times. The reminder
        // gets no snooze and is not done, and the message gets empty proposal fields.
        const PetConfig config = *ConfigStore(migrated.db()).first();
        QCOMPARE(config.serverModel, QStringLiteral("qwen3:8b"));
        QCOMPARE(config.quietHoursEnabled, false);
        QCOMPARE(config.quietFrom, PetConfig::defaultQuietFrom);
        QCOMPARE(config.quietTo, PetConfig::defaultQuietTo);
        const Reminder reminder = ReminderStore(migrated.db()).all().first();
        QCOMPARE(reminder.title, QStringLiteral("Stretch"));
        QCOMPARE(reminder.snoozedUntil, std::nullopt);
        QCOMPARE(reminder.isDone, false);
        const ChatMessage message = ChatStore(migrated.db()).all().first();
        QCOMPARE(message.proposal, QString());
        QCOMPARE(message.proposalState, QString());

        // The snooze time and the done flag must round-trip through the upgraded reminders table.
        Reminder snoozed = reminder;
        snoozed.snoozedUntil = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
        snoozed.isDone = true;
        ReminderStore(migrated.db()).put(snoozed);
        QCOMPARE(ReminderStore(migrated.db()).all().first(), snoozed);
    }

    // Stored minutes outside 0 to `minutesPerDay - 1` read as `defaultQuietFrom`. Both ends of
    // that range are kept as stored.
    void aQuietTimeOutsideTheDayReadsAsTheDefault_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("negative") << qint64(-1) << PetConfig::defaultQuietFrom;
        QTest::newRow("a whole day") << qint64(PetConfig::minutesPerDay) << PetConfig::defaultQuietFrom;
        QTest::newRow("midnight") << qint64(0) << 0;
        QTest::newRow("the last minute")
            << qint64(PetConfig::minutesPerDay - 1) << PetConfig::minutesPerDay - 1;
    }

    void aQuietTimeOutsideTheDayReadsAsTheDefault()
    {
        QFETCH(qint64, stored);
        QFETCH(int, read);
        TempStore temp;
        Storage storage(temp.path());
        storage.db().write([&] {
            // The stored value is formatted into the SQL text, so negative and out-of-range
            // numbers reach the column unchanged.
            storage.db().exec(QStringLiteral("INSERT INTO petConfigs (id, quietFrom) VALUES (1, %1)")
                                  .arg(stored)
                                  .toUtf8()
                                  .constData());
        });
        QCOMPARE(ConfigStore(storage.db()).first()->quietFrom, read);
    }

    void anUnknownProviderNameReadsAsGemini()
    {
        TempStore temp;
        Storage storage(temp.path());
        storage.db().write(
            [&] { storage.db().exec("INSERT INTO petConfigs (id, aiProvider) VALUES (1, 'claude')"); });
        // A provider string the reader does not recognise reads as Gemini instead of failing.
        QCOMPARE(ConfigStore(storage.db()).first()->aiProvider, AiProvider::Gemini);
    }

    // Per the rows, values below 1 read as 1, values above 60 read as 60, and 17 is kept.
    void aStoredNapTimeOutsideItsRangeReadsAsTheNearestAllowed_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("zero") << qint64(0) << 1;
        QTest::newRow("negative") << qint64(-5) << 1;
        QTest::newRow("a day") << qint64(1440) << 60;
        QTest::newRow("in range") << qint64(17) << 17;
    }

    void aStoredNapTimeOutsideItsRangeReadsAsTheNearestAllowed()
    {
        QFETCH(qint64, stored);
        QFETCH(int, read);
        TempStore temp;
        Storage storage(temp.path());
        storage.db().write([&] {
            storage.db().exec(QStringLiteral("INSERT INTO petConfigs (id, napMinutes) VALUES (1, %1)")
                                  .arg(stored)
                                  .toUtf8()
                                  .constData());
        });
        QCOMPARE(ConfigStore(storage.db()).first()->napMinutes, read);
    }

    // Each kind of unusable file, paired with a phrase the error's cause must contain.
    void unusableFileIsReportedAndLeftUntouched_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("text file") << QByteArray("text") << QStringLiteral("not a Pawlet database");
        QTest::newRow("damaged pages") << QByteArray("corrupt") << QStringLiteral("damaged");
        QTest::newRow("newer version") << QByteArray("newer") << QStringLiteral("newer version of Pawlet");
        QTest::newRow("folder is a file")
            << QByteArray("folder") << QStringLiteral("folder cannot be created");
    }

    void unusableFileIsReportedAndLeftUntouched()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, cause);
        TempStore temp;
        QString path = temp.path();
        if (kind == "text") {
            // 300 copies of a 25-byte line: 7 500 bytes of text that are not a database.
            writeFile(path, QByteArray("my notes, not a database\n").repeated(300));
        } else if (kind == "corrupt") {
            // The file must exceed four 4 096-byte pages. Bytes 8 192 to 16 383 are overwritten
            // with 0x5A, so the header at the start of the file stays intact while later pages are
            // damaged.
            makeDatabaseWithPages(path);
            QByteArray bytes = fileBytes(path);
            QVERIFY(bytes.size() > 4 * 4096);
            bytes.replace(2 * 4096, 2 * 4096, QByteArray(2 * 4096, '\x5a'));
            writeFile(path, bytes);
        } else if (kind == "newer") {
            QDir().mkpath(QFileInfo(path).absolutePath());
            SqliteDatabase db(path);
            // A full current schema whose `user_version` is then raised to 99, above any version
            // these migrations know.
            StoreSchema::migrate(db);
            db.exec("PRAGMA user_version = 99");
        } else if (kind == "folder") {
            writeFile(temp.dir.filePath(QStringLiteral("Pawlet")), "a file where the folder should be");
            path = temp.path();
        }
        // A snapshot of the file's bytes, so the end of the test can prove opening wrote nothing.
        // For the folder kind it is the file that blocks the folder.
        const QByteArray before =
            fileBytes(kind == "folder" ? temp.dir.filePath(QStringLiteral("Pawlet")) : path);

        // `initAt` must throw a `StoreError`. Its cause names the problem and its message names
        // the path.
        try {
            Storage::initAt(path);
            QFAIL("an unusable file was opened");
        } catch (const StoreError &error) {
            QVERIFY2(error.cause().contains(cause), qPrintable(error.cause()));
            QVERIFY(error.message().contains(path));
        }
        // A failed open leaves no connection behind.
        QVERIFY(!Storage::isOpen());
        QCOMPARE(fileBytes(kind == "folder" ? temp.dir.filePath(QStringLiteral("Pawlet")) : path), before);
    }

private:
    // One line per sqlite_master entry, ordered by name, with its fields joined by '|'. The SQL
    // text is simplified, so statements that differ only in runs of white space compare equal.
    static QString schemaOf(SqliteDatabase &db)
    {
        SqliteStatement rows(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name");
        QStringList lines;
        while (rows.next())
            lines << QStringList{rows.text(0), rows.text(1), rows.text(2), rows.text(3).simplified()}.join(
                u'|');
        return lines.join(u'\n');
    }

    // 60 messages of 400 characters each, with the letter cycling through 26, give a file large
    // enough to have more than four pages.
    static void makeDatabaseWithPages(const QString &path)
    {
        Storage store(path);
        for (int i = 0; i < 60; ++i) {
            ChatMessage m;
            m.id = QString::number(i);
            m.text = QString(400, QChar(u'a' + i % 26));
            ChatStore(store.db()).put(m);
        }
        // Closing checkpoints the WAL into the main file.
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
