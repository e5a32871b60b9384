// "Remind me…" said to the pet in the real program, driven through the
// accessibility bus like a user, against the stand-ins for Gemini and for an
// OpenAI-compatible server: the model's proposal shows as a card that stores
// nothing by itself, Add stores exactly the proposed reminder and the pet says
// so, Edit opens the New Reminder dialog filled in, a passed time cannot be
// added, decisions outlive a restart, and a server that refuses the tool is
// asked again without it.
#include "chat_driver.h"
#include "chat_store.h"
#include "fake_gemini_server.h"
#include "fake_openai_server.h"
#include "reminder_store.h"
#include "storage.h"

#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;
using AtSpi::click;

namespace {

// A moment of another day, in local time, as the model writes it.
QDateTime dayAt(int daysFromToday, int hour, int minute)
{
    return QDateTime(QDate::currentDate().addDays(daysFromToday), QTime(hour, minute));
}

QJsonObject reminderArgs(const QString &title, const QDateTime &when, const QString &repeat)
{
    return {{u"title"_s, title}, {u"when"_s, when.toString(u"yyyy-MM-ddTHH:mm"_s)}, {u"repeat"_s, repeat}};
}

FakeGeminiServer::Reply proposing(const QJsonObject &args, const QString &text = {})
{
    return {200,
            "OK",
            "text/event-stream",
            false,
            {FakeGeminiServer::send(FakeGeminiServer::functionCallEvent(u"propose_reminder"_s, args, text))}};
}

QList<Reminder> storedReminders(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    return ReminderStore(store.db()).all();
}

QList<ChatMessage> storedMessages(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    return ChatStore(store.db()).all();
}

// The reminder the page's own dialog would store for these values.
Reminder expected(const QString &title, const QDateTime &when, RecurrenceType recurrence,
                  std::optional<qint64> hours = std::nullopt)
{
    Reminder reminder;
    reminder.id = 1;
    reminder.title = title;
    reminder.time = when.toUTC();
    reminder.recurrence = recurrence;
    reminder.intervalHours = hours;
    return reminder;
}

using ChatDriver::ask;

bool shows(const QString &role, const QString &name)
{
    return !AtSpi::control(role, name).isNull();
}

bool absent(const QString &role, const QString &name)
{
    return AtSpi::control(role, name, 1).isNull();
}

} // namespace

