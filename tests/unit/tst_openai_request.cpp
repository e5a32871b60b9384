// What Pawlet sends to an OpenAI-compatible server and how it reads its
// refusals and model lists: the address a user types, where a key may go, the
// chat body byte for byte, and each kind of refusal in Pawlet's words.
#include "ai_error_text.h"
#include "ai_persona.h"
#include "model_catalog.h"
#include "openai_body.h"
#include "openai_endpoint.h"
#include "openai_refusal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::StringLiterals;

// Slots are defined after the class: moc cannot read raw strings with quotes and
// parentheses, and it only needs the declarations.
class TestOpenAiRequest : public QObject
{
    Q_OBJECT

private slots:
    void typedAddresses_data();
    void typedAddresses();
    void aKeyTravelsOnlyEncryptedOrToThisComputer_data();
    void aKeyTravelsOnlyEncryptedOrToThisComputer();
    void requestsCarryTheKeyOnlyAsABearerToken();
    void theChatBodyIsTheServersWireFormat();
    void theChatOffersTheReminderToolUnlessLeftOut();
    void refusalsOfTheTool_data();
    void refusalsOfTheTool();
    void refusalsInPawletsWords_data();
    void refusalsInPawletsWords();
    void transferFailuresInPawletsWords();
    void aServersMessageIsBoundedPlainText();
    void modelLists_data();
    void modelLists();
};

namespace {

HttpOutcome badStatus(int status, const QByteArray &body)
{
    HttpOutcome outcome;
    outcome.kind = HttpOutcome::Kind::BadStatus;
    outcome.status = status;
    outcome.body = body;
    return outcome;
}

} // namespace

