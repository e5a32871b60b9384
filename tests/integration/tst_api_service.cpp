// The Gemini chat client against a local server speaking the service's wire
// format, with the key in the test session's real keyring.
#include "ai_connection_test.h"
#include "ai_error_text.h"
#include "ai_test_helpers.h"
#include "sse_parser.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

using namespace Qt::StringLiterals;
using History = QList<AiHistoryEntry>;

namespace {

// moc cannot skip raw string literals with unbalanced braces, hence the escapes.
QByteArray textPart(const QByteArray &jsonText)
{
    // Wraps text that is already JSON-escaped as one part, so textPart("Hi") gives {"text":"Hi"};
    // callers escape themselves, as the escaping row shows.
    return "{\"text\":\"" + jsonText + "\"}";
}

// Builds one turn from a role and a comma-joined list of parts, which lets a text part and an
// image part share a turn.
QByteArray turn(const QByteArray &role, const QByteArray &parts)
{
    return "{\"role\":\"" + role + "\",\"parts\":[" + parts + "]}";
}

// The moment and zone every request of these tests is told it is.
AiStreamOptions fixedClock(AiStreamOptions options = {})
{
    // A fixed instant keeps the request body byte-stable: 13:05 UTC in Berlin's winter offset of
    // UTC+01:00 is the 14:05 local time that toolsAddition expects.
    options.now = QDateTime(QDate(2026, 12, 18), QTime(13, 5), QTimeZone::utc());
    options.zone = QTimeZone("Europe/Berlin");
    return options;
}

// What follows the contents since the model can propose reminders: the time it
// works them out from, then the tool, byte for byte.
const QByteArray toolsAddition =
    ",\"systemInstruction\":{\"parts\":[{\"text\":\"Now: 2026-12-18T14:05, Friday (Europe/Berlin, "
    "UTC+01:00)\"}]},\"tools\":[{\"functionDeclarations\":[{\"name\":\"propose_reminder\",\"description\":"
    "\"Proposes a reminder to the user, who adds it with one click in the chat. Call it every time the "
    "user asks to be reminded of something: nothing is stored until they accept.\",\"parameters\":{"
    "\"type\":\"object\",\"properties\":{\"title\":{\"type\":\"string\",\"description\":\"What to remind "
    "of, short, e.g. \\\"Stretch\\\".\"},\"when\":{\"type\":\"string\",\"description\":\"The first reminder "
    "as an ISO 8601 local date and time, YYYY-MM-DDTHH:MM, worked out from the user's words and the "
    "current local time you were given.\"},\"repeat\":{\"type\":\"string\",\"enum\":[\"once\","
    "\"every_n_hours\",\"daily\",\"weekly\",\"yearly_birthday\"],\"description\":\"How it repeats; "
    "yearly_birthday is every year on that day, for a birthday.\"},\"interval_hours\":{\"type\":"
    "\"integer\",\"description\":\"With every_n_hours: the hours between two reminders, 1 or more.\"}},"
    "\"required\":[\"title\",\"when\",\"repeat\"]}}]}]";

// The body as it was before the tool.
QByteArray contentsAlone(const QList<QByteArray> &turns)
{
    // Joins the turns with commas into the bare body, which is what a model refused tools is sent
    // again.
    return "{\"contents\":[" + turns.join(',') + "]}";
}

// The same with the tool's addition at its end.
QByteArray contents(const QList<QByteArray> &turns)
{
    // chopped(1) drops the closing brace of contentsAlone so the addition lands inside the same
    // top-level object, and the brace is then put back: {"contents":[A]} becomes {"contents":[A]
    // plus the addition plus }.
    return contentsAlone(turns).chopped(1) + toolsAddition + "}";
}

// The arguments a proposal event carries, reused by every proposal row.
const QJsonObject stretchArgs{
    {u"title"_s, u"Stretch"_s}, {u"when"_s, u"2026-12-18T14:20"_s}, {u"repeat"_s, u"once"_s}};
// QJsonDocument writes a QJsonObject's keys in sorted order and without spaces, so the expected
// piece lists repeat, title and when in that order after AiTest::proposalMark.
const QString stretchPiece =
    AiTest::proposalMark + u"{\"repeat\":\"once\",\"title\":\"Stretch\",\"when\":\"2026-12-18T14:20\"}"_s;

// Every expected body opens with this user turn, compared byte for byte, so any change to the
// wording must be made here too.
const QByteArray persona = turn(
    "user",
    textPart("You are a friendly, enthusiastic desktop AI pet companion. You are helpful, concise, and "
             "occasionally use pet-related expressions like *wags tail*, *purrs*, or *perks up*. Keep "
             "responses warm, short, and useful. You help with tasks, answer questions, set reminders, and "
             "analyze screenshots when shared."));
// Kept apart from the greeting turn because the empty-history image row appends an image part to
// this text.
const QByteArray greetingText =
    textPart("*wags tail* Hey there! I am your Pawlet AI companion, ready to help! "
             "What can I do for you today? 🐾");
const QByteArray greeting = turn("model", greetingText);

// Three events separated by an SSE comment line and CRLF endings, with a JSON-escaped quote and
// newline, an emoji and an accented letter, so reading must cope with escapes, comments and
// multibyte UTF-8.
const QByteArray recordedAnswer = FakeGeminiServer::event(u"*wags tail* Sure! "_s) + ": ping\r\n\r\n" +
                                  FakeGeminiServer::event(u"Line one\nLine \"two\" "_s) +
                                  FakeGeminiServer::event(u"🐾 é done."_s);
// The three event texts joined, which is what any correct reading of recordedAnswer must give,
// however it is cut.
const QString recordedText = u"*wags tail* Sure! Line one\nLine \"two\" 🐾 é done."_s;

QByteArray pngBytes()
{
    // The length 24 is passed explicitly so the embedded zero bytes are kept rather than ending
    // the string.
    return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR-not-really", 24);
}

} // namespace