class TestProposedReminders : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        ChatDriver::presetKeyring();
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void aProposalIsAddedFromItsCardAndAPassedOneCannotBe()
    {
        const QDateTime tomorrow10 = dayAt(1, 10, 0);
        const QDateTime yesterday10 = dayAt(-1, 10, 0);
        FakeGeminiServer gemini;
        gemini.queueReply(proposing(reminderArgs(u"Stretch"_s, tomorrow10, u"once"_s), u"On it! 🐾"_s));
        gemini.queueReply(proposing(reminderArgs(u"Old stretch"_s, yesterday10, u"once"_s)));

        PawletProcess first;
        ChatDriver::startAndOpenChat(first, gemini.baseUrl());
        ask(u"Remind me to stretch tomorrow at 10"_s);
        QVERIFY(shows(u"label"_s, u"⏰ Stretch — tomorrow 10:00, once"_s));
        QVERIFY(shows(u"label"_s, u"On it! 🐾"_s));
        const QJsonDocument body = QJsonDocument::fromJson(gemini.requests().first().body);
        QCOMPARE(body[u"tools"_s][0][u"functionDeclarations"_s][0][u"name"_s].toString(),
                 u"propose_reminder"_s);
        QVERIFY(body[u"systemInstruction"_s][u"parts"_s][0][u"text"_s].toString().startsWith(u"Now: "_s));
        // A proposal stores nothing by itself.
        QVERIFY(storedReminders(first).isEmpty());

        click(u"push button"_s, u"Add reminder: Stretch"_s);
        QVERIFY(shows(u"label"_s, u"Added ✓"_s));
        QVERIFY(absent(u"push button"_s, u"Add reminder: Stretch"_s));
        QCOMPARE(storedReminders(first),
                 QList<Reminder>{expected(u"Stretch"_s, tomorrow10, RecurrenceType::Once)});
        QTRY_COMPARE(storedMessages(first).constLast().text,
                     u"*wags tail* Added: Stretch, tomorrow 10:00."_s);

        ask(u"And one for yesterday"_s);
        const QDate day = yesterday10.date();
        QVERIFY(
            shows(u"label"_s,
                  u"⏰ Old stretch — %1/%2/%3 10:00, once"_s.arg(day.day()).arg(day.month()).arg(day.year())));
        QVERIFY(shows(u"label"_s, u"This time has already passed"_s));
        QVERIFY(shows(u"push button"_s, u"Edit reminder: Old stretch"_s));
        QVERIFY(absent(u"push button"_s, u"Add reminder: Old stretch"_s));
        QCOMPARE(storedReminders(first).size(), 1);
        first.kill();

        // The decisions outlive a restart: the added card has no buttons left.
        PawletProcess second;
        second.setHome(first.home());
        ChatDriver::startAndOpenChat(second, gemini.baseUrl());
        QVERIFY(shows(u"label"_s, u"⏰ Stretch — tomorrow 10:00, once"_s));
        QVERIFY(shows(u"label"_s, u"Added ✓"_s));
        QVERIFY(absent(u"push button"_s, u"Add reminder: Stretch"_s));
        QVERIFY(shows(u"push button"_s, u"Edit reminder: Old stretch"_s));
    }

    void editOpensTheNewReminderDialogFilledIn()
    {
        const QDateTime tomorrow830 = dayAt(1, 8, 30);
        FakeGeminiServer gemini;
        gemini.setReply(proposing(reminderArgs(u"Water the plants"_s, tomorrow830, u"daily"_s)));
        PawletProcess pawlet;
        ChatDriver::startAndOpenChat(pawlet, gemini.baseUrl());
        ask(u"Remind me to water the plants every morning at 8:30"_s);
        QVERIFY(shows(u"label"_s, u"⏰ Water the plants — tomorrow 8:30, daily"_s));

        click(u"push button"_s, u"Edit reminder: Water the plants"_s);
        QVERIFY(shows(u"heading"_s, u"New Reminder"_s));
        QVERIFY(storedReminders(pawlet).isEmpty());
        // Saved as it opened: exactly the proposal.
        click(u"push button"_s, u"Save"_s);
        QVERIFY(absent(u"heading"_s, u"New Reminder"_s));
        QCOMPARE(storedReminders(pawlet),
                 QList<Reminder>{expected(u"Water the plants"_s, tomorrow830, RecurrenceType::Daily)});
        QVERIFY(shows(u"label"_s, u"Added ✓"_s));
        QTRY_COMPARE(storedMessages(pawlet).constLast().text,
                     u"*wags tail* Added: Water the plants, tomorrow 8:30."_s);
    }

    // The arguments arrive in fragments, the body cut through one of them; then
    // the model is swapped for one the server refuses the tool for.
    void anOpenAiCompatibleServersProposalAndItsRefusalOfTheTool()
    {
        using S = FakeOpenAiServer;
        const QDateTime tomorrow11 = dayAt(1, 11, 0);
        QJsonObject args = reminderArgs(u"Drink water"_s, tomorrow11, u"every_n_hours"_s);
        args.insert(u"interval_hours"_s, 2);
        const QString arguments = QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
        QByteArray body = S::roleChunk() + S::contentChunk(u"Sure!"_s) +
                          S::toolCallChunk(0, u"call_0"_s, u"propose_reminder"_s, arguments.left(12));
        for (qsizetype at = 12; at < arguments.size(); at += 12)
            body += S::toolCallChunk(0, QString(), QString(), arguments.mid(at, 12));
        body += S::finishChunk(u"tool_calls"_s) + S::done();
        S server;
        server.queueReply({200, "OK", "text/event-stream", false, S::split(body, {body.size() / 2})});

        FakeGeminiServer gemini;
        PawletProcess pawlet;
        ChatDriver::chooseServer(pawlet, server.baseUrl(), u"llama3.2:3b"_s);
        ChatDriver::startAndOpenChat(pawlet, gemini.baseUrl());
        ask(u"Remind me to drink water every two hours from 11 tomorrow"_s);
        QVERIFY(shows(u"label"_s, u"⏰ Drink water — tomorrow 11:00, every 2 hour(s)"_s));
        click(u"push button"_s, u"Add reminder: Drink water"_s);
        QVERIFY(shows(u"label"_s, u"Added ✓"_s));
        QCOMPARE(storedReminders(pawlet),
                 QList<Reminder>{expected(u"Drink water"_s, tomorrow11, RecurrenceType::EveryNHours, 2)});

        server.refuseTools(400, u"registry.ollama.ai/library/llama3.2:3b does not support tools"_s);
        ask(u"Hello?"_s);
        QVERIFY(shows(u"label"_s, u"Hi! I'm right here."_s));
        const QList<S::Request> asked = server.requests();
        QCOMPARE(asked.size(), 3);
        QVERIFY(asked[1].body.contains(R"("tools":)"));
        QVERIFY(!asked[2].body.contains(R"("tools":)"));
        QVERIFY(gemini.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProposedReminders)
#include "tst_proposed_reminders.moc"
