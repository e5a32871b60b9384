// A reminder proposed in the chat becomes the reminders' own: the one Add
// stores, and the New Reminder dialog filled with it, which saves the same
// reminder when the user changes nothing.
#include "chat_reminders.h"
#include "reminder_draft.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using Repeat = ReminderProposal::Repeat;

namespace {

// A local wall-clock time; the reminder must hold this same instant, but in UTC.
const QDateTime when(QDate(2026, 12, 19), QTime(9, 30));

} // namespace

class TestChatReminders : public QObject
{
    Q_OBJECT

private slots:
    // Each Repeat maps to the RecurrenceType of the same name. Only the "every 3 hours" row
    // carries hours, and only the birthday row sets isBirthday.
    void aProposalIsStoredAndEditedAsProposed_data()
    {
        QTest::addColumn<int>("repeat");
        // Empty for every repeat except EveryNHours, where the proposal's 3 is expected to reach
        // intervalHours unchanged.
        QTest::addColumn<std::optional<qint64>>("hours");
        QTest::addColumn<int>("recurrence");
        QTest::addColumn<bool>("birthday");
        QTest::newRow("once") << int(Repeat::Once) << std::optional<qint64>() << int(RecurrenceType::Once)
                              << false;
        QTest::newRow("every 3 hours") << int(Repeat::EveryNHours) << std::optional<qint64>(3)
                                       << int(RecurrenceType::EveryNHours) << false;
        QTest::newRow("daily") << int(Repeat::Daily) << std::optional<qint64>() << int(RecurrenceType::Daily)
                               << false;
        QTest::newRow("weekly") << int(Repeat::Weekly) << std::optional<qint64>()
                                << int(RecurrenceType::Weekly) << false;
        QTest::newRow("a birthday") << int(Repeat::YearlyBirthday) << std::optional<qint64>()
                                    << int(RecurrenceType::YearlyBirthday) << true;
    }
    void aProposalIsStoredAndEditedAsProposed()
    {
        QFETCH(int, repeat);
        QFETCH(std::optional<qint64>, hours);
        QFETCH(int, recurrence);
        QFETCH(bool, birthday);
        const ReminderProposal proposal{ReminderProposal::Status::Ready, u"Water the plants"_s, when,
                                        Repeat(repeat), hours};
        const Reminder reminder = ChatReminders::reminderOf(proposal);
        QCOMPARE(reminder.title, u"Water the plants"_s);
        // QDateTime equality compares instants, so this passes although the next line requires the
        // spec to have become UTC.
        QCOMPARE(reminder.time, when);
        QCOMPARE(reminder.time.timeSpec(), Qt::UTC);
        QCOMPARE(int(reminder.recurrence), recurrence);
        QCOMPARE(reminder.intervalHours, hours);
        QCOMPARE(reminder.isBirthday, birthday);
        QVERIFY(!reminder.isPaused);

        ReminderDraft draft;
        // The clock is fixed to the day before `when`, so anything the draft derives from "now" is
        // the same on every run.
        draft.setClock([] { return QDateTime(QDate(2026, 12, 18), QTime(14, 5)); });
        draft.fill(reminder);
        QCOMPARE(draft.title(), u"Water the plants"_s);
        QCOMPARE(draft.chosen(), when);
        // Only the EveryNHours row should show the hours field.
        QCOMPARE(draft.hoursFieldShown(), hours.has_value());
        // Passes only if toReminder returns a value and every field equals the reminder the draft
        // was filled from.
        QCOMPARE(draft.toReminder(), std::optional(reminder));
    }
};

// Runs under a QCoreApplication, since the tests need no widgets.
QTEST_GUILESS_MAIN(TestChatReminders)
#include "tst_chat_reminders.moc"
