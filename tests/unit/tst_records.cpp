// The four records in the store: round trips, reading rules, unique ids and the
// program's queries.
#include "chat_store.h"
#include "reminder_store.h"
#include "shortcut_store.h"
#include "storage.h"
#include "store_error.h"
#include "temp_store.h"

#include <QtTest>

namespace {

QDateTime at(const char *iso)
{
    // With no offset in the text, the moment is read as local time, and milliseconds are kept.
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> temp;
    // An owned Storage rather than the thread's: each store here is handed its db() explicitly.
    std::unique_ptr<Storage> store;

    void insertRaw(const char *sql)
    {
        // Raw SQL lets rows hold what put never writes: NULLs, missing columns and out-of-range
        // numbers.
        store->db().write([&] { store->db().exec(sql); });
    }

private slots:
    void init()
    {
        temp = std::make_unique<TempStore>();
        store = std::make_unique<Storage>(temp->path());
    }
    void cleanup()
    {
        // The store is closed before its temporary directory is removed.
        store.reset();
        temp.reset();
    }

    void recordsRoundTrip()
    {
        Reminder reminder;
        reminder.title = QStringLiteral("Stretch 🧘");
        // The 250 ms must survive the round trip, as the record is compared whole.
        reminder.time = at("2026-03-01T08:30:00.250");
        reminder.recurrence = RecurrenceType::EveryNHours;
        reminder.intervalHours = 3;
        reminder.isBirthday = true;
        reminder.lastTriggeredAt = at("1969-12-31T23:59:59.999"); // before the epoch
        ReminderStore(store->db()).put(reminder);
        // put must replace autoIncrementId with the id the store assigned, since the comparison
        // below includes the id.
        QVERIFY(reminder.id != autoIncrementId);
        QCOMPARE(ReminderStore(store->db()).all(), QList<Reminder>{reminder});

        QuickAccessShortcut shortcut;
        shortcut.id = QStringLiteral("1765000000000");
        shortcut.label = QStringLiteral("Notes");
        shortcut.iconName = QStringLiteral("folder");
        // Spaces, a semicolon and both quote marks must come back exactly as written.
        shortcut.tripleTapTargetPath = QStringLiteral("/home/u/my notes;rm -rf ~'\"");
        ShortcutStore(store->db()).put(shortcut);
        QCOMPARE(ShortcutStore(store->db()).labelled(), QList<QuickAccessShortcut>{shortcut});

        ChatMessage message;
        message.id = QStringLiteral("42");
        message.sender = QStringLiteral("pet");
        message.text = QStringLiteral("Hi! 😺\nLine two");
        message.attachedImagePath = QStringLiteral("/tmp/capture_1.png");
        ChatStore(store->db()).put(message);
        QCOMPARE(ChatStore(store->db()).all(), QList<ChatMessage>{message});

        // A second put with the assigned id updates in place.
        reminder.isPaused = true;
        // Clearing lastTriggeredAt must clear the stored value too, not keep the old one.
        reminder.lastTriggeredAt.reset();
        ReminderStore(store->db()).put(reminder);
        QCOMPARE(ReminderStore(store->db()).all(), QList<Reminder>{reminder});
        shortcut.label = QStringLiteral("Renamed");
        ShortcutStore(store->db()).put(shortcut);
        QCOMPARE(ShortcutStore(store->db()).labelled(), QList<QuickAccessShortcut>{shortcut});
    }

    void recurrenceByteReading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<RecurrenceType>("expected");
        // Only known numbers map to a type, 4 being YearlyBirthday; 7, -1, 255 and NULL below all
        // read as Once.
        QTest::newRow("0") << QStringLiteral("0") << RecurrenceType::Once;
        QTest::newRow("1") << QStringLiteral("1") << RecurrenceType::EveryNHours;
        QTest::newRow("4") << QStringLiteral("4") << RecurrenceType::YearlyBirthday;
        QTest::newRow("7") << QStringLiteral("7") << RecurrenceType::Once;
        QTest::newRow("-1") << QStringLiteral("-1") << RecurrenceType::Once;
        QTest::newRow("255") << QStringLiteral("255") << RecurrenceType::Once;
        QTest::newRow("missing") << QStringLiteral("NULL") << RecurrenceType::Once;
    }

