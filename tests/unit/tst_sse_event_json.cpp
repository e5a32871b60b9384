// What one event payload says: RFC 8259 JSON checked in one pass, the text
// joined from candidates[0].content.parts[*].text, the functions the model
// calls, and the reasons an answer ended or never began.
#include "gemini_event_json.h"
#include "json_mutations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::StringLiterals;

// Slots are defined after the helpers: moc cannot read raw strings with escaped
// quotes, and it only needs this declaration.
class TestSseEventJson : public QObject
{
    Q_OBJECT

private slots:
    void fragment_data();
    void fragment();
    void reasons_data();
    void reasons();
    void functionCalls_data();
    void functionCalls();
    // Every one-byte change of realistic payloads reads as Qt's JSON reader reads it.
    void agreesWithQtOnEveryMutation();
};

namespace {

using Fragment = std::optional<QString>;
using Calls = std::optional<QList<ToolCall>>;

// The answer text, where there is any.
Fragment textOf(QByteArrayView payload)
{
    const auto event = GeminiEventJson::read(payload);
    if (!event || event->text.isEmpty())
        return std::nullopt;
    return event->text;
}

// A JSON value's text as Qt writes it compactly, whatever the spacing it was read with.
QString compactJson(const QJsonValue &value)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}

// Our reader keeps the args as written; Qt's rewrites them. Compared in one form.
std::optional<GeminiEvent> withCompactArgs(std::optional<GeminiEvent> event)
{
    if (event) {
        for (ToolCall &call : event->functionCalls) {
            if (!call.arguments.isEmpty())
                call.arguments =
                    compactJson(QJsonDocument::fromJson("[" + call.arguments.toUtf8() + "]").array().first());
        }
    }
    return event;
}

// The same questions asked of Qt's general JSON reader.
std::optional<GeminiEvent> byDocument(const QByteArray &payload)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    GeminiEvent event;
    const QJsonObject root = document.object();
    const QJsonObject candidate = root.value("candidates"_L1).toArray().first().toObject();
    const QJsonArray parts = candidate.value("content"_L1).toObject().value("parts"_L1).toArray();
    for (const QJsonValue &part : parts) {
        event.text += part.toObject().value("text"_L1).toString();
        const QJsonObject call = part.toObject().value("functionCall"_L1).toObject();
        const QJsonValue args = call.value("args"_L1);
        if (!call.value("name"_L1).toString().isEmpty())
            event.functionCalls.append(
                {call.value("name"_L1).toString(), args.isUndefined() ? QString() : compactJson(args)});
    }
    event.finishReason = candidate.value("finishReason"_L1).toString();
    event.blockReason = root.value("promptFeedback"_L1).toObject().value("blockReason"_L1).toString();
    return event;
}

QByteArray describe(const std::optional<GeminiEvent> &event)
{
    if (!event)
        return "not JSON";
    QString calls;
    for (const ToolCall &call : event->functionCalls)
        calls += QStringLiteral(" %1(%2)").arg(call.name, call.arguments);
    return QStringLiteral("text \"%1\", finish \"%2\", block \"%3\", calls%4")
        .arg(event->text, event->finishReason, event->blockReason, calls)
        .toUtf8();
}

const QList<QByteArray> seeds{
    R"({"candidates": [{"content": {"parts": [{"text": "Hi \"there\" \u00e9\ud83d\udc3e\n"}],"role": "model"},)"
    R"("finishReason": "STOP","index": 0}],"usageMetadata": {"promptTokenCount": 93,"totalTokenCount": 104},)"
    R"("modelVersion": "gemini-2.5-flash","flags": [true, false, null, -12]})",
    R"({"candidates":[{"content":{"parts":[{"text":"a"},{"text":"b"}]}},{"content":{}}]})",
    R"({"candidates":[{"content":{"parts":[{"text":"x","thought":false},{"inline_data":{}},{"text":"y"}]},)"
    R"("finishReason":"SAFETY","safetyRatings":[{"category":"HARM","probability":"HIGH"}]}],)"
    R"("promptFeedback":{"blockReason":"OTHER","safetyRatings":[]}})",
    R"({"candidates":[{"content":{"parts":[{"text":"On it"},{"functionCall":{"name":"propose_reminder",)"
    R"("args":{"title":"Stretch","when":"2026-12-18T14:20","n":[true, null, {}]}}}],"role":"model"},)"
    R"("finishReason":"STOP"}]})",
};

} // namespace