// Each test starts from init() with a fresh fake server, the key stored, and the recorded answer
// as its reply.
class TestApiService : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeGeminiServer> m_server;

    // Every call goes through fixedClock, so bodies always match toolsAddition; the options
    // argument is still honoured for its other fields.
    QStringList chat(const History &history = {}, const QString &image = {}, AiStreamOptions options = {})
    {
        const auto collected = AiTest::collect(GeminiChat::streamChat(history, image, fixedClock(options)));
        // A failure is only logged; tests then see it as missing or wrong pieces in the returned
        // list.
        if (collected.failure)
            qWarning("the sequence failed: %s", qPrintable(*collected.failure));
        return collected.pieces;
    }

    // The fourth field is the one timeouts() sets from its silent column; false here means a
    // normal reply.
    void replyWith(QList<FakeGeminiServer::Step> steps, int status = 200, QByteArray reason = "OK")
    {
        m_server->setReply({status, reason, "text/event-stream", false, std::move(steps)});
    }

private slots:
    // REQUIRE_TEST_SERVICES runs first so a missing service stops the test before any server or
    // key is set up.
    void init()
    {
        REQUIRE_TEST_SERVICES();
        m_server = AiTest::serverWithKey();
        replyWith({FakeGeminiServer::send(recordedAnswer)});
    }

    // Dropping the server resets its request list and connection counters for the next test.
    void cleanup() { m_server.reset(); }

    void requestBody_data()
    {
        QTest::addColumn<History>("history");
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<QByteArray>("body");
        // The image part expected in a body: its MIME type and the base64 of the same bytes
        // written to the temporary file.
        const QByteArray image =
            "{\"inline_data\":{\"mime_type\":\"image/png\",\"data\":\"" + pngBytes().toBase64() + "\"}}";

        // Even with no history the body carries the persona and the greeting.
        QTest::newRow("empty history") << History{} << false << contents({persona, greeting});
        // Roles are matched case-sensitively: only exact "assistant" maps to model, so "pet" and
        // "Assistant" both become user turns.
        QTest::newRow("roles: only \"assistant\" is the model")
            << History{{u"user"_s, u"Hi"_s},
                       {u"assistant"_s, u"Hello!"_s},
                       {u"pet"_s, u"Woof"_s},
                       {u"Assistant"_s, u"x"_s}}
            << false
            << contents({persona, greeting, turn("user", textPart("Hi")), turn("model", textPart("Hello!")),
                         turn("user", textPart("Woof")), turn("user", textPart("x"))});
        // The service refuses a whole request for one empty part.
        QTest::newRow("entries without text left out")
            << History{{u"user"_s, u"Hi"_s},
                       {u"assistant"_s, u""_s},
                       {u"assistant"_s, u" \n\t"_s},
                       {u"user"_s, u"Again"_s}}
            << false
            << contents({persona, greeting, turn("user", textPart("Hi")), turn("user", textPart("Again"))});
        QTest::newRow("text escaped as JSON")
            << History{{u"user"_s, u"say \"hi\"\\ \n\t\r\b\f \u0001 / é 🐾 \u2028"_s}} << false
            << contents({persona, greeting,
                         turn("user", textPart("say \\\"hi\\\"\\\\ \\n\\t\\r\\b\\f \\u0001 / é 🐾 \u2028"))});
        // The image becomes a second part of the last turn, not a turn of its own.
        QTest::newRow("image joins the newest turn")
            << History{{u"assistant"_s, u"Hello!"_s}, {u"user"_s, u"What is this?"_s}} << true
            << contents({persona, greeting, turn("model", textPart("Hello!")),
                         turn("user", textPart("What is this?") + ',' + image)});
        // With no history the greeting is the newest turn, so the image is appended to the model's
        // greeting.
        QTest::newRow("image with an empty history joins the greeting")
            << History{} << true << contents({persona, turn("model", greetingText + ',' + image)});
    }

    void requestBody()
    {
        QFETCH(History, history);
        QFETCH(bool, withImage);
        QFETCH(QByteArray, body);
        // The screenshot is read from a real file path, so the bytes are written out and the file
        // closed, flushing them before streamChat opens it.
        QTemporaryFile png;
        QVERIFY(png.open());
        png.write(pngBytes());
        png.close();
        // Checking the answer too shows the request was accepted and read, not only sent.
        QCOMPARE(chat(history, withImage ? png.fileName() : QString()).join(QString()), recordedText);
        QCOMPARE(m_server->requests().size(), 1);
        // The body is compared byte for byte, so key order, separators and escaping all matter.
        QCOMPARE(m_server->requests().first().body, body);
    }

    // A model the service serves without tools (the Gemma ones) is asked once
    // more with the body of before the tool, and not offered it again.
    void aModelWithoutToolsIsAskedAgainWithoutThem_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("askedAgain");
        // The two refusal messages that mark a tool-less model lead to a retry; any other 400
        // message does not.
        QTest::newRow("no function calling")
            << u"gemma-3-27b-it"_s << u"Function calling is not enabled for models/gemma-3-27b-it"_s << true;
        QTest::newRow("no system instruction")
            << u"gemma-3-12b-it"_s << u"Developer instruction is not enabled for models/gemma-3-12b-it"_s
            << true;
        QTest::newRow("another refusal")
            << u"gemma-3-4b-it"_s << u"Request contains an invalid argument."_s << false;
    }
    void aModelWithoutToolsIsAskedAgainWithoutThem()
    {
        QFETCH(QString, model);
        QFETCH(QString, message);
        QFETCH(bool, askedAgain);
        // The server refuses requests that carry tools, answering with this message.
        m_server->refuseTools(message);
        // The model name is the fourth argument, so the tool-less memory applies to that model.
        const auto ask = [&] {
            return AiTest::collect(GeminiChat::streamChat({{u"user"_s, u"Hi"_s}}, {}, fixedClock(), model))
                .pieces;
        };
        // An unrecognised refusal is reported as unreachable after a single request.
        if (!askedAgain) {
            QCOMPARE(ask(), QStringList{AiErrorText::unreachable()});
            QCOMPARE(m_server->requests().size(), 1);
            return;
        }
        // First call: one request with tools, refused, then one without.
        QCOMPARE(ask().join(QString()), recordedText);
        QCOMPARE(m_server->requests().size(), 2);
        const QList<QByteArray> turns{persona, greeting, turn("user", textPart("Hi"))};
        QCOMPARE(m_server->requests()[0].body, contents(turns));
        QCOMPARE(m_server->requests()[1].body, contentsAlone(turns));
        // Second call goes straight to the bare body, so the refusal is remembered for that model.
        QCOMPARE(ask().join(QString()), recordedText);
        QCOMPARE(m_server->requests().size(), 3);
        QCOMPARE(m_server->requests()[2].body, contentsAlone(turns));
    }

    void keyTravelsInTheHeaderOnly()
    {
        chat({{u"user"_s, u"Hi"_s}});
        QCOMPARE(m_server->requests().size(), 1);
        const auto request = m_server->requests().first();
        // The path and query are fixed by the client: the default model name and alt=sse.
        QCOMPARE(request.requestLine,
                 QByteArray("POST /v1beta/models/gemini-2.5-flash:streamGenerateContent?alt=sse HTTP/1.1"));
        QCOMPARE(request.header("x-goog-api-key"), AiTest::apiKey.toUtf8());
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        // The key must travel only in x-goog-api-key, neither as a bearer header nor in the JSON
        // body.
        QVERIFY(!request.hasHeader("authorization"));
        QVERIFY(!request.body.contains(AiTest::apiKey.toUtf8()));
    }

    void baseUrlGivesSchemeHostAndPortOnly()
    {
        // The path and query given in the base URL are discarded; only scheme, host and port reach
        // the request line.
        qputenv("PAWLET_GEMINI_BASE_URL", (m_server->baseUrl() + u"/gateway/v9?alt=json"_s).toUtf8());
        QCOMPARE(chat().join(QString()), recordedText);
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().requestLine,
                 QByteArray("POST /v1beta/models/gemini-2.5-flash:streamGenerateContent?alt=sse HTTP/1.1"));
    }

    // A same-origin redirect is followed, but one to another origin ends the sequence as
    // unreachable.
    void redirectsStayWithinTheOrigin()
    {
        FakeGeminiServer elsewhere;
        elsewhere.setReply({200, "OK", "text/event-stream", false, {FakeGeminiServer::send(recordedAnswer)}});
        // Qt 6.4 now and then sends a POST that met a 307 once more on the same
        // kept-alive connection, where it would take the next scripted reply;
        // closing the connection after each redirect keeps the script in order.
        auto redirectTo = [](const QByteArray &location) {
            // The sixth field is the Location header of the redirect.
            FakeGeminiServer::Reply reply{307, "Temporary Redirect", "text/plain", false, {}, location};
            reply.closeAfter = true;
            return reply;
        };
        m_server->queueReply(redirectTo("/v1beta/moved?alt=sse"));
        m_server->queueReply(redirectTo(elsewhere.baseUrl().toUtf8() + "/x"));
        QCOMPARE(chat(), QStringList{AiErrorText::unreachable()});
        QCOMPARE(m_server->requests().size(), 2);
        // The second request proves the first, same-origin redirect was followed with its new
        // path.
        QCOMPARE(m_server->requests().last().requestLine, QByteArray("POST /v1beta/moved?alt=sse HTTP/1.1"));
        QVERIFY(elsewhere.requests().isEmpty()); // the key never left for another origin
    }

    void unusableBaseUrlSendsNothing_data()
    {
        // The server's host and port replace %1, so each row names a reachable authority in a
        // malformed URL.
        QTest::addColumn<QString>("baseUrl"); // %1: the server's host and port
        QTest::newRow("other scheme") << u"ftp://%1"_s;
        QTest::newRow("no scheme") << u"%1"_s;
        QTest::newRow("no host") << u"http://"_s;
        // The space makes the host part invalid even though scheme and authority are present.
        QTest::newRow("not an address") << u"http://%1 /"_s;
    }

    void unusableBaseUrlSendsNothing()
    {
        QFETCH(QString, baseUrl);
        const QString server = QUrl(m_server->baseUrl()).authority();
        // replace works on the fetched copy, so the row data itself stays unchanged.
        qputenv("PAWLET_GEMINI_BASE_URL", baseUrl.replace(u"%1"_s, server).toUtf8());
        QCOMPARE(chat(), QStringList{AiErrorText::unreachable()});
        // An unusable base URL must stop the sequence before any connection carries the key.
        QVERIFY(m_server->requests().isEmpty());
    }

    void pieces_data()
    {
        using S = FakeGeminiServer;
        QTest::addColumn<QList<S::Step>>("steps");
        QTest::addColumn<QStringList>("pieces");
        // When true the server is still holding the connection, so the client must close it
        // itself.
        QTest::addColumn<bool>("connectionLeftOpen"); // only "[DONE]" may end before the server does

        QTest::newRow("one chunk per event")
            << QList<S::Step>{S::send(S::event(u"Hello"_s)), S::send(S::event(u" there"_s))}
            << QStringList{u"Hello"_s, u" there"_s} << false;
        // [DONE] ends the answer even mid-chunk, so the event after it in the same chunk is never
        // read.
        QTest::newRow("[DONE] mid-chunk ends the answer, server still open")
            << QList<S::Step>{S::send(S::event(u"a"_s) + "data: [DONE]\r\n\r\n" + S::event(u"after"_s)),
                              S::pause()}
            << QStringList{u"a"_s} << true;
        // mid(6) strips the "data: " prefix, leaving "data:" without a space, which is skipped
        // like comment, event and id lines and the line that is not JSON; only y comes through.
        QTest::newRow("lines without \"data: \" are skipped")
            << QList<S::Step>{S::send("data:" + S::event(u"x"_s).mid(6) + ": c\nevent: e\nid: 1\n\n" +
                                      "data: {not json}\n" + S::event(u"y"_s))}
            << QStringList{u"y"_s} << false;
        // The emoji's four UTF-8 bytes must appear raw in the event for the split below to fall
        // inside it.
        const QByteArray emoji = S::event(u"🐾"_s);
        QVERIFY(emoji.contains("\xf0\x9f\x90\xbe"));
        // The cut falls after the first two of the emoji's four bytes, so the decoder must hold
        // partial characters across chunks.
        QTest::newRow("emoji split between two chunks")
            << S::split(emoji, {emoji.indexOf("\xf0\x9f") + 2}) << QStringList{u"🐾"_s} << false;
        // trimmed removes the trailing line feeds, so the final event is never terminated and is
        // dropped.
        QTest::newRow("last line without a line feed is lost")
            << QList<S::Step>{S::send(S::event(u"kept"_s) + S::event(u"lost"_s).trimmed())}
            << QStringList{u"kept"_s} << false;
        // Text parts of one event are joined into a single piece and empty parts add nothing:
        // "Hel", "" and "lo" give "Hello".
        QTest::newRow("every part of an event, one piece per event")
            << QList<S::Step>{S::send(S::candidateEvent({u"Hel"_s, u""_s, u"lo"_s})),
                              S::send(S::candidateEvent({u" the"_s, u"re"_s}, u"STOP"_s))}
            << QStringList{u"Hello"_s, u" there"_s} << false;
        QTest::newRow("text before a SAFETY stop stands alone")
            << QList<S::Step>{S::send(S::event(u"Well, "_s) + S::candidateEvent({}, u"SAFETY"_s))}
            << QStringList{u"Well, "_s} << false;

        // An answer without any text says so, never leaving the chat an empty bubble.
        QTest::newRow("candidate ended by SAFETY, no text")
            << QList<S::Step>{S::send(S::candidateEvent({}, u"SAFETY"_s))}
            << QStringList{u"[ERROR] The AI returned no answer (finish reason: SAFETY)."_s} << false;
        // Empty texts count as no answer, and the message names the finish reason of the last
        // event.
        QTest::newRow("only empty texts, then STOP")
            << QList<S::Step>{S::send(S::candidateEvent({u""_s})),
                              S::send(S::candidateEvent({u""_s}, u"STOP"_s))}
            << QStringList{u"[ERROR] The AI returned no answer (finish reason: STOP)."_s} << false;
        // A blocked prompt reports its block reason instead of a finish reason.
        QTest::newRow("prompt blocked")
            << QList<S::Step>{S::send(S::blockedPromptEvent(u"SAFETY"_s))}
            << QStringList{u"[ERROR] The AI returned no answer (blocked: SAFETY)."_s} << false;
        QTest::newRow("empty stream")
            << QList<S::Step>{} << QStringList{u"[ERROR] The AI returned no answer."_s} << false;
        // The "data: " prefix puts this line past SseParser::maxEventBytes; what came before
        // stands, then the error piece, and the paused server leaves closing to the client.
        QTest::newRow("an event too large to read")
            << QList<S::Step>{S::send(S::event(u"Before "_s)),
                              S::send("data: " + QByteArray(SseParser::maxEventBytes, 'x')), S::pause()}
            << QStringList{u"Before "_s, AiErrorText::eventTooLarge()} << true;
        // A call of the reminder tool is a proposal, whether or not text comes with it.
        QTest::newRow("text, then a proposal")
            << QList<S::Step>{S::send(S::functionCallEvent(u"propose_reminder"_s, stretchArgs, u"On it! "_s))}
            << QStringList{u"On it! "_s, stretchPiece} << false;
        QTest::newRow("only a proposal")
            << QList<S::Step>{S::send(S::functionCallEvent(u"propose_reminder"_s, stretchArgs))}
            << QStringList{stretchPiece} << false;
        // A call of an undeclared function yields no piece, so the answer counts as empty and the
        // message names STOP as the finish reason.
        QTest::newRow("only a call of a function Pawlet never declared")
            << QList<S::Step>{S::send(S::functionCallEvent(u"set_alarm"_s, stretchArgs))}
            << QStringList{u"[ERROR] The AI returned no answer (finish reason: STOP)."_s} << false;
        // An SSE comment and [DONE] with no text still give the no-answer message.
        QTest::newRow("[DONE] before any text")
            << QList<S::Step>{S::send(": ping\r\n\r\ndata: [DONE]\r\n\r\n"), S::pause()}
            << QStringList{u"[ERROR] The AI returned no answer."_s} << true;
    }

    void pieces()
    {
        QFETCH(QList<FakeGeminiServer::Step>, steps);
        QFETCH(QStringList, pieces);
        QFETCH(bool, connectionLeftOpen);
        replyWith(steps);
        QCOMPARE(chat({{u"user"_s, u"Hi"_s}}), pieces);
        // QTRY_COMPARE waits, since the close happens asynchronously after the sequence ends.
        if (connectionLeftOpen)
            QTRY_COMPARE(m_server->openConnections(), 0); // closed by us, not by the server
    }

    void connectionCutMidAnswer()
    {
        replyWith({FakeGeminiServer::send(FakeGeminiServer::event(u"partial"_s)), FakeGeminiServer::close()});
        const QStringList pieces = chat();
        // What came stands and the sequence ends. Qt 6.4 reports the unfinished
        // chunked body as an error only when the close arrives with the last bytes;
        // when it comes later the body reads as complete.
        const QStringList cut{u"partial"_s};
        const QStringList cutAndTold{u"partial"_s, AiErrorText::unreachable()};
        // Either outcome is accepted, but "partial" must come first in both.
        QVERIFY2(pieces == cut || pieces == cutAndTold, qPrintable(pieces.join(u'|')));
    }

    void sameTextWhereverTheAnswerIsCut()
    {
        // Each cut position from 1 to size-1 is tried, including inside CRLF pairs, inside the
        // comment line and inside multibyte characters.
        for (qsizetype cut = 1; cut < recordedAnswer.size(); ++cut) {
            replyWith(FakeGeminiServer::split(recordedAnswer, {cut}));
            QCOMPARE(chat().join(QString()), recordedText);
        }
    }

    // 401 and 403 both mean a bad key, 429 a rate limit, and other failures, including the two
    // pseudo-statuses for connection faults, read as unreachable.
    void statusTable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QString>("piece");
        QTest::newRow("400") << 400 << QByteArray("Bad Request") << AiErrorText::unreachable();
        QTest::newRow("401") << 401 << QByteArray("Unauthorized") << AiErrorText::invalidApiKey();
        QTest::newRow("403") << 403 << QByteArray("Forbidden") << AiErrorText::invalidApiKey();
        QTest::newRow("429") << 429 << QByteArray("Too Many Requests") << AiErrorText::rateLimited();
        QTest::newRow("500") << 500 << QByteArray("Internal Server Error") << AiErrorText::unreachable();
        QTest::newRow("refused connection")
            << AiTest::refusedConnection << QByteArray() << AiErrorText::unreachable();
        QTest::newRow("untrusted certificate")
            << AiTest::untrustedCertificate << QByteArray() << AiErrorText::unreachable();
    }

    void statusTable()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(QString, piece);
        // The error body looks like an answer: it must never be read as one.
        m_server->setReply(
            {status, reason, "application/json", false, {FakeGeminiServer::send(recordedAnswer)}});
        // Held for the test's duration; pointFor redirects the client for the pseudo-statuses and
        // what it returns must outlive the request.
        const auto elsewhere = AiTest::pointFor(status, *m_server);
        QCOMPARE(chat(), QStringList{piece});
    }

    // The rows, with steps and keyRejected columns, come from a shared helper.
    void badRequest_data() { AiTest::addBadRequestRows(); }

    void badRequest()
    {
        QFETCH(QList<FakeGeminiServer::Step>, steps);
        QFETCH(bool, keyRejected);
        replyWith(steps, 400, "Bad Request");
        // The one-second option, the same one timeouts() relies on, keeps rows whose body stalls
        // from running long.
        QCOMPARE(chat({}, {}, AiStreamOptions{std::chrono::seconds(1)}),
                 QStringList{keyRejected ? AiErrorText::invalidApiKey() : AiErrorText::unreachable()});
    }

    void timeouts_data()
    {
        using S = FakeGeminiServer;
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QList<S::Step>>("steps");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("stall after two pieces")
            << false << QList<S::Step>{S::send(S::event(u"one "_s)), S::send(S::event(u"two"_s)), S::pause()}
            << QStringList{u"one "_s, u"two"_s, AiErrorText::timedOut()};
        // With silent set and no steps the server answers nothing, so the only piece is the
        // timeout.
        QTest::newRow("no answer at all") << true << QList<S::Step>{} << QStringList{AiErrorText::timedOut()};
    }

    void timeouts()
    {
        QFETCH(bool, silent);
        QFETCH(QList<FakeGeminiServer::Step>, steps);
        QFETCH(QStringList, pieces);
        m_server->setReply({200, "OK", "text/event-stream", silent, steps});
        // A stall after some pieces keeps them and adds the timeout piece at the end.
        QCOMPARE(chat({}, {}, AiStreamOptions{std::chrono::seconds(1)}), pieces);
    }

    void cancelClosesTheConnection()
    {
        // The pause holds the connection open after the first piece, so only the client can close
        // it.
        replyWith({FakeGeminiServer::send(FakeGeminiServer::event(u"first"_s)), FakeGeminiServer::pause(),
                   FakeGeminiServer::send(FakeGeminiServer::event(u"never read"_s))});
        auto firstPieceOnly = [](QCoro::AsyncGenerator<AnswerPiece> pieces) -> QCoro::Task<QString> {
            auto it = co_await pieces.begin();
            co_return (*it).text; // the sequence is dropped with the coroutine's frame
        };
        // Destroying the generator after one piece must close the connection without reading the
        // rest.
        QCOMPARE(QCoro::waitFor(firstPieceOnly(GeminiChat::streamChat({}))), u"first"_s);
        QTRY_COMPARE(m_server->openConnections(), 0);
    }

    void nothingHappensUntilConsumed()
    {
        // streamChat is lazy: this generator is never iterated, so its request is never sent.
        auto idle = GeminiChat::streamChat({{u"user"_s, u"unsent"_s}});
        QCOMPARE(chat({{u"user"_s, u"sent"_s}}).join(QString()), recordedText);
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(m_server->requests().first().body.contains("sent"));
        QVERIFY(!m_server->requests().first().body.contains("unsent"));
    }

    void noKey_data() { AiTest::addMissingKeyRows(); }

    void noKey()
    {
        // Each row sets up a different missing-key state; none may lead to a request.
        AiTest::storeMissingKey();
        QCOMPARE(chat({{u"user"_s, u"Hi"_s}}), QStringList{AiErrorText::noApiKey()});
        QVERIFY(m_server->requests().isEmpty());
    }

    void unusableKeyIsNeverSent_data() { TestKeyring::addUnusableKeyRows(); }

    void unusableKeyIsNeverSent()
    {
        QFETCH(QString, key);
        // The key is written straight into the keyring, bypassing whatever check the app applies
        // when storing it.
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), key); // as another program might
        QCOMPARE(chat({{u"user"_s, u"Hi"_s}}), QStringList{AiErrorText::unusableApiKey()});
        // Zero accepted connections shows the key is rejected before connecting at all.
        QCOMPARE(m_server->acceptedConnections(), 0);
        QVERIFY(m_server->requests().isEmpty());
    }

    void requestsShareOneConnection()
    {
        QCOMPARE(chat().join(QString()), recordedText);
        // The queued reply answers only the connection test's request; the next chat falls back to
        // the recorded answer.
        m_server->queueReply({200, "OK", "application/json", false, {FakeGeminiServer::send("{}")}});
        QVERIFY(AiConnectionTest::isSuccess(QCoro::waitFor(AiConnectionTest::run())));
        QCOMPARE(chat().join(QString()), recordedText);
        QCOMPARE(m_server->requests().size(), 3);
        // One accepted connection for three requests shows chat and connection test share
        // kept-alive connections.
        QCOMPARE(m_server->acceptedConnections(), 1);
    }

    void cookiesAreNeverSentBack()
    {
        FakeGeminiServer::Reply reply{
            200, "OK", "text/event-stream", false, {FakeGeminiServer::send(recordedAnswer)}};
        // Two cookies are set; neither may come back on the second request.
        reply.headers = {{"Set-Cookie", "session=tracked; Path=/"},
                         {"Set-Cookie", "NID=7; Path=/; Max-Age=3600"}};
        m_server->setReply(reply);
        chat();
        chat();
        QCOMPARE(m_server->requests().size(), 2);
        QVERIFY(!m_server->requests().last().hasHeader("cookie"));
        QCOMPARE(m_server->acceptedConnections(), 1); // so nothing but the cookie jar stood in the way
    }

    void cancellingOneLeavesTheOtherAlone()
    {
        replyWith({FakeGeminiServer::send(FakeGeminiServer::event(u"first"_s)), FakeGeminiServer::pause(),
                   FakeGeminiServer::send(FakeGeminiServer::event(u" second"_s))});
        // Both sequences run inside one coroutine so one can be dropped while the other is
        // suspended mid-stream.
        auto twoAtOnce = [](FakeGeminiServer &server) -> QCoro::Task<QStringList> {
            // Held in an optional so it can be destroyed partway through the coroutine.
            std::optional<QCoro::AsyncGenerator<AnswerPiece>> dropped = GeminiChat::streamChat({});
            auto kept = GeminiChat::streamChat({});
            const QString droppedFirst = (*co_await dropped->begin()).text;
            auto it = co_await kept.begin();
            QStringList pieces{droppedFirst, (*it).text};
            dropped.reset(); // cancels that request while the other is under way
            // Only after the drop does the paused server send the rest, so just the kept sequence
            // can receive " second".
            server.resume();
            for (co_await ++it; it != kept.end(); co_await ++it)
                pieces.append((*it).text);
            co_return pieces;
        };
        QCOMPARE(QCoro::waitFor(twoAtOnce(*m_server)), (QStringList{u"first"_s, u"first"_s, u" second"_s}));
        // Two concurrent requests need two connections.
        QCOMPARE(m_server->acceptedConnections(), 2);
        QTRY_COMPARE(m_server->openConnections(), 1); // the kept one's, left open for the next request
    }

    // A missing screenshot fails the sequence with a message naming the path, before any request.
    void unreadableScreenshotFailsTheSequence()
    {
        const QString missing = QDir::temp().filePath(u"no-such-capture.png"_s);
        const auto collected = AiTest::collect(GeminiChat::streamChat({{u"user"_s, u"Hi"_s}}, missing));
        QVERIFY(collected.pieces.isEmpty());
        QVERIFY(collected.failure);
        QVERIFY2(collected.failure->contains(missing), qPrintable(*collected.failure));
        QVERIFY(m_server->requests().isEmpty());
    }

    // Runs the key-using cases again in child processes with every debug log
    // category on, and looks for the key in everything they printed.
    void keyNeverInOutput()
    {
        // The child test binaries are looked up beside this one.
        const QString dir = QCoreApplication::applicationDirPath();
        const QList<QStringList> runs{
            {dir + u"/tst_api_service"_s, u"keyTravelsInTheHeaderOnly"_s, u"pieces"_s, u"statusTable"_s},
            {dir + u"/tst_connection_test"_s}};
        for (const QStringList &run : runs) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Turns on every debug category so any logging of the key would appear in the output.
            env.insert(u"QT_LOGGING_RULES"_s, u"*.debug=true"_s);
            child.setProcessEnvironment(env);
            child.start(run.first(), run.mid(1));
            // Each child gets up to 120 seconds; a hang fails the run instead of passing silently.
            QVERIFY2(child.waitForFinished(120'000), qPrintable(run.first()));
            const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
            // The child must also pass, or an empty output could hide that the key-using cases
            // never ran.
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
            QVERIFY2(!output.contains(AiTest::apiKey.toUtf8()), qPrintable(run.first()));
        }
    }
};

// No GUI is needed; the event loop is enough for the networking and coroutines.
QTEST_GUILESS_MAIN(TestApiService)
#include "tst_api_service.moc"
