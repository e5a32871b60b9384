// What the model's call of propose_reminder proposes, read from its arguments
// against the clock, how the card and the pet put it, and the current time the
// model is told with each request, for any clock and zone.
#include "ai_now.h"
#include "reminder_proposal.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using Status = ReminderProposal::Status;
using Repeat = ReminderProposal::Repeat;

// Registers ReminderProposal with Qt's meta-type system, so that addColumn<ReminderProposal> and
// QFETCH can carry whole proposals as row data.
Q_DECLARE_METATYPE(ReminderProposal)

namespace {

// Local time, as the model is asked to give it.
QDateTime local(int month, int day, int hour, int minute)
{
    // No zone is given, so the value is in the machine's local time. For example, local(12, 18,
    // 14, 20) is 14:20 on 18 December 2026 on that clock. For the same reason, the UTC row below
    // converts its expected value with toLocalTime rather than writing a wall time.
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

// The fixed moment every read and summary is judged against: 14:05 local on 18 December 2026. A
// time at 14:05 reads as Ready and 14:04 as Past. In summaries, "today" is this date and
// "tomorrow" the 19th.
const QDateTime now = local(12, 18, 14, 5);

// The fields are filled in order: status, title, when, repeat, interval hours. The interval stays
// nullopt unless a row passes it, which only the every_n_hours rows do.
ReminderProposal proposal(Status status, const QString &title, const QDateTime &when,
                          Repeat repeat = Repeat::Once, std::optional<qint64> hours = std::nullopt)
{
    return {status, title, when, repeat, hours};
}

// A default-built proposal. reading() compares only the status when the expected status is
// Unreadable, so these rows depend on a default proposal carrying that status. inWords expects an
// empty summary from it.
ReminderProposal unreadable()
{
    return {};
}

} // namespace

class TestReminderProposal : public QObject
{
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<ReminderProposal>("read"); // only its status when unreadable

        const QDateTime at1420 = local(12, 18, 14, 20);
        // The baseline: all three keys are present and well formed, 14:20 is after now, so the
        // status is Ready with a once repeat.
        QTest::newRow("valid") << uR"({"title":"Stretch","when":"2026-12-18T14:20","repeat":"once"})"_s
                               << proposal(Status::Ready, u"Stretch"_s, at1420);
        // Inner whitespace and the line break in the title collapse to single spaces and the ends
        // are trimmed, so "  Take\n pills " becomes "Take pills". The seconds are dropped, so
        // 14:20:59 compares equal to 14:20. The unknown "extra" key is ignored.
        QTest::newRow("seconds, spaces and lines tidied")
            << uR"({"title":"  Take\n pills ","when":" 2026-12-18T14:20:59 ","repeat":"daily","extra":1})"_s
            << proposal(Status::Ready, u"Take pills"_s, at1420, Repeat::Daily);
        QTest::newRow("no repeat means once") << uR"({"title":"Stretch","when":"2026-12-18T14:20"})"_s
                                              << proposal(Status::Ready, u"Stretch"_s, at1420);
        // A trailing Z is honoured rather than taken as local time. 15:20 UTC is turned into the
        // local wall time, so the expected value follows the zone the test runs in.
        QTest::newRow("an offset given anyway")
            << uR"({"title":"Call","when":"2026-12-19T15:20:00Z","repeat":"weekly"})"_s
            << proposal(Status::Ready, u"Call"_s,
                        QDateTime(QDate(2026, 12, 19), QTime(15, 20), QTimeZone::utc()).toLocalTime(),
                        Repeat::Weekly);
        QTest::newRow("a birthday")
            << uR"({"title":"Mum","when":"2027-03-05T09:00","repeat":"yearly_birthday"})"_s
            << proposal(Status::Ready, u"Mum"_s, QDateTime(QDate(2027, 3, 5), QTime(9, 0)),
                        Repeat::YearlyBirthday);
        // A time equal to now still counts as Ready: only a moment strictly before now is Past.
        QTest::newRow("this very minute") << uR"({"title":"Now","when":"2026-12-18T14:05","repeat":"once"})"_s
                                          << proposal(Status::Ready, u"Now"_s, now);

        // One minute before now gives Past, not Unreadable. The title and time are still read and
        // carried, so a caller can show what was meant.
        QTest::newRow("past") << uR"({"title":"Stretch","when":"2026-12-18T14:04","repeat":"once"})"_s
                              << proposal(Status::Past, u"Stretch"_s, local(12, 18, 14, 4));
        // A repeat does not save a first time that has gone by: a daily reminder starting a year
        // back is still Past.
        QTest::newRow("past, repeating")
            << uR"({"title":"Tea","when":"2025-12-18T16:00","repeat":"daily"})"_s
            << proposal(Status::Past, u"Tea"_s, QDateTime(QDate(2025, 12, 18), QTime(16, 0)), Repeat::Daily);

