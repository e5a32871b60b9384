// The chat with an OpenAI-compatible server, against a local stand-in speaking
// the servers' wire format, quirks included, with the key in the test session's
// real keyring: what is sent, how answers and thoughts are read, and every
// failure in Pawlet's words.
#include "ai_chat.h"
#include "ai_connection_test.h"
#include "ai_error_text.h"
#include "ai_test_helpers.h"
#include "config_store.h"
#include "fake_openai_server.h"
#include "model_catalog.h"
#include "openai_chat.h"
#include "temp_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::StringLiterals;
using S = FakeOpenAiServer;

namespace {

// The key the fake server is told to require and the keyring is given in the tests that need one;
// it is used only by its exact value.
const QString serverKey = u"sk-test-7d1e5c0a93b24f68"_s;

// Thought and text as read, each joined; a failure is the text's last part.
struct Read
{
    // Every thought piece, with its mark removed and joined in order.
    QString thought;
    // Every other piece joined in order; an error text, when one comes, ends up as the last part
    // of this string.
    QString text;
};

// Sorts collected pieces by prefix: a piece that begins with AiTest::thoughtMark goes to thought
// without the mark, and any other piece is appended to text.
Read joined(const AiTest::Collected &collected)
{
    Read read;
    for (const QString &piece : collected.pieces) {
        if (piece.startsWith(AiTest::thoughtMark))
            read.thought += piece.mid(AiTest::thoughtMark.size());
        else
            read.text += piece;
    }
    return read;
}

// Leaves the keyring holding exactly the given key, or no server key at all when the optional is
// empty.
void storeServerKey(const std::optional<QString> &key)
{
    // The entry is removed first so that std::nullopt clears a key left by an earlier step, as
    // whatIsSent needs before it checks for a missing header.
    TestKeyring::remove(QLatin1String(SecureKeyStorage::serverKeyEntry));
    if (key)
        TestKeyring::preset(QLatin1String(SecureKeyStorage::serverKeyEntry), *key);
}

// Builds a URL to a local port that is known to be free: port 0 lets the system pick one, and the
// probe stops listening when it goes out of scope on return.
QString closedPortUrl()
{
    QTcpServer probe;
    // If even a local listen fails, an empty string comes back, and chat() then treats it as "use
    // the fake server".
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return {};
    return u"http://127.0.0.1:%1/v1"_s.arg(probe.serverPort());
}

// Consumes only the first piece, then stops listening, as Stop does.
QCoro::Task<QString> firstPieceOnly(QCoro::AsyncGenerator<AnswerPiece> pieces)
{
    // Awaiting begin() runs the stream only up to its first piece; returning then drops the
    // generator, which is what a user's Stop amounts to.
    auto it = co_await pieces.begin();
    co_return it != pieces.end() ? (*it).text : QString();
}

} // namespace

// Drives OpenAiChat, AiChat, ModelCatalog and AiConnectionTest against a fresh fake server,
// checking both the requests it records and the pieces that come back.
class TestOpenAiChat : public QObject
{
    Q_OBJECT

    std::unique_ptr<S> m_server;
    // A fresh temporary store for each test, made in init and dropped in cleanup, so the settings
    // that choose() writes do not leak between tests.
    std::unique_ptr<OpenTempStore> m_store;

    // Sends a single user "Hi" and collects every piece; an empty url falls back to the fake
    // server's base URL, so tests override only what they check.
    AiTest::Collected chat(const QString &model = u"llama3.2:3b"_s, const QString &image = {},
                           const QString &url = {}, AiStreamOptions options = {})
    {
        return AiTest::collect(OpenAiChat::streamChat({{u"user"_s, u"Hi"_s}}, image, options,
                                                      url.isEmpty() ? m_server->baseUrl() : url, model));
    }