void TestSseEventJson::fragment_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Fragment>("fragment");
    const auto wrap = [](const QByteArray &text) {
        return R"({"candidates":[{"content":{"parts":[{"text":)" + text + "}]}}]}";
    };
    QTest::newRow("plain") << wrap(R"("Hello")") << Fragment(u"Hello"_s);
    QTest::newRow("escapes") << wrap(R"("\"\\\/\b\f\n\r\t\u00e9\ud83d\udc3e")")
                             << Fragment(u"\"\\/\b\f\n\r\té🐾"_s);
    QTest::newRow("raw UTF-8") << wrap("\"é🐾\"") << Fragment(u"é🐾"_s);
    QTest::newRow("escaped member names")
        << QByteArray(R"({"c\u0061ndidates":[{"content":{"parts":[{"te\u0078t":"x"}]}}]})")
        << Fragment(u"x"_s);
    QTest::newRow("last duplicate counts") << wrap(R"("first","text":"second")") << Fragment(u"second"_s);
    QTest::newRow("later duplicate of another type") << wrap(R"("first","text":5)") << Fragment();
    QTest::newRow("empty text") << wrap(R"("")") << Fragment();
    QTest::newRow("text null") << wrap("null") << Fragment();
    QTest::newRow("text an object") << wrap(R"({"text":"x"})") << Fragment();
    QTest::newRow("raw control character") << wrap("\"a\tb\"") << Fragment();
    QTest::newRow("bad escape") << wrap(R"("\x41")") << Fragment();
    QTest::newRow("short \\u") << wrap(R"("\u12")") << Fragment();
    QTest::newRow("unterminated") << QByteArray(R"({"candidates":[{"content":{"parts":[{"text":"x"}]}}])")
                                  << Fragment();
    QTest::newRow("trailing garbage") << wrap(R"("x")") + " x" << Fragment();
    QTest::newRow("trailing comma") << QByteArray(R"({"candidates":[{"content":{"parts":[{"text":"x"},]}}]})")
                                    << Fragment();
    QTest::newRow("numbers") << wrap(R"("x","n":[0,-0,12,-3.25,1e5,1E+5,2.5e-3])") << Fragment(u"x"_s);
    QTest::newRow("leading zero") << wrap(R"("x","n":01)") << Fragment();
    QTest::newRow("no digit before the point") << wrap(R"("x","n":.5)") << Fragment();
    QTest::newRow("no digit after the point") << wrap(R"("x","n":1.)") << Fragment();
    QTest::newRow("no exponent digits") << wrap(R"("x","n":1e+)") << Fragment();
    QTest::newRow("lone minus") << wrap(R"("x","n":-)") << Fragment();
    QTest::newRow("top-level array") << QByteArray(R"([{"candidates":[]}])") << Fragment();
    QTest::newRow("every part, in order")
        << wrap(R"("a"},{"inline_data":{"data":"AAAA"}},{"text":null},{"text":"b")") << Fragment(u"ab"_s);
    QTest::newRow("later duplicate of one part")
        << wrap(R"("a","text":"A"},{"text":"b")") << Fragment(u"Ab"_s);
    QTest::newRow("later duplicate of the parts")
        << QByteArray(R"({"candidates":[{"content":{"parts":[{"text":"a"}],"parts":[{"text":"b"}]}}]})")
        << Fragment(u"b"_s);
    QTest::newRow("other candidates ignored")
        << QByteArray(
               R"({"candidates":[{"content":{"parts":[{"text":"a"}]}},{"content":{"parts":[{"text":"z"}]}}]})")
        << Fragment(u"a"_s);
    QTest::newRow("too deep") << wrap(R"("x","deep":)" + QByteArray(2000, '[') + QByteArray(2000, ']'))
                              << Fragment();
}

void TestSseEventJson::fragment()
{
    QFETCH(QByteArray, payload);
    QFETCH(Fragment, fragment);
    QCOMPARE(textOf(payload), fragment);
}

