// What one chunk of an OpenAI-compatible stream says: RFC 8259 JSON checked in
// one pass, the delta of the first choice, tool-call steps, and errors.
#include "json_mutations.h"
#include "openai_event_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <cmath>

using namespace Qt::StringLiterals;

// Slots are defined after the helpers: moc cannot read raw strings with escaped
// quotes, and it only needs this declaration.
class TestOpenAiEventJson : public QObject
{
    Q_OBJECT

private slots:
    void event_data();
    void event();
    void toolCalls_data();
    void toolCalls();
    void errorLine_data();
    void errorLine();
    // Every one-byte change of realistic chunks reads as Qt's JSON reader reads it.
    void agreesWithQtOnEveryMutation();
};

namespace {

using Event = std::optional<OpenAiEvent>;

OpenAiEvent said(const QString &content, const QString &reasoning = {}, const QString &finishReason = {})
{
    OpenAiEvent event;
    event.content = content;
    event.reasoning = reasoning;
    event.finishReason = finishReason;
    return event;
}

OpenAiEvent error(const QString &message, const QString &code)
{
    OpenAiEvent event;
    event.isError = true;
    event.errorMessage = message;
    event.errorCode = code;
    return event;
}

QByteArray withDelta(const QByteArray &delta)
{
    return R"({"id":"chatcmpl-1","object":"chat.completion.chunk","choices":[{"index":0,"delta":)" + delta +
           R"(,"finish_reason":null}]})";
}

// The same questions asked of Qt's general JSON reader.
Event byDocument(const QByteArray &payload)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::nullopt;
    const QJsonObject root = document.object();
    const QJsonObject choice = root.value("choices"_L1).toArray().first().toObject();
    const QJsonObject delta = choice.value("delta"_L1).toObject();
    OpenAiEvent event;
    event.content = delta.value("content"_L1).toString();
    event.reasoning = delta.value("reasoning_content"_L1).toString();
    if (event.reasoning.isEmpty())
        event.reasoning = delta.value("reasoning"_L1).toString();
    event.finishReason = choice.value("finish_reason"_L1).toString();
    for (const QJsonValue &element : delta.value("tool_calls"_L1).toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject call = element.toObject();
        const QJsonObject function = call.value("function"_L1).toObject();
        const double index = call.value("index"_L1).toDouble(-1);
        event.toolCalls.append({index >= 0 && index <= INT_MAX && index == std::floor(index) ? int(index) : 0,
                                call.value("id"_L1).toString(), function.value("name"_L1).toString(),
                                function.value("arguments"_L1).toString()});
    }
    const QJsonValue errorValue = root.value("error"_L1);
    event.isError = errorValue.isObject() || errorValue.isString();
    event.errorMessage =
        errorValue.isString() ? errorValue.toString() : errorValue.toObject().value("message"_L1).toString();
    const QJsonValue code = errorValue.toObject().value("code"_L1);
    event.errorCode = code.isDouble() ? QString::number(code.toDouble()) : code.toString();
    if (event.errorCode.isEmpty())
        event.errorCode = errorValue.toObject().value("type"_L1).toString();
    return event;
}

QByteArray describe(const Event &event)
{
    if (!event)
        return "not JSON";
    QStringList calls;
    for (const OpenAiToolCallDelta &call : event->toolCalls)
        calls.append(u"%1 %2 %3 %4"_s.arg(call.index).arg(call.id, call.name, call.arguments));
    return u"content \"%1\", reasoning \"%2\", finish \"%3\", error %4 \"%5\" \"%6\", calls [%7]"_s
        .arg(event->content, event->reasoning, event->finishReason)
        .arg(event->isError)
        .arg(event->errorMessage, event->errorCode, calls.join(u"; "_s))
        .toUtf8();
}

const QList<QByteArray> seeds{
    R"({"id":"chatcmpl-9","object":"chat.completion.chunk","created":1747,"usage":{"prompt_tokens":9,"x":[1,{}]},)"
    R"("choices":[{"index":0,"delta":{"role":"assistant","content":"Hi \"you\"\n\u00e9\ud83d\udc3e",)"
    R"("reasoning_content":null,"reasoning":"hm"},"logprobs":null,"finish_reason":"stop"},{"delta":{}}]})",
    R"({"choices":[{"delta":{"tool_calls":[{"index":1,"id":"call_7","type":"function","function":)"
    R"({"name":"add_reminder","arguments":"{\"at\":"}},{"index":2,"function":{"arguments":"5}"}}]}}]})",
    R"({"error":{"code":429,"message":"Rate limit","type":"rate_limit_error","param":null},"choices":[]})",
};

} // namespace