    // Writes provider, URL and model through ConfigStore, because AiChat and AiConnectionTest take
    // their setup from the stored settings and not from arguments.
    void choose(const QString &url, const QString &model)
    {
        ConfigStore store;
        PetConfig config = store.get();
        config.aiProvider = AiProvider::OpenAiCompatible;
        config.serverUrl = url;
        config.serverModel = model;
        store.put(config);
    }

private slots:
    void init()
    {
        // Runs before anything touches the keyring or the network.
        REQUIRE_TEST_SERVICES();
        // Clears keys from the previous test so that a key is present only when the current test
        // stores one.
        TestKeyring::removeAll();
        // A new server per test starts with no recorded requests, no key requirement and no
        // refusal memory.
        m_server = std::make_unique<S>();
        m_store = std::make_unique<OpenTempStore>();
    }
    void cleanup()
    {
        // The store is released before the server; each is rebuilt in init.
        m_store.reset();
        m_server.reset();
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    // Bodies as real servers stream them, each read whole and cut at every byte.
    void answersAsServersSendThem_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("thought");
        QTest::addColumn<QString>("text");

        // The usual close of a stream: a finish chunk, a usage chunk, then the [DONE] marker.
        const QByteArray ending = S::finishChunk() + S::usageChunk() + S::done();
        QTest::newRow("ollama") << S::roleChunk() + S::contentChunk(u"Hi "_s) +
                                       S::contentChunk(u"🐾 <b>&</b>"_s) + ending
                                << QString() << u"Hi 🐾 <b>&</b>"_s;
        // Comment lines and a chunk whose content is null must be skipped, not turned into text
        // such as "null".
        QTest::newRow("openrouter comments and null content")
            << S::comment(u"OPENROUTER PROCESSING"_s) + S::roleChunk() + S::nullContentChunk() +
                   S::comment(u"keep-alive"_s) + S::contentChunk(u"Woof"_s) + ending
            << QString() << u"Woof"_s;
        // Without [DONE], the end of the body alone ends the answer.
        QTest::newRow("no [DONE], the body just ends")
            << S::roleChunk() + S::contentChunk(u"Bye"_s) + S::finishChunk() << QString() << u"Bye"_s;
        // Reasoning fields go to thought and never into text.
        QTest::newRow("reasoning_content (llama-server, vLLM)")
            << S::roleChunk() + S::reasoningChunk(u"The user "_s) + S::reasoningChunk(u"greets me."_s) +
                   S::contentChunk(u"Hello!"_s) + ending
            << u"The user greets me."_s << u"Hello!"_s;
        // The same reasoning, sent under the field name "reasoning", is read the same way.
        QTest::newRow("reasoning (Ollama, OpenRouter)")
            << S::reasoningChunk(u"Hmm."_s, u"reasoning"_s) + S::contentChunk(u"Yes."_s) + ending << u"Hmm."_s
            << u"Yes."_s;
        // Only a <think> block at the very start counts as thought, even when its tags are split
        // across chunks; the blank line after </think> is dropped, and a later <think> stays as
        // plain text.
        QTest::newRow("a leading <think> block split across chunks")
            << S::contentChunk(u"<thi"_s) + S::contentChunk(u"nk>Let me see"_s) +
                   S::contentChunk(u".</th"_s) + S::contentChunk(u"ink>\n\nIt is "_s) +
                   S::contentChunk(u"<think> a tag"_s) + ending
            << u"Let me see."_s << u"It is <think> a tag"_s;
        // Text already streamed is kept, and the server's error text is appended after it.
        QTest::newRow("error mid-stream")
            << S::roleChunk() + S::contentChunk(u"Part"_s) + S::errorEvent(u"CUDA out of memory"_s)
            << QString() << u"Part"_s + AiErrorText::serverError(u"CUDA out of memory"_s);
        // With no text, the piece is noAnswer carrying the finish reason, here "length".
        QTest::newRow("no text at all")
            << S::roleChunk() + S::finishChunk(u"length"_s) + S::usageChunk() + S::done() << QString()
            << AiErrorText::noAnswer(u"length"_s, QString());
        // Thought alone is not an answer, so noAnswer still comes, here with the ending's reason
        // "stop".
        QTest::newRow("only thought") << S::reasoningChunk(u"Hmm"_s) + ending << u"Hmm"_s
                                      << AiErrorText::noAnswer(u"stop"_s, QString());
        // The reminder tool: a proposal once the stream has ended well, its
        // arguments joined from the fragments that share the call's index.
        const QString args = uR"({"title":"Stretch","when":"2026-12-18T14:20","repeat":"once"})"_s;
        // The expected text for a proposal: the proposal mark followed by the arguments as they
        // were joined.
        const QString proposal = AiTest::proposalMark + args;
        // Only the first fragment carries the call id and function name; every later fragment has
        // both empty.
        const QByteArray firstSteps = S::toolCallChunk(0, u"call_7"_s, u"propose_reminder"_s, args.left(9));
        QByteArray fragments = firstSteps;
        // Slices args into 9-character pieces at offsets 9, 18, 27, … up to the end, so joining is
        // checked across many chunks.
        for (qsizetype at = 9; at < args.size(); at += 9)
            fragments += S::toolCallChunk(0, QString(), QString(), args.mid(at, 9));
        const QByteArray toolEnding = S::finishChunk(u"tool_calls"_s) + S::usageChunk() + S::done();
        // Text that comes before the call is kept, and the proposal follows it once the stream has
        // ended.
        QTest::newRow("a call in fragments (OpenAI, vLLM, llama-server)")
            << S::roleChunk() + S::contentChunk(u"On it! "_s) + fragments + toolEnding << QString()
            << u"On it! "_s + proposal;
        QTest::newRow("a call in one chunk, no text (Ollama)")
            << S::roleChunk() + S::toolCallChunk(0, u"call_x1"_s, u"propose_reminder"_s, args) + toolEnding
            << QString() << proposal;
        // Fragments from index 0 and index 1 alternate; only index 1, the propose_reminder call,
        // may join up, and the web_search fragments must not mix into it.
        QTest::newRow("a call beside another function's, steps interleaved")
            << S::toolCallChunk(0, u"call_1"_s, u"web_search"_s, u"{\"q\":"_s) +
                   S::toolCallChunk(1, u"call_2"_s, u"propose_reminder"_s, args.left(20)) +
                   S::toolCallChunk(0, QString(), QString(), u"\"cats\"}"_s) +
                   S::toolCallChunk(1, QString(), QString(), args.mid(20)) + toolEnding
            << QString() << proposal;
        // A call ended only by the end of the body still counts as a well-ended stream.
        QTest::newRow("a call, the body just ends")
            << S::roleChunk() + fragments + S::finishChunk(u"tool_calls"_s) << QString() << proposal;
        // A call to any other function gives no proposal and is reported as no answer, with the
        // reason "tool_calls".
        QTest::newRow("only another function's call")
            << S::toolCallChunk(0, u"call_1"_s, u"web_search"_s, u"{}"_s) + toolEnding << QString()
            << AiErrorText::noAnswer(u"tool_calls"_s, QString());
        // A call cut short by an error gives no proposal: only the text and the error remain.
        QTest::newRow("a call cut by an error mid-stream")
            << S::roleChunk() + S::contentChunk(u"On it! "_s) + firstSteps +
                   S::errorEvent(u"CUDA out of memory"_s)
            << QString() << u"On it! "_s + AiErrorText::serverError(u"CUDA out of memory"_s);
        // A body that is not an event stream, whether HTML or a whole JSON completion, gets
        // notAnEventStream rather than a parse of its content.
        QTest::newRow("a web page, not a stream") << QByteArray("<html><body>Welcome to nginx</body></html>")
                                                  << QString() << AiErrorText::notAnEventStream();
        QTest::newRow("a whole JSON answer, not a stream")
            << QByteArray(R"({"id":"x","object":"chat.completion","choices":[{"message":{"content":"Hi"}}]})")
            << QString() << AiErrorText::notAnEventStream();
    }