        QTest::newRow("bad date: words")
            << uR"({"title":"Tea","when":"tomorrow at 9","repeat":"once"})"_s << unreadable();
        // February has no 30th: the date is refused outright rather than moved to another day.
        QTest::newRow("bad date: no such day")
            << uR"({"title":"Tea","when":"2026-02-30T09:00"})"_s << unreadable();
        // A date alone is refused: the time of day is required.
        QTest::newRow("bad date: a day without a time")
            << uR"({"title":"Tea","when":"2026-12-19"})"_s << unreadable();
        // Only a text timestamp is read. A number, even one that could be read as epoch seconds,
        // makes the proposal Unreadable.
        QTest::newRow("bad date: a number") << uR"({"title":"Tea","when":1766052000})"_s << unreadable();
        QTest::newRow("bad date: none") << uR"({"title":"Tea","repeat":"once"})"_s << unreadable();
        QTest::newRow("unknown repeat")
            << uR"({"title":"Rent","when":"2027-01-01T09:00","repeat":"monthly"})"_s << unreadable();
        // Repeat names are matched case-sensitively: "daily" is accepted, "Daily" is not.
        QTest::newRow("repeat in other letters")
            << uR"({"title":"Tea","when":"2027-01-01T09:00","repeat":"Daily"})"_s << unreadable();
        QTest::newRow("missing title") << uR"({"when":"2026-12-18T14:20","repeat":"once"})"_s << unreadable();
        // A title that is only whitespace is as good as missing once it is trimmed.
        QTest::newRow("blank title") << uR"({"title":" \n ","when":"2026-12-18T14:20"})"_s << unreadable();
        QTest::newRow("title not text")
            << uR"({"title":["Tea"],"when":"2026-12-18T14:20"})"_s << unreadable();
        // The arguments must be a JSON object. A top-level array is refused even though it holds a
        // string.
        QTest::newRow("not an object") << u"[\"Stretch\"]"_s << unreadable();
        QTest::newRow("not JSON") << u"{\"title\":\"Stretch\","_s << unreadable();
        QTest::newRow("nothing") << u"{}"_s << unreadable();

        // A shared prefix without its closing brace. Each row below appends its own interval_hours
        // and the "}".
        const QString hourly = uR"({"title":"Water","when":"2026-12-18T15:00","repeat":"every_n_hours")"_s;
        const QDateTime at15 = local(12, 18, 15, 0);
        QTest::newRow("interval hours") << hourly + u",\"interval_hours\":3}"_s
                                        << proposal(Status::Ready, u"Water"_s, at15, Repeat::EveryNHours, 3);
        // The interval may arrive as text. Surrounding spaces are trimmed and " 4 " reads as 4.
        QTest::newRow("interval hours as text")
            << hourly + u",\"interval_hours\":\" 4 \"}"_s
            << proposal(Status::Ready, u"Water"_s, at15, Repeat::EveryNHours, 4);
        // A whole number written with a decimal point is accepted; 2.5 below is refused, so the
        // number must have no fractional part.
        QTest::newRow("interval hours written 2.0")
            << hourly + u",\"interval_hours\":2.0}"_s
            << proposal(Status::Ready, u"Water"_s, at15, Repeat::EveryNHours, 2);
        QTest::newRow("interval hours missing") << hourly + u"}"_s << unreadable();
        // A zero interval is refused, as it would never move the reminder forward.
        QTest::newRow("interval hours zero") << hourly + u",\"interval_hours\":0}"_s << unreadable();
        QTest::newRow("interval hours a fraction") << hourly + u",\"interval_hours\":2.5}"_s << unreadable();
        QTest::newRow("interval hours in words")
            << hourly + u",\"interval_hours\":\"two\"}"_s << unreadable();
        // interval_hours only counts for every_n_hours. Here the repeat is daily, so the 3 is
        // dropped and the expected proposal has no hours.
        QTest::newRow("interval hours of another repeat left out")
            << uR"({"title":"Water","when":"2026-12-18T15:00","repeat":"daily","interval_hours":3})"_s
            << proposal(Status::Ready, u"Water"_s, at15, Repeat::Daily);
    }
    void reading()
    {
        QFETCH(QString, arguments);
        QFETCH(ReminderProposal, read);
        const ReminderProposal proposal = ReminderProposal::read(arguments, now);
        // For refused arguments only the status is checked; the other fields of an Unreadable
        // result are not part of what is tested.
        if (read.status == Status::Unreadable)
            QCOMPARE(proposal.status, Status::Unreadable);
        else
            QCOMPARE(proposal, read);
    }