void TestOpenAiEventJson::event_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Event>("event");
    QTest::newRow("content") << withDelta(R"({"content":"Hello"})") << Event(said(u"Hello"_s));
    QTest::newRow("escapes and surrogate pairs")
        << withDelta(R"({"content":"\"\\\/\b\f\n\r\t\u00e9\ud83d\udc3e"})")
        << Event(said(u"\"\\/\b\f\n\r\té🐾"_s));
    QTest::newRow("raw UTF-8") << withDelta("{\"content\":\"é🐾\"}") << Event(said(u"é🐾"_s));
    QTest::newRow("nested objects before the choices")
        << QByteArray(
               R"({"usage":{"prompt_tokens":3,"details":{"cached":[0,{"choices":[{"delta":)"
               R"({"content":"no"}}]}]}},"x_groq":{"id":"req"},"choices":[{"delta":{"content":"yes"}}]})")
        << Event(said(u"yes"_s));
    QTest::newRow("the role alone") << withDelta(R"({"role":"assistant"})") << Event(said({}));
    QTest::newRow("content null") << withDelta(R"({"role":"assistant","content":null})") << Event(said({}));
    QTest::newRow("no choices, usage")
        << QByteArray(R"({"choices":[],"usage":{"prompt_tokens":12,"completion_tokens":3}})")
        << Event(said({}));
    QTest::newRow("finish reason, empty delta")
        << QByteArray(R"({"choices":[{"index":0,"delta":{},"finish_reason":"length"}]})")
        << Event(said({}, {}, u"length"_s));
    QTest::newRow("reasoning_content")
        << withDelta(R"({"reasoning_content":"Hmm","content":null})") << Event(said({}, u"Hmm"_s));
    QTest::newRow("reasoning") << withDelta(R"({"reasoning":"Hmm"})") << Event(said({}, u"Hmm"_s));
    QTest::newRow("reasoning_content before reasoning")
        << withDelta(R"({"reasoning":"b","reasoning_content":"a"})") << Event(said({}, u"a"_s));
    QTest::newRow("reasoning when reasoning_content is null")
        << withDelta(R"({"reasoning_content":null,"reasoning":"b"})") << Event(said({}, u"b"_s));
    QTest::newRow("only the first choice")
        << QByteArray(
               R"({"choices":[{"delta":{"content":"a"}},{"delta":{"content":"z"},"finish_reason":"stop"}]})")
        << Event(said(u"a"_s));
    QTest::newRow("last duplicate counts")
        << withDelta(R"({"content":"first","content":"second"})") << Event(said(u"second"_s));
    QTest::newRow("later duplicate of another type")
        << withDelta(R"({"content":"first","content":7})") << Event(said({}));
    QTest::newRow("later duplicate of the delta")
        << QByteArray(
               R"({"choices":[{"delta":{"content":"a","reasoning":"r"},"delta":{"role":"assistant"}}]})")
        << Event(said({}));
    QTest::newRow("later duplicate of the choices")
        << QByteArray(R"({"choices":[{"delta":{"content":"a"},"finish_reason":"stop"}],"choices":[]})")
        << Event(said({}));
    QTest::newRow("escaped member names")
        << QByteArray(R"({"ch\u006fices":[{"delta":{"c\u006fntent":"x"}}]})") << Event(said(u"x"_s));
    QTest::newRow("wrong types")
        << QByteArray(
               R"({"choices":[{"delta":{"content":["a"],"reasoning":{"text":"r"}},"finish_reason":1}]})")
        << Event(said({}));
    QTest::newRow("choices an object")
        << QByteArray(R"({"choices":{"delta":{"content":"a"}}})") << Event(said({}));
    QTest::newRow("delta a string") << QByteArray(R"({"choices":[{"delta":"a"}]})") << Event(said({}));
    QTest::newRow("a top-level array")
        << QByteArray(R"([{"choices":[{"delta":{"content":"a"}}]}])") << Event(said({}));
    QTest::newRow("error object, numeric code")
        << QByteArray(R"({"error":{"message":"Rate limit reached","type":"rate_limit_error","code":429}})")
        << Event(error(u"Rate limit reached"_s, u"429"_s));
    QTest::newRow("error object, code null: its type")
        << QByteArray(
               R"({"error":{"message":"model not found","type":"api_error","param":null,"code":null}})")
        << Event(error(u"model not found"_s, u"api_error"_s));
    QTest::newRow("error a string") << QByteArray(R"({"error":"upstream timed out"})")
                                    << Event(error(u"upstream timed out"_s, {}));
    QTest::newRow("error without a message") << QByteArray(R"({"error":{}})") << Event(error({}, {}));
    QTest::newRow("error null is none")
        << QByteArray(R"({"error":null,"choices":[{"delta":{"content":"a"}}]})") << Event(said(u"a"_s));
    QTest::newRow("error beside the choices")
        << QByteArray(R"({"error":{"code":"server_error","message":"Provider disconnected"},)"
                      R"("choices":[{"index":0,"delta":{"content":""},"finish_reason":"error"}]})")
        << Event([] {
               OpenAiEvent event = error(u"Provider disconnected"_s, u"server_error"_s);
               event.finishReason = u"error"_s;
               return event;
           }());
    QTest::newRow("unterminated") << QByteArray(R"({"choices":[{"delta":{"content":"x"}}])") << Event();
    QTest::newRow("trailing comma") << withDelta(R"({"content":"x",})") << Event();
    QTest::newRow("raw control character") << withDelta("{\"content\":\"a\tb\"}") << Event();
    QTest::newRow("bad escape") << withDelta(R"({"content":"\x41"})") << Event();
    QTest::newRow("trailing garbage") << withDelta(R"({"content":"x"})") + "}" << Event();
    QTest::newRow("empty") << QByteArray() << Event();
    QTest::newRow("too deep") << withDelta(R"({"content":"x","deep":)" + QByteArray(2000, '[') +
                                           QByteArray(2000, ']') + "}")
                              << Event();
}