    void answersAsServersSendThem()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, thought);
        QFETCH(QString, text);
        // -1 stands for sending the body in one write, with no cut.
        QList<qsizetype> cuts{-1};
        // The step is size/40, but at least 1: a 400-byte body is cut at 1, 11, 21, …, and a body
        // under 80 bytes is cut at every byte.
        for (qsizetype at = 1; at < body.size(); at += std::max<qsizetype>(1, body.size() / 40))
            cuts.append(at);
        for (qsizetype cut : cuts) {
            // The reply is set again for each cut, so every chat gets the same body split in a
            // different place.
            m_server->setReply({200, "OK", "text/event-stream", false,
                                cut < 0 ? QList<S::Step>{S::send(body)} : S::split(body, {cut})});
            const Read read = joined(chat());
            // The message names the failing cut and what was read, so a failure of one split can
            // be found.
            QVERIFY2(read.thought == thought && read.text == text,
                     qPrintable(u"cut at %1: [%2] [%3]"_s.arg(cut).arg(read.thought, read.text)));
        }
    }

    void whatIsSent()
    {
        // With the key both stored and required, a request only succeeds if the Authorization
        // header carries it.
        storeServerKey(serverKey);
        m_server->requireKey(serverKey);
        QTemporaryFile png;
        QVERIFY(png.open());
        // The file's bytes must come back unchanged as base64 inside the image part's data URL.
        png.write("\x89PNG-bytes");
        png.close();
        // No reply was set, so the fake server's default answer is what comes back.
        QCOMPARE(joined(chat(u"qwen2.5vl:7b"_s, png.fileName())).text, u"Hi! I'm right here."_s);
        const auto &request = m_server->requests().last();
        QCOMPARE(request.requestLine, QByteArray("POST /v1/chat/completions HTTP/1.1"));
        QCOMPARE(request.header("authorization"), "Bearer " + serverKey.toUtf8());
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.value(u"model"_s).toString(), u"qwen2.5vl:7b"_s);
        QCOMPARE(body.value(u"stream"_s).toBool(), true);
        const QJsonArray messages = body.value(u"messages"_s).toArray();
        // Exactly two messages: the system prompt first, then the user message.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0][u"role"_s].toString(), u"system"_s);
        QVERIFY(messages[0][u"content"_s].toString().contains(u"desktop AI pet companion"_s));
        // A message that carries an image sends its content as an array of parts: the text first,
        // then image_url.
        const QJsonArray parts = messages[1][u"content"_s].toArray();
        QCOMPARE(parts[0][u"text"_s].toString(), u"Hi"_s);
        QCOMPARE(parts[1][u"image_url"_s][u"url"_s].toString(),
                 u"data:image/png;base64,"_s + QString::fromLatin1(QByteArray("\x89PNG-bytes").toBase64()));

        // Without a key, no Authorization header at all.
        storeServerKey(std::nullopt);
        // The server stops requiring a key, so this chat succeeds without one and the missing
        // header can be checked.
        m_server->requireKey({});
        chat();
        QVERIFY(!m_server->requests().last().hasHeader("authorization"));
    }

    // A server that ignores the tool (most do, for a model that will not call
    // it) still chats; the request offers it, with the time to work from.
    void aServerThatIgnoresTheToolStillChats()
    {
        AiStreamOptions clock;
        // 13:05 UTC in a UTC+01:00 zone must appear in the prompt as 14:05, together with the
        // weekday and the zone's name and offset.
        clock.now = QDateTime(QDate(2026, 12, 18), QTime(13, 5), QTimeZone::utc());
        clock.zone = QTimeZone("Europe/Berlin");
        // The default reply has no tool call, so the answer is plain text even though the tool was
        // offered.
        QCOMPARE(joined(chat(u"llama3.2:3b"_s, {}, {}, clock)).text, u"Hi! I'm right here."_s);
        const QJsonObject body = QJsonDocument::fromJson(m_server->requests().last().body).object();
        QCOMPARE(body[u"tools"_s][0][u"function"_s][u"name"_s].toString(), u"propose_reminder"_s);
        QVERIFY(body[u"messages"_s][0][u"content"_s].toString().endsWith(
            u"\n\nNow: 2026-12-18T14:05, Friday (Europe/Berlin, UTC+01:00)"_s));
    }

    // Refused for the tool, the request goes once more without it, and that
    // server and model are not offered it again; a refusal of anything else is
    // told, never tried again.
    void aServerThatRefusesTheToolIsAskedWithoutIt_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("ollama, a model without tools")
            << 400 << u"registry.ollama.ai/library/llama3.2:3b does not support tools"_s;
        QTest::newRow("llama-server without --jinja") << 500 << u"tools param requires --jinja flag"_s;
    }
    void aServerThatRefusesTheToolIsAskedWithoutIt()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        // The fake server answers any request that offers tools with this status and message.
        m_server->refuseTools(status, message);
        QCOMPARE(joined(chat()).text, u"Hi! I'm right here."_s);
        const QList<S::Request> asked = m_server->requests();
        // One request offered the tool and was refused, then a single retry without it.
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked[0].body.contains(R"("tools":)"));
        QVERIFY(!asked[1].body.contains(R"("tools":)"));
        // The retry must be the same body minus only the trailing "tools" member, which means
        // tools is written as the body's last key.
        QCOMPARE(asked[1].body, asked[0].body.left(asked[0].body.indexOf(R"(,"tools":)")) + '}');

        QCOMPARE(joined(chat()).text, u"Hi! I'm right here."_s);
        // Asking the same server and model again sends one request with no tools at all.
        QCOMPARE(m_server->requests().size(), 3);
        QVERIFY(!m_server->requests().last().body.contains(R"("tools":)"));
        // Another model of the same server is offered the tool afresh.
        QCOMPARE(joined(chat(u"qwen2.5vl:7b"_s)).text, u"Hi! I'm right here."_s);
        // Two more requests: the new model was offered the tool, refused, then asked again without
        // it, so the memory is kept per server and model.
        QCOMPARE(m_server->requests().size(), 5);

        m_server->setReply({400,
                            "Bad Request",
                            "application/json",
                            false,
                            {S::send(R"({"error":{"message":"context window exceeded"}})")}});
        // A 400 for a reason other than tools is shown with the server's error.message and not
        // retried, so only one request is added.
        QCOMPARE(chat().pieces, QStringList{AiErrorText::serverRefused(400, u"context window exceeded"_s)});
        QCOMPARE(m_server->requests().size(), 6);
    }

    void refusalsInPawletsWords_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("required");
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("model the server lacks") << u"mistral:7b"_s << QString() << std::optional<QString>()
                                                << AiErrorText::modelUnavailable(u"mistral:7b"_s);
        QTest::newRow("a key is wanted")
            << u"llama3.2:3b"_s << serverKey << std::optional<QString>() << AiErrorText::serverWantsKey();
        QTest::newRow("the wrong key")
            << u"llama3.2:3b"_s << serverKey << std::optional(u"sk-wrong"_s) << AiErrorText::invalidApiKey();
        // A model name that is only whitespace counts as no model chosen.
        QTest::newRow("no model chosen")
            << u"  "_s << QString() << std::optional<QString>() << AiErrorText::noModelChosen();
    }

    void refusalsInPawletsWords()
    {
        QFETCH(QString, model);
        QFETCH(QString, required);
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, text);
        m_server->requireKey(required);
        storeServerKey(stored);
        // Each refusal comes back as exactly one piece, its error text.
        QCOMPARE(chat(model).pieces, QStringList{text});
    }

    void failuresBeforeOrWithoutAnAnswer()
    {
        // In turn: a port with no listener, a blank address, and a scheme other than http(s).
        QCOMPARE(chat(u"m"_s, {}, closedPortUrl()).pieces, QStringList{AiErrorText::unreachable()});
        QCOMPARE(chat(u"m"_s, {}, u" "_s).pieces, QStringList{AiErrorText::noServerAddress()});
        QCOMPARE(chat(u"m"_s, {}, u"ftp://x"_s).pieces,
                 QStringList{AiErrorText::badServerAddress(u"ftp://x"_s)});
        m_server->setReply({500,
                            "Internal Server Error",
                            "application/json",
                            false,
                            {S::send(R"({"error":{"message":"model requires more system memory"}})")}});
        QCOMPARE(chat().pieces,
                 QStringList{AiErrorText::serverRefused(500, u"model requires more system memory"_s)});
        // A 429 is reported as a rate limit no matter what its body says.
        m_server->setReply({429, "Too Many Requests", "application/json", false, {S::send("{}")}});
        QCOMPARE(chat().pieces, QStringList{AiErrorText::rateLimited()});
        // A server that goes quiet: waited for as long as a local model may load, no longer.
        m_server->setReply({200, "OK", "text/event-stream", false, {S::send(S::roleChunk()), S::pause()}});
        AiStreamOptions quick;
        // The timeout is shortened so that the pause fails in half a second.
        quick.localReceiveTimeout = std::chrono::milliseconds(500);
        QCOMPARE(chat(u"llama3.2:3b"_s, {}, {}, quick).pieces, QStringList{AiErrorText::timedOut()});
        // Cut off mid-answer: what came stays. Qt 6.4 reports an unfinished chunked
        // body as an error only when the close comes with the last bytes.
        m_server->setReply({200,
                            "OK",
                            "text/event-stream",
                            false,
                            {S::send(S::roleChunk() + S::contentChunk(u"Half"_s)), S::close()}});
        const QStringList cut = chat().pieces;
        // Either outcome is accepted, but "Half" must survive in both.
        QVERIFY2(cut == QStringList{u"Half"_s} || cut == (QStringList{u"Half"_s, AiErrorText::unreachable()}),
                 qPrintable(cut.join(u'|')));
    }

    // A keep-alive pause shorter than the timeout is only a pause.
    void keepAlivePausesAreWaitedThrough()
    {
        m_server->setReply({200,
                            "OK",
                            "text/event-stream",
                            false,
                            {S::send(S::roleChunk() + S::comment(u"keep-alive"_s)), S::pause(),
                             S::send(S::contentChunk(u"Done thinking"_s) + S::done())}});
        // resume() comes after 300 ms, while the stream is still paused; the test expects that
        // wait to end well, with no timeout error.
        QTimer::singleShot(300, m_server.get(), &S::resume);
        QCOMPARE(chat().pieces, QStringList{u"Done thinking"_s});
    }

    // The key never travels in the clear to another computer: refused before any request.
    void aKeyIsNeverSentUnencryptedToAnotherComputer()
    {
        storeServerKey(serverKey);
        // A key is stored and the address is not local, with plain http, so the chat is refused
        // before anything is sent.
        QCOMPARE(chat(u"m"_s, {}, u"http://192.0.2.7:11434/v1"_s).pieces,
                 QStringList{AiErrorText::keyNeedsEncryption()});
        // Listing models for the same setup also fails, and refusal stays unset, so the failure is
        // not reported as a server's refusal.
        const ModelListing listing = QCoro::waitFor(ModelCatalog::list(
            AiSetup{AiProvider::OpenAiCompatible, u"m"_s, u"http://192.0.2.7:11434/v1"_s}));
        QVERIFY(listing.failed());
        QVERIFY(!listing.refusal);
    }

    void stoppingClosesTheConnection()
    {
        // The server sends "First " and then holds the rest without closing.
        m_server->setReply(S::answerHeldAfter(u"First "_s, u"never"_s));
        QCOMPARE(QCoro::waitFor(firstPieceOnly(OpenAiChat::streamChat(
                     {{u"user"_s, u"Hi"_s}}, {}, {}, m_server->baseUrl(), u"llama3.2:3b"_s))),
                 u"First "_s);
        // QTRY_COMPARE polls, because the connection closes some time after the generator is
        // dropped.
        QTRY_COMPARE(m_server->openConnections(), 0);
    }

    void theSettingsChooseWhoAnswers()
    {
        // AiChat takes its provider, URL and model from the settings, so the call below has no
        // address or model.
        choose(m_server->baseUrl(), u"qwen2.5vl:7b"_s);
        QCOMPARE(joined(AiTest::collect(AiChat::streamChat({{u"user"_s, u"Hi"_s}}))).text,
                 u"Hi! I'm right here."_s);
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(m_server->requests().first().body.contains(R"("model":"qwen2.5vl:7b")"));
    }

    void theModelListAndTheConnectionTest()
    {
        // The server lists the models in an order that the listing must not keep.
        m_server->setModels({u"qwen2.5vl:7b"_s, u"Llama3.2:3b"_s, u"gemma3:12b"_s, u"gemma3:4b"_s});
        const AiSetup setup{AiProvider::OpenAiCompatible, u"gemma3:4b"_s, m_server->baseUrl()};
        const ModelListing listing = QCoro::waitFor(ModelCatalog::list(setup));
        QVERIFY2(!listing.failed(), qPrintable(listing.error));
        // Case is ignored, so Llama3.2:3b comes between the gemma and qwen models, and gemma3:4b
        // comes before gemma3:12b.
        QCOMPARE(listing.models,
                 (QStringList{u"gemma3:4b"_s, u"gemma3:12b"_s, u"Llama3.2:3b"_s, u"qwen2.5vl:7b"_s}));

        choose(m_server->baseUrl(), u"gemma3:4b"_s);
        // Each run reads the settings and the keyring as they are at that moment, so each change
        // below shows in the next message.
        QCOMPARE(QCoro::waitFor(AiConnectionTest::run()), u"✓ Connected to gemma3:4b successfully!"_s);
        choose(m_server->baseUrl(), u"mistral:7b"_s);
        QCOMPARE(QCoro::waitFor(AiConnectionTest::run()),
                 u"✗ The model \"mistral:7b\" is not available on this server"_s);
        choose(m_server->baseUrl(), QString());
        QCOMPARE(QCoro::waitFor(AiConnectionTest::run()), u"✗ No model chosen"_s);
        m_server->requireKey(serverKey);
        choose(m_server->baseUrl(), u"gemma3:4b"_s);
        QCOMPARE(QCoro::waitFor(AiConnectionTest::run()), u"✗ This server needs an API key"_s);
        storeServerKey(u"sk-wrong"_s);
        QCOMPARE(QCoro::waitFor(AiConnectionTest::run()), u"✗ Invalid API key — check the server's key"_s);
        storeServerKey(serverKey);
        QCOMPARE(QCoro::waitFor(AiConnectionTest::run()), u"✓ Connected to gemma3:4b successfully!"_s);
        choose(closedPortUrl(), u"gemma3:4b"_s);
        // Only the start of this message is checked.
        QVERIFY(QCoro::waitFor(AiConnectionTest::run()).startsWith(u"✗ Error null: Connection refused"_s));
    }
};

// Runs the tests with a non-GUI application object, which is enough for networking and the event
// loop.
QTEST_GUILESS_MAIN(TestOpenAiChat)
#include "tst_openai_chat.moc"