    void inWords_data()
    {
        QTest::addColumn<ReminderProposal>("proposal");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("added");
        // The summary names the day against now and writes hours without a leading zero. The added
        // note drops the repeat part.
        QTest::newRow("today, once") << proposal(Status::Ready, u"Stretch"_s, local(12, 18, 14, 20))
                                     << u"Stretch — today 14:20, once"_s
                                     << u"*wags tail* Added: Stretch, today 14:20."_s;
        QTest::newRow("tomorrow, daily")
            << proposal(Status::Ready, u"Water"_s, local(12, 19, 9, 5), Repeat::Daily)
            << u"Water — tomorrow 9:05, daily"_s << u"*wags tail* Added: Water, tomorrow 9:05."_s;
        // The date is more than a day away, so it is written day/month/year, as in 5/3/2027. The
        // literal "%1" in the title comes through unchanged in both texts.
        QTest::newRow("a later day, every 3 hours")
            << proposal(Status::Ready, u"Pills %1"_s, QDateTime(QDate(2027, 3, 5), QTime(8, 0)),
                        Repeat::EveryNHours, 3)
            << u"Pills %1 — 5/3/2027 8:00, every 3 hour(s)"_s
            << u"*wags tail* Added: Pills %1, 5/3/2027 8:00."_s;
        // A Past status does not change the wording: an earlier time on now's day still reads
        // "today".
        QTest::newRow("earlier today, weekly")
            << proposal(Status::Past, u"Bins"_s, local(12, 18, 7, 0), Repeat::Weekly)
            << u"Bins — today 7:00, weekly"_s << u"*wags tail* Added: Bins, today 7:00."_s;
        // The 24th is six days after now, beyond "tomorrow", so the full date is shown. Midnight
        // reads as 0:00.
        QTest::newRow("a birthday") << proposal(Status::Ready, u"Mum"_s, local(12, 24, 0, 0),
                                                Repeat::YearlyBirthday)
                                    << u"Mum — 24/12/2026 0:00, yearly (birthday)"_s
                                    << u"*wags tail* Added: Mum, 24/12/2026 0:00."_s;
        // An unreadable proposal summarises to an empty string. The empty added text makes inWords
        // skip the addedNote check.
        QTest::newRow("unreadable") << unreadable() << QString() << QString();
    }
    void inWords()
    {
        QFETCH(ReminderProposal, proposal);
        QFETCH(QString, summary);
        QFETCH(QString, added);
        QCOMPARE(proposal.summary(now), summary);
        if (!added.isEmpty())
            QCOMPARE(ReminderProposal::addedNote(proposal.title, proposal.when, now), added);
    }

    // Each row gives a UTC instant and an IANA zone id. The expected text is the zone's wall time
    // to the minute, the English weekday, the zone id and its UTC offset at that instant.
    void theTimeTheModelIsTold_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        const auto utc = [](int year, int month, int day, int hour, int minute) {
            return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
        };
        // In December Berlin is at UTC+1, so 13:05 UTC reads 14:05, the same wall time as the now
        // used above.
        QTest::newRow("winter in Berlin") << utc(2026, 12, 18, 13, 5) << QByteArray("Europe/Berlin")
                                          << u"Now: 2026-12-18T14:05, Friday (Europe/Berlin, UTC+01:00)"_s;
        // Summer time in Berlin is UTC+2, so 12:00 UTC reads 14:00. The offset shown follows the
        // instant, not a fixed zone offset.
        QTest::newRow("summer in Berlin") << utc(2026, 7, 1, 12, 0) << QByteArray("Europe/Berlin")
                                          << u"Now: 2026-07-01T14:00, Wednesday (Europe/Berlin, UTC+02:00)"_s;
        // At UTC-03:30, 02:00 UTC on the 18th is 22:30 on the 17th, so both the date and the
        // weekday step back to Thursday.
        QTest::newRow("half an hour behind, the day before")
            << utc(2026, 12, 18, 2, 0) << QByteArray("America/St_Johns")
            << u"Now: 2026-12-17T22:30, Thursday (America/St_Johns, UTC-03:30)"_s;
        // At UTC+05:30, 20:00 UTC on Friday the 18th is 01:30 on Saturday the 19th.
        QTest::newRow("half an hour ahead") << utc(2026, 12, 18, 20, 0) << QByteArray("Asia/Kolkata")
                                            << u"Now: 2026-12-19T01:30, Saturday (Asia/Kolkata, UTC+05:30)"_s;
        // A zero offset is written as UTC+00:00, the same shape as every other offset.
        QTest::newRow("UTC") << utc(2026, 12, 18, 0, 0) << QByteArray("UTC")
                             << u"Now: 2026-12-18T00:00, Friday (UTC, UTC+00:00)"_s;
    }
    void theTimeTheModelIsTold()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QCOMPARE(AiNow::text(instant, QTimeZone(zone)), text);
        // Whatever the user's language: the model reads the same words.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(AiNow::text(instant, QTimeZone(zone)), text);
        // Puts the default locale back to C, so the next data row's first comparison runs under C
        // again.
        QLocale::setDefault(QLocale::c());
    }
};

// Runs the tests under a core application without a GUI, which is enough for these static calls.
QTEST_GUILESS_MAIN(TestReminderProposal)
#include "tst_reminder_proposal.moc"
