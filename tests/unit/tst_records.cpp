// The four records in the store: round trips, reading rules, unique ids and the
// program's queries.
#include "core/store.h"
#include "core/store_error.h"
#include "temp_store.h"

#include <QtTest>

namespace {

QDateTime at(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> temp;
    std::unique_ptr<Store> store;

    void insertRaw(const char *sql)
    {
        store->db().write([&] { store->db().exec(sql); });
    }

private slots:
    void init()
    {
        temp = std::make_unique<TempStore>();
        store = std::make_unique<Store>(temp->path());
    }
    void cleanup()
    {
        store.reset();
        temp.reset();
    }

    void recordsRoundTrip()
    {
        Reminder reminder;
        reminder.title = QStringLiteral("Stretch 🧘");
        reminder.time = at("2026-03-01T08:30:00.250");
        reminder.recurrence = RecurrenceType::everyNHours;
        reminder.intervalHours = 3;
        reminder.isBirthday = true;
        reminder.lastTriggeredAt = at("1969-12-31T23:59:59.999"); // before the epoch
        store->putReminder(reminder);
        QVERIFY(reminder.id != autoIncrementId);
        QCOMPARE(store->reminders(), QList<Reminder>{reminder});

        QuickAccessShortcut shortcut;
        shortcut.id = QStringLiteral("1765000000000");
        shortcut.label = QStringLiteral("Notes");
        shortcut.iconName = QStringLiteral("folder");
        shortcut.tripleTapTargetPath = QStringLiteral("/home/u/my notes;rm -rf ~'\"");
        store->putShortcut(shortcut);
        QCOMPARE(store->labelledShortcuts(), QList<QuickAccessShortcut>{shortcut});

        ChatMessage message;
        message.id = QStringLiteral("42");
        message.sender = QStringLiteral("pet");
        message.text = QStringLiteral("Hi! 😺\nLine two");
        message.attachedImagePath = QStringLiteral("/tmp/capture_1.png");
        store->putChatMessage(message);
        QCOMPARE(store->chatMessages(), QList<ChatMessage>{message});

        // A second put with the assigned id updates in place.
        reminder.isPaused = true;
        reminder.lastTriggeredAt.reset();
        store->putReminder(reminder);
        QCOMPARE(store->reminders(), QList<Reminder>{reminder});
        shortcut.label = QStringLiteral("Renamed");
        store->putShortcut(shortcut);
        QCOMPARE(store->labelledShortcuts(), QList<QuickAccessShortcut>{shortcut});
    }

    void recurrenceByteReading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<RecurrenceType>("expected");
        QTest::newRow("0") << QStringLiteral("0") << RecurrenceType::once;
        QTest::newRow("1") << QStringLiteral("1") << RecurrenceType::everyNHours;
        QTest::newRow("4") << QStringLiteral("4") << RecurrenceType::yearlyBirthday;
        QTest::newRow("7") << QStringLiteral("7") << RecurrenceType::once;
        QTest::newRow("-1") << QStringLiteral("-1") << RecurrenceType::once;
        QTest::newRow("255") << QStringLiteral("255") << RecurrenceType::once;
        QTest::newRow("missing") << QStringLiteral("NULL") << RecurrenceType::once;
    }

    void recurrenceByteReading()
    {
        QFETCH(QString, stored);
        QFETCH(RecurrenceType, expected);
        insertRaw(QStringLiteral("INSERT INTO reminders (title, recurrence) VALUES ('x', %1)").arg(stored).toUtf8());
        QCOMPARE(store->reminders().value(0).recurrence, expected);
    }

    void recurrenceText()
    {
        QCOMPARE(::recurrenceText(RecurrenceType::yearlyBirthday), QStringLiteral("RecurrenceType.yearlyBirthday"));
        QCOMPARE(::recurrenceText(RecurrenceType::everyNHours), QStringLiteral("RecurrenceType.everyNHours"));
    }