void TestOpenAiRequest::typedAddresses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("base"); // empty: refused

    QTest::newRow("ollama") << u"http://localhost:11434/v1"_s << u"http://localhost:11434/v1"_s;
    QTest::newRow("trailing slashes and spaces")
        << u"  http://localhost:11434/v1// "_s << u"http://localhost:11434/v1"_s;
    QTest::newRow("no scheme means http") << u"127.0.0.1:8080/v1"_s << u"http://127.0.0.1:8080/v1"_s;
    QTest::newRow("scheme in capitals")
        << u"HTTPS://openrouter.ai/api/v1"_s << u"https://openrouter.ai/api/v1"_s;
    QTest::newRow("ipv6 loopback") << u"http://[::1]:1234/v1"_s << u"http://[::1]:1234/v1"_s;
    QTest::newRow("empty") << u"   "_s << QString();
    QTest::newRow("another scheme") << u"ftp://example.com/v1"_s << QString();
    QTest::newRow("file") << u"file:///etc/passwd"_s << QString();
    QTest::newRow("no host") << u"http:///v1"_s << QString();
    // Would be sent with every request and kept in logs.
    QTest::newRow("password") << u"https://me:secret@example.com/v1"_s << QString();
    QTest::newRow("query") << u"https://example.com/v1?key=abc"_s << QString();
    QTest::newRow("fragment") << u"https://example.com/v1#x"_s << QString();
    QTest::newRow("space inside") << u"http://local host/v1"_s << QString();
}
void TestOpenAiRequest::typedAddresses()
{
    QFETCH(QString, typed);
    QFETCH(QString, base);
    QCOMPARE(OpenAiEndpoint::baseUrl(typed).toString(), base);
}
void TestOpenAiRequest::aKeyTravelsOnlyEncryptedOrToThisComputer_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("mayCarryKey");
    QTest::addColumn<bool>("unencrypted");

    QTest::newRow("https elsewhere") << u"https://api.openai.com/v1"_s << true << false;
    QTest::newRow("http localhost") << u"http://localhost:11434/v1"_s << true << false;
    QTest::newRow("http LOCALHOST") << u"http://LOCALHOST:11434/v1"_s << true << false;
    QTest::newRow("http 127.0.0.1") << u"http://127.0.0.1:8080/v1"_s << true << false;
    QTest::newRow("http 127.8.9.10") << u"http://127.8.9.10/v1"_s << true << false;
    QTest::newRow("http ::1") << u"http://[::1]:8080/v1"_s << true << false;
    QTest::newRow("http on the LAN") << u"http://192.168.1.20:11434/v1"_s << false << true;
    QTest::newRow("http by name") << u"http://gpu-box.lan:8000/v1"_s << false << true;
    // Only the name itself is sure to stay on this computer.
    QTest::newRow("http sub.localhost") << u"http://evil.localhost/v1"_s << false << true;
    QTest::newRow("http 128.0.0.1") << u"http://128.0.0.1/v1"_s << false << true;
}
void TestOpenAiRequest::aKeyTravelsOnlyEncryptedOrToThisComputer()
{
    QFETCH(QString, base);
    QFETCH(bool, mayCarryKey);
    QFETCH(bool, unencrypted);
    const QUrl url = OpenAiEndpoint::baseUrl(base);
    QVERIFY(!url.isEmpty());
    QCOMPARE(OpenAiEndpoint::mayCarryKey(url), mayCarryKey);
    QCOMPARE(OpenAiEndpoint::isUnencrypted(url), unencrypted);
}
void TestOpenAiRequest::requestsCarryTheKeyOnlyAsABearerToken()
{
    const QUrl base = OpenAiEndpoint::baseUrl(u"http://localhost:11434/v1"_s);
    const QNetworkRequest chat = OpenAiEndpoint::chatRequest(base, u"sk-local"_s);
    QCOMPARE(chat.url().toString(), u"http://localhost:11434/v1/chat/completions"_s);
    QCOMPARE(chat.rawHeader("Authorization"), QByteArray("Bearer sk-local"));
    QCOMPARE(chat.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
             int(QNetworkRequest::SameOriginRedirectPolicy));
    const QNetworkRequest models = OpenAiEndpoint::modelsRequest(base, std::nullopt);
    QCOMPARE(models.url().toString(), u"http://localhost:11434/v1/models"_s);
    QVERIFY(!models.hasRawHeader("Authorization"));
}
void TestOpenAiRequest::theChatBodyIsTheServersWireFormat()
{
    const QList<AiHistoryEntry> history{
        {u"user"_s, u"Hi <b>&</b> \"there\" 🐾"_s},
        {u"assistant"_s, u"*wags tail*"_s},
        {u"assistant"_s, u"   "_s}, // says nothing: left out
        {u"user"_s, u"first"_s},
        {u"user"_s, u"second"_s}, // joined: templates refuse two user turns in a row
    };
    const QByteArray body = OpenAiBody::chat(u"llama3.2:3b"_s, history, QByteArray("PNG!"), u"Now: then"_s,
                                             ReminderTool::Offer::Left);
    QByteArray expected = R"({"model":"llama3.2:3b","stream":true,"messages":[{"role":"system","content":)";
    expected += QJsonDocument(QJsonArray{AiPersona::text + u"\n\nNow: then"_s})
                    .toJson(QJsonDocument::Compact)
                    .sliced(1)
                    .chopped(1);
    expected += R"(},{"role":"user","content":"Hi <b>&</b> \"there\" )" + u"🐾"_s.toUtf8() +
                R"("},{"role":"assistant","content":"*wags tail*"},)"
                R"({"role":"user","content":[{"type":"text","text":"first\n\nsecond"},)"
                R"({"type":"image_url","image_url":{"url":"data:image/png;base64,UE5HIQ=="}}]}]})";
    QCOMPARE(body, expected);
    QVERIFY(!QJsonDocument::fromJson(body).isNull());
}
void TestOpenAiRequest::theChatOffersTheReminderToolUnlessLeftOut()
{
    const QList<AiHistoryEntry> history{{u"user"_s, u"Remind me to stretch at 14:20"_s}};
    const QByteArray left =
        OpenAiBody::chat(u"m"_s, history, std::nullopt, u"Now: then"_s, ReminderTool::Offer::Left);
    const QByteArray offered = OpenAiBody::chat(u"m"_s, history, std::nullopt, u"Now: then"_s);
    // The same body, with the tools as its last member.
    QVERIFY(offered.startsWith(left.chopped(1) +
                               R"(,"tools":[{"type":"function","function":{"name":"propose_reminder",)"));
    QVERIFY(!left.contains("tools"));
    const QJsonArray tools = QJsonDocument::fromJson(offered)[u"tools"_s].toArray();
    QCOMPARE(tools.size(), 1);
    const QJsonObject parameters = tools[0][u"function"_s][u"parameters"_s].toObject();
    QCOMPARE(parameters[u"type"_s].toString(), u"object"_s);
    QCOMPARE(parameters[u"required"_s].toArray(), (QJsonArray{u"title"_s, u"when"_s, u"repeat"_s}));
    QCOMPARE(parameters[u"properties"_s][u"repeat"_s][u"enum"_s].toArray(),
             (QJsonArray{u"once"_s, u"every_n_hours"_s, u"daily"_s, u"weekly"_s, u"yearly_birthday"_s}));
    QCOMPARE(parameters[u"properties"_s][u"interval_hours"_s][u"type"_s].toString(), u"integer"_s);
}
void TestOpenAiRequest::refusalsOfTheTool_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("refusesTools");
    QTest::newRow("ollama, a model without tools")
        << 400
        << QByteArray(R"({"error":{"message":"registry.ollama.ai/library/gemma3:4b does not support tools",)"
                      R"("type":"api_error","param":null,"code":null}})")
        << true;
    QTest::newRow("ollama, its own error shape")
        << 400 << QByteArray(R"({"error":"qwen:4b does not support tools"})") << true;
    QTest::newRow("llama-server without --jinja")
        << 500
        << QByteArray(R"({"error":{"code":500,"message":"tools param requires --jinja flag",)"
                      R"("type":"server_error"}})")
        << true;
    QTest::newRow("an older llama-server")
        << 500
        << QByteArray(R"({"error":{"code":500,"message":"Unsupported param: tools","type":"server_error"}})")
        << true;
    QTest::newRow("vllm without a tool parser")
        << 400
        << QByteArray(
               R"({"object":"error","message":"\"auto\" tool choice requires --enable-auto-tool-choice )"
               R"(and --tool-call-parser to be set","type":"BadRequestError","code":400})")
        << true;
    QTest::newRow("a refusal of something else")
        << 400 << QByteArray(R"({"error":"model 'x' not found"})") << false;
    QTest::newRow("out of memory") << 500 << QByteArray(R"({"error":{"message":"CUDA out of memory"}})")
                                   << false;
    QTest::newRow("a wrong key, whatever it says")
        << 401 << QByteArray(R"({"error":"no key for tools"})") << false;
    QTest::newRow("an HTML page") << 500 << QByteArray("<html>tools</html>") << false;
}
void TestOpenAiRequest::refusalsOfTheTool()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, refusesTools);
    QCOMPARE(OpenAiRefusal::refusesTools(badStatus(status, body)), refusesTools);
}
void TestOpenAiRequest::refusalsInPawletsWords_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("sentKey");
    QTest::addColumn<QString>("text");

    const QString model = u"qwen3:8b"_s;
    QTest::newRow("401 with a key") << 401 << QByteArray(R"({"error":{"message":"Incorrect API key"}})")
                                    << true << AiErrorText::invalidApiKey();
    QTest::newRow("401 without a key") << 401 << QByteArray() << false << AiErrorText::serverWantsKey();
    QTest::newRow("403") << 403 << QByteArray() << true << AiErrorText::invalidApiKey();
    QTest::newRow("429") << 429 << QByteArray(R"({"error":{"message":"slow down"}})") << true
                         << AiErrorText::rateLimited();
    QTest::newRow("ollama unknown model")
        << 404 << QByteArray(R"({"error":{"message":"model \"qwen3:8b\" not found, try pulling it first"}})")
        << false << AiErrorText::modelUnavailable(model);
    QTest::newRow("vllm unknown model")
        << 404
        << QByteArray(R"({"object":"error","message":"The model `qwen3:8b` does not exist.","code":404})")
        << false << AiErrorText::modelUnavailable(model);
    QTest::newRow("openai unknown model")
        << 404 << QByteArray(R"({"error":{"message":"The model does not exist","code":"model_not_found"}})")
        << true << AiErrorText::modelUnavailable(model);
    QTest::newRow("unknown model as 400") << 400 << QByteArray(R"({"error":"model 'qwen3:8b' not found"})")
                                          << false << AiErrorText::modelUnavailable(model);
    QTest::newRow("404 with no chat there")
        << 404 << QByteArray("404 page not found") << false << AiErrorText::noChatAtAddress();
    QTest::newRow("500 with the server's words")
        << 500 << QByteArray(R"x({"error":{"message":"model requires more system memory (9.1 GiB)"}})x")
        << false << AiErrorText::serverRefused(500, u"model requires more system memory (9.1 GiB)"_s);
    QTest::newRow("502 with an HTML page") << 502 << QByteArray("<html><body>Bad gateway</body></html>")
                                           << false << AiErrorText::serverRefused(502, QString());
}
void TestOpenAiRequest::refusalsInPawletsWords()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, sentKey);
    QFETCH(QString, text);
    QCOMPARE(OpenAiRefusal::errorText(badStatus(status, body), u"qwen3:8b"_s, sentKey), text);
}
void TestOpenAiRequest::transferFailuresInPawletsWords()
{
    HttpOutcome outcome;
    outcome.kind = HttpOutcome::Kind::TransportError;
    QCOMPARE(OpenAiRefusal::errorText(outcome, u"m"_s, false), AiErrorText::unreachable());
    outcome.kind = HttpOutcome::Kind::TimedOut;
    QCOMPARE(OpenAiRefusal::errorText(outcome, u"m"_s, false), AiErrorText::timedOut());
}
void TestOpenAiRequest::aServersMessageIsBoundedPlainText()
{
    const QByteArray longMessage = R"({"error":{"message":")" + QByteArray(2000, 'x') + R"("}})";
    const QString message = OpenAiRefusal::messageOf(longMessage);
    QVERIFY(message.size() <= 301);
    QVERIFY(message.endsWith(u'…'));
    QCOMPARE(OpenAiRefusal::messageOf(R"({"error":{"message":"  two\n\nlines  "}})"), u"two lines"_s);
}
void TestOpenAiRequest::modelLists_data()
{
    QTest::addColumn<bool>("gemini");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<std::optional<QStringList>>("models");
    QTest::addColumn<QString>("nextPage");

    QTest::newRow("ollama") << false
                            << QByteArray(
                                   R"({"object":"list","data":[{"id":"qwen2.5vl:7b","object":"model"},)"
                                   R"({"id":"llama3.2:3b","object":"model"},{"id":" "},{"object":"model"}]})")
                            << std::optional(QStringList{u"qwen2.5vl:7b"_s, u"llama3.2:3b"_s}) << QString();
    QTest::newRow("empty list") << false << QByteArray(R"({"object":"list","data":[]})")
                                << std::optional(QStringList{}) << QString();
    QTest::newRow("not a list") << false << QByteArray(R"({"models":[]})") << std::optional<QStringList>()
                                << QString();
    QTest::newRow("html") << false << QByteArray("<html></html>") << std::optional<QStringList>()
                          << QString();
    QTest::newRow("gemini, only streaming chat models")
        << true
        << QByteArray(
               R"({"models":[)"
               R"({"name":"models/gemini-2.5-flash","supportedGenerationMethods":["generateContent","streamGenerateContent"]},)"
               R"({"name":"models/text-embedding-004","supportedGenerationMethods":["embedContent"]},)"
               R"({"name":"models/gemini-2.5-pro","supportedGenerationMethods":["streamGenerateContent"]},)"
               R"({"name":"models/../../evil?x","supportedGenerationMethods":["streamGenerateContent"]}],)"
               R"("nextPageToken":"abc="})")
        << std::optional(QStringList{u"gemini-2.5-flash"_s, u"gemini-2.5-pro"_s}) << u"abc="_s;
}
void TestOpenAiRequest::modelLists()
{
    QFETCH(bool, gemini);
    QFETCH(QByteArray, json);
    QFETCH(std::optional<QStringList>, models);
    QFETCH(QString, nextPage);
    QString next;
    QCOMPARE(gemini ? ModelCatalog::geminiChatModels(json, &next) : ModelCatalog::serverModels(json), models);
    QCOMPARE(next, nextPage);
}

QTEST_GUILESS_MAIN(TestOpenAiRequest)
#include "tst_openai_request.moc"