void TestSseEventJson::reasons_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("finishReason");
    QTest::addColumn<QString>("blockReason");
    QTest::newRow("finished with text")
        << QByteArray(R"({"candidates":[{"content":{"parts":[{"text":"x"}]},"finishReason":"STOP"}]})")
        << u"STOP"_s << QString();
    QTest::newRow("finished without content")
        << QByteArray(R"({"candidates":[{"finishReason":"SAFETY","index":0}]})") << u"SAFETY"_s << QString();
    QTest::newRow("prompt blocked")
        << QByteArray(R"({"promptFeedback":{"blockReason":"SAFETY","safetyRatings":[]},"usageMetadata":{}})")
        << QString() << u"SAFETY"_s;
    QTest::newRow("only the first candidate's")
        << QByteArray(R"({"candidates":[{"index":0},{"finishReason":"SAFETY"}]})") << QString() << QString();
    QTest::newRow("not a string")
        << QByteArray(R"({"candidates":[{"finishReason":3}],"promptFeedback":{"blockReason":{}}})")
        << QString() << QString();
    QTest::newRow("in the wrong place")
        << QByteArray(
               R"({"finishReason":"STOP","candidates":[{"blockReason":"SAFETY"}],"blockReason":"OTHER"})")
        << QString() << QString();
    QTest::newRow("later duplicate of the candidates")
        << QByteArray(R"({"candidates":[{"finishReason":"SAFETY"}],"candidates":[{"index":0}]})") << QString()
        << QString();
}

void TestSseEventJson::reasons()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, finishReason);
    QFETCH(QString, blockReason);
    const auto event = GeminiEventJson::read(payload);
    QVERIFY(event);
    QCOMPARE(event->finishReason, finishReason);
    QCOMPARE(event->blockReason, blockReason);
}

void TestSseEventJson::functionCalls_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Calls>("calls"); // nothing: not JSON
    const auto wrap = [](const QByteArray &parts) {
        return R"({"candidates":[{"content":{"parts":[)" + parts + R"(],"role":"model"}}]})";
    };
    const QString name = u"propose_reminder"_s;
    QTest::newRow("the args as written, spacing and escapes kept")
        << wrap(R"({"functionCall":{"name":"propose_reminder","args":{"title" : "Tea \"now\"\u00e9"}}})")
        << Calls({{name, uR"({"title" : "Tea \"now\"\u00e9"})"_s}});
    QTest::newRow("beside text, and after a thought signature")
        << wrap(R"({"text":"Sure"},{"functionCall":{"args":{},"name":"propose_reminder"},)"
                R"("thoughtSignature":"abc"})")
        << Calls({{name, u"{}"_s}});
    QTest::newRow("two calls, in order")
        << wrap(R"({"functionCall":{"name":"a","args":{"x":1}}},{"functionCall":{"name":"b"}})")
        << Calls({{u"a"_s, u"{\"x\":1}"_s}, {u"b"_s, QString()}});
    QTest::newRow("no name") << wrap(R"({"functionCall":{"args":{"x":1}}})") << Calls(QList<ToolCall>{});
    QTest::newRow("a name of another type")
        << wrap(R"({"functionCall":{"name":7,"args":{}}})") << Calls(QList<ToolCall>{});
    QTest::newRow("later duplicates count")
        << wrap(R"({"functionCall":{"name":"a","args":{"x":1},"name":"b","args":[2]}})")
        << Calls({{u"b"_s, u"[2]"_s}});
    QTest::newRow("args not valid JSON") << wrap(R"({"functionCall":{"name":"a","args":{"x":}}})") << Calls();
}

void TestSseEventJson::functionCalls()
{
    QFETCH(QByteArray, payload);
    QFETCH(Calls, calls);
    const auto event = GeminiEventJson::read(payload);
    QCOMPARE(event.has_value(), calls.has_value());
    if (event)
        QCOMPARE(event->functionCalls, *calls);
}

void TestSseEventJson::agreesWithQtOnEveryMutation()
{
    for (const QByteArray &seed : seeds) {
        QCOMPARE(describe(withCompactArgs(GeminiEventJson::read(seed))), describe(byDocument(seed)));
        for (const QByteArray &variant : JsonMutations::of(seed)) {
            const auto ours = withCompactArgs(GeminiEventJson::read(variant));
            const auto qts = byDocument(variant);
            QVERIFY2(ours == qts,
                     (variant + "\n ours: " + describe(ours) + "\n Qt's: " + describe(qts)).constData());
        }
    }
}

QTEST_APPLESS_MAIN(TestSseEventJson)
#include "tst_sse_event_json.moc"