    void missingValuesReadByTheRules()
    {
        insertRaw("INSERT INTO reminders (id) VALUES (5)");
        insertRaw("INSERT INTO quickAccessShortcuts (storeId, label) VALUES (6, 'L')");
        insertRaw("INSERT INTO chatMessages (storeId) VALUES (8)");

        const Reminder r = store->reminders().value(0);
        QCOMPARE(r.id, 5);
        QCOMPARE(r.title, QString());
        QVERIFY(!r.time.isValid());
        QVERIFY(!r.intervalHours && !r.lastTriggeredAt);
        QVERIFY(!r.isPaused && !r.isBirthday);

        const QuickAccessShortcut s = store->labelledShortcuts().value(0);
        QCOMPARE(s.storeId, 6);
        QCOMPARE(s.iconName, QString()); // not "star"
        QVERIFY(!s.doubleTapTargetPath && !s.tripleTapTargetPath);

        const ChatMessage m = store->chatMessages().value(0);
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
                store->putChatMessage(m);
            } else {
                QuickAccessShortcut s;
                s.id = id;
                s.label = text;
                store->putShortcut(s);
            }
        };
        auto texts = [&] {
            QStringList out;
            if (chat)
                for (const auto &m : store->chatMessages())
                    out << m.text;
            else
                for (const auto &s : store->labelledShortcuts())
                    out << s.label;
            return out;
        };
        put(QStringLiteral("abc"), QStringLiteral("first"));
        try {
            put(QStringLiteral("abc"), QStringLiteral("second"));
            QFAIL("a duplicate id was written");
        } catch (const StoreError &error) {
            QVERIFY(error.isDuplicateId());
        }
        QCOMPARE(texts(), QStringList{QStringLiteral("first")});
        put(QStringLiteral("ABC"), QStringLiteral("third"));
        QCOMPARE(texts(), (QStringList{QStringLiteral("first"), QStringLiteral("third")}));
    }

    void freeClockIdSkipsTakenNumbers()
    {
        QCOMPARE(store->freeClockId(ChatMessage::table, 1000), QStringLiteral("1000"));
        for (const char *id : {"1000", "1001"}) {
            ChatMessage m;
            m.id = QString::fromLatin1(id);
            store->putChatMessage(m);
        }
        QCOMPARE(store->freeClockId(ChatMessage::table, 1000), QStringLiteral("1002"));
        QCOMPARE(store->freeClockId(QuickAccessShortcut::table, 1000), QStringLiteral("1000"));
    }

    void dueRemindersAreUnpausedAndStrictlyBefore()
    {
        const QDateTime now = at("2026-06-01T12:00:00.000");
        struct Row { const char *title; QDateTime time; bool paused; };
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
            store->putReminder(r);
        }
        insertRaw("INSERT INTO reminders (title, time) VALUES ('never stored a pause flag', 0)");

        QStringList due;
        for (const Reminder &r : store->remindersDueBefore(now))
            due << r.title;
        QCOMPARE(due, (QStringList{QStringLiteral("earlier"), QStringLiteral("never stored a pause flag")}));
    }

    void shortcutsWithoutLabelAreLeftOutInStoreOrder()
    {
        for (const char *label : {"b", "", "a"}) {
            QuickAccessShortcut s;
            s.id = QString::fromLatin1(label) + QStringLiteral("-id");
            s.label = QString::fromLatin1(label);
            store->putShortcut(s);
        }
        const auto shortcuts = store->labelledShortcuts();
        QCOMPARE(shortcuts.size(), 2);
        QCOMPARE(shortcuts[0].label, QStringLiteral("b"));
        QCOMPARE(shortcuts[1].label, QStringLiteral("a"));

        store->deleteShortcut(shortcuts[0].storeId);
        QCOMPARE(store->labelledShortcuts().size(), 1);
    }

    void chatIsSortedByTimeAndClears()
    {
        const QDateTime base = at("2026-01-01T00:00:00.000");
        for (int offset : {30, 10, 20}) {
            ChatMessage m;
            m.id = QString::number(offset);
            m.timestamp = base.addSecs(offset);
            store->putChatMessage(m);
        }
        QStringList ids;
        for (const auto &m : store->chatMessages())
            ids << m.id;
        QCOMPARE(ids, (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}));
        store->clearChatMessages();
        QVERIFY(store->chatMessages().isEmpty());
    }

    void deleteReminderById()
    {
        Reminder keep, drop;
        store->putReminder(keep);
        store->putReminder(drop);
        store->deleteReminder(drop.id);
        QCOMPARE(store->reminders(), QList<Reminder>{keep});
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