void TestOpenAiEventJson::event()
{
    QFETCH(QByteArray, payload);
    QFETCH(Event, event);
    const Event read = OpenAiEventJson::read(payload);
    QVERIFY2(read == event, describe(read) + "\n expected: " + describe(event));
}

void TestOpenAiEventJson::toolCalls_data()
{
    using Calls = QList<OpenAiToolCallDelta>;
    QTest::addColumn<QByteArray>("toolCalls");
    QTest::addColumn<Calls>("calls");
    QTest::newRow("first step: id and name")
        << QByteArray(R"([{"index":0,"id":"call_Ab1","type":"function",)"
                      R"("function":{"name":"add_reminder","arguments":""}}])")
        << Calls{{0, u"call_Ab1"_s, u"add_reminder"_s, {}}};
    QTest::newRow("later step: an arguments fragment")
        << QByteArray(R"([{"index":0,"function":{"arguments":"{\"title\":\"Dri"}}])")
        << Calls{{0, {}, {}, u"{\"title\":\"Dri"_s}};
    QTest::newRow("two calls in one chunk")
        << QByteArray(R"([{"index":0,"function":{"arguments":"}"}},{"index":1,"id":"call_2",)"
                      R"("function":{"name":"add_reminder","arguments":"{}"}}])")
        << Calls{{0, {}, {}, u"}"_s}, {1, u"call_2"_s, u"add_reminder"_s, u"{}"_s}};
    QTest::newRow("what is not a call is passed over")
        << QByteArray(R"([null,"x",{"index":3,"id":"c"},[{"index":4}]])") << Calls{{3, u"c"_s, {}, {}}};
    QTest::newRow("an index that is no count is 0")
        << QByteArray(R"([{"index":"2","id":"a"},{"index":-1,"id":"b"},{"index":1.5,"id":"c"},)"
                      R"({"index":99999999999,"id":"d"},{"index":2.0,"id":"e"}])")
        << Calls{{0, u"a"_s, {}, {}},
                 {0, u"b"_s, {}, {}},
                 {0, u"c"_s, {}, {}},
                 {0, u"d"_s, {}, {}},
                 {2, u"e"_s, {}, {}}};
    QTest::newRow("arguments not text")
        << QByteArray(R"([{"index":0,"function":{"name":"f","arguments":{"at":5}}}])")
        << Calls{{0, {}, u"f"_s, {}}};
    QTest::newRow("later duplicate of the function")
        << QByteArray(R"([{"index":0,"function":{"name":"f","arguments":"{"},"function":{"arguments":"}"}}])")
        << Calls{{0, {}, {}, u"}"_s}};
    QTest::newRow("tool_calls null") << QByteArray("null") << Calls{};
}

void TestOpenAiEventJson::toolCalls()
{
    QFETCH(QByteArray, toolCalls);
    QFETCH(QList<OpenAiToolCallDelta>, calls);
    const Event read = OpenAiEventJson::read(withDelta(R"({"content":null,"tool_calls":)" + toolCalls + "}"));
    QVERIFY(read);
    QCOMPARE(read->toolCalls, calls);
}

// llama.cpp's server may send the error object alone, on a line of its own.
void TestOpenAiEventJson::errorLine_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Event>("event");
    QTest::newRow("object") << QByteArray(
                                   R"({"code":400,"message":"the request exceeds the available context )"
                                   R"(size","type":"exceed_context_size_error"})")
                            << Event(error(u"the request exceeds the available context size"_s, u"400"_s));
    QTest::newRow("string") << QByteArray(R"("slot unavailable")") << Event(error(u"slot unavailable"_s, {}));
    QTest::newRow("neither") << QByteArray("42") << Event(OpenAiEvent());
    QTest::newRow("not JSON") << QByteArray(R"({"message":)") << Event();
}

void TestOpenAiEventJson::errorLine()
{
    QFETCH(QByteArray, payload);
    QFETCH(Event, event);
    const Event read = OpenAiEventJson::readError(payload);
    QVERIFY2(read == event, describe(read) + "\n expected: " + describe(event));
}

void TestOpenAiEventJson::agreesWithQtOnEveryMutation()
{
    for (const QByteArray &seed : seeds) {
        QCOMPARE(describe(OpenAiEventJson::read(seed)), describe(byDocument(seed)));
        for (const QByteArray &variant : JsonMutations::of(seed)) {
            const Event ours = OpenAiEventJson::read(variant);
            const Event qts = byDocument(variant);
            QVERIFY2(ours == qts,
                     (variant + "\n ours: " + describe(ours) + "\n Qt's: " + describe(qts)).constData());
        }
    }
}

QTEST_APPLESS_MAIN(TestOpenAiEventJson)
#include "tst_openai_event_json.moc"