    void recurrenceByteReading()
    {
        QFETCH(QString, stored);
        QFETCH(RecurrenceType, expected);
        // The stored text is spliced in unquoted, so the "NULL" row stores an SQL NULL rather than
        // a string.
        insertRaw(QStringLiteral("INSERT INTO reminders (title, recurrence) VALUES ('x', %1)")
                      .arg(stored)
                      .toUtf8());
        QCOMPARE(ReminderStore(store->db()).all().value(0).recurrence, expected);
    }

    void missingValuesReadByTheRules()
    {
        // Only the key column is given, so every other column of each row is missing.
        insertRaw("INSERT INTO reminders (id) VALUES (5)");
        insertRaw("INSERT INTO quickAccessShortcuts (storeId, label) VALUES (6, 'L')");
        insertRaw("INSERT INTO chatMessages (storeId) VALUES (8)");

        const Reminder r = ReminderStore(store->db()).all().value(0);
        QCOMPARE(r.id, 5);
        QCOMPARE(r.title, QString());
        QVERIFY(!r.time.isValid());
        QVERIFY(!r.intervalHours && !r.lastTriggeredAt);
        QVERIFY(!r.isPaused && !r.isBirthday);

        // The shortcut row needs a label because labelled() leaves out unlabelled ones.
        const QuickAccessShortcut s = ShortcutStore(store->db()).labelled().value(0);
        QCOMPARE(s.storeId, 6);
        QCOMPARE(s.iconName, QString()); // not "star"
        QVERIFY(!s.doubleTapTargetPath && !s.tripleTapTargetPath);

        const ChatMessage m = ChatStore(store->db()).all().value(0);
        QCOMPARE(m.storeId, 8);
        QCOMPARE(m.sender, QString()); // not "user"
        QVERIFY(!m.timestamp.isValid() && !m.attachedImagePath);
    }

    void duplicateIdIsRefusedCaseSensitively_data()
    {
        QTest::addColumn<bool>("chat");
        QTest::newRow("shortcuts") << false;
        QTest::newRow("chat messages") << true;
    }

    void duplicateIdIsRefusedCaseSensitively()
    {
        QFETCH(bool, chat);
        auto put = [&](const QString &id, const QString &text) {
            if (chat) {
                ChatMessage m;
                m.id = id;
                m.text = text;
                ChatStore(store->db()).put(m);
            } else {
                QuickAccessShortcut s;
                s.id = id;
                s.label = text;
                ShortcutStore(store->db()).put(s);
            }
        };
        auto texts = [&] {
            QStringList out;
            if (chat)
                for (const auto &m : ChatStore(store->db()).all())
                    out << m.text;
            else
                for (const auto &s : ShortcutStore(store->db()).labelled())
                    out << s.label;
            return out;
        };
        put(QStringLiteral("abc"), QStringLiteral("first"));
        try {
            // Reusing "abc" must throw a StoreError that reports a duplicate id, and write
            // nothing: texts() still holds only "first".
            put(QStringLiteral("abc"), QStringLiteral("second"));
            QFAIL("a duplicate id was written");
        } catch (const StoreError &error) {
            QVERIFY(error.isDuplicateId());
        }
        QCOMPARE(texts(), QStringList{QStringLiteral("first")});
        // Ids compare case-sensitively, so "ABC" is a new id and "third" is stored after "first".
        put(QStringLiteral("ABC"), QStringLiteral("third"));
        QCOMPARE(texts(), (QStringList{QStringLiteral("first"), QStringLiteral("third")}));
    }

    void freeClockIdSkipsTakenNumbers()
    {
        // freeId counts up from the given number and returns the first id the table does not hold,
        // as a decimal string: 1000 and 1001 are taken, so 1002.
        QCOMPARE(ChatStore(store->db()).freeId(1000), QStringLiteral("1000"));
        for (const char *id : {"1000", "1001"}) {
            ChatMessage m;
            m.id = QString::fromLatin1(id);
            ChatStore(store->db()).put(m);
        }
        QCOMPARE(ChatStore(store->db()).freeId(1000), QStringLiteral("1002"));
        // Ids are checked per table: the shortcuts table holds no 1000.
        QCOMPARE(ShortcutStore(store->db()).freeId(1000), QStringLiteral("1000"));
    }

    void dueRemindersAreUnpausedAndStrictlyBefore()
    {
        const QDateTime now = at("2026-06-01T12:00:00.000");
        struct Row
        {
            const char *title;
            QDateTime time;
            bool paused;
        };
        // Due means unpaused with a time strictly before now: a millisecond earlier counts,
        // exactly now and a minute later do not, and a paused reminder never does.
        const Row rows[] = {
            {"earlier", now.addMSecs(-1), false},
            {"exactly now", now, false},
            {"later", now.addSecs(60), false},
            {"earlier but paused", now.addDays(-1), true},
        };
        for (const Row &row : rows) {
            Reminder r;
            r.title = QString::fromLatin1(row.title);
            r.time = row.time;
            r.isPaused = row.paused;
            ReminderStore(store->db()).put(r);
        }
        // This row has no pause flag at all, and it still comes out due, so a missing flag reads
        // as not paused.
        insertRaw("INSERT INTO reminders (title, time) VALUES ('never stored a pause flag', 0)");

        QStringList due;
        for (const Reminder &r : ReminderStore(store->db()).dueBefore(now))
            due << r.title;
        QCOMPARE(due, (QStringList{QStringLiteral("earlier"), QStringLiteral("never stored a pause flag")}));
    }

    void shortcutsWithoutLabelAreLeftOutInStoreOrder()
    {
        // Ids become "b-id", "-id" and "a-id"; the middle one has an empty label.
        for (const char *label : {"b", "", "a"}) {
            QuickAccessShortcut s;
            s.id = QString::fromLatin1(label) + QStringLiteral("-id");
            s.label = QString::fromLatin1(label);
            ShortcutStore(store->db()).put(s);
        }
        const auto shortcuts = ShortcutStore(store->db()).labelled();
        QCOMPARE(shortcuts.size(), 2);
        QCOMPARE(shortcuts[0].label, QStringLiteral("b"));
        // Store order is kept, "b" before "a", not sorted by label.
        QCOMPARE(shortcuts[1].label, QStringLiteral("a"));

        ShortcutStore(store->db()).remove(shortcuts[0].storeId);
        QCOMPARE(ShortcutStore(store->db()).labelled().size(), 1);
    }

    void chatIsSortedByTimeAndClears()
    {
        const QDateTime base = at("2026-01-01T00:00:00.000");
        // Put out of order, 30 then 10 then 20 seconds after base; all() returns them by
        // timestamp.
        for (int offset : {30, 10, 20}) {
            ChatMessage m;
            m.id = QString::number(offset);
            m.timestamp = base.addSecs(offset);
            ChatStore(store->db()).put(m);
        }
        QStringList ids;
        for (const auto &m : ChatStore(store->db()).all())
            ids << m.id;
        QCOMPARE(ids, (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}));
        ChatStore(store->db()).clear();
        QVERIFY(ChatStore(store->db()).all().isEmpty());
    }

    void deleteReminderById()
    {
        Reminder keep, drop;
        ReminderStore(store->db()).put(keep);
        ReminderStore(store->db()).put(drop);
        // put assigned each reminder its id, so remove deletes only drop.
        ReminderStore(store->db()).remove(drop.id);
        QCOMPARE(ReminderStore(store->db()).all(), QList<Reminder>{keep});
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
