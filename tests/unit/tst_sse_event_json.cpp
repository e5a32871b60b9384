// The answer text of one event payload: RFC 8259 JSON checked in one pass, the
// text taken from candidates[0].content.parts[0].text.
#include "gemini_event_json.h"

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
    // Every one-byte change of realistic payloads reads as Qt's JSON reader reads it.
    void agreesWithQtOnEveryMutation();
};

namespace {

using Fragment = std::optional<QString>;

// The same question asked of Qt's general JSON reader.
Fragment byDocument(const QByteArray &payload)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonArray candidates = document.object().value("candidates"_L1).toArray();
    const QJsonArray parts =
        candidates.first().toObject().value("content"_L1).toObject().value("parts"_L1).toArray();
    const QJsonValue text = parts.first().toObject().value("text"_L1);
    if (!text.isString() || text.toString().isEmpty())
        return std::nullopt;
    return text.toString();
}

// Qt's reader takes an unknown escape such as \i as the letter itself; JSON
// does not, and neither do we. Variants with one are left out of the comparison.
bool hasUnknownEscape(const QByteArray &json)
{
    for (qsizetype i = 0; i + 1 < json.size(); ++i) {
        if (json[i] != '\\')
            continue;
        if (!QByteArrayView("\"\\/bfnrtu").contains(json[i + 1]))
            return true;
        ++i;
    }
    return false;
}

const QList<QByteArray> seeds{
    R"({"candidates": [{"content": {"parts": [{"text": "Hi \"there\" \u00e9\ud83d\udc3e\n"}],"role": "model"},)"
    R"("finishReason": "STOP","index": 0}],"usageMetadata": {"promptTokenCount": 93,"totalTokenCount": 104},)"
    R"("modelVersion": "gemini-2.5-flash","flags": [true, false, null, -12]})",
    R"({"candidates":[{"content":{"parts":[{"text":"a"},{"text":"b"}]}},{"content":{}}]})",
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
    QTest::newRow("escaped member names") << QByteArray(R"({"c\u0061ndidates":[{"content":{"parts":[{"te\u0078t":"x"}]}}]})")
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
    QTest::newRow("too deep") << wrap(R"("x","deep":)" + QByteArray(2000, '[') + QByteArray(2000, ']'))
                              << Fragment();
}

void TestSseEventJson::fragment()
{
    QFETCH(QByteArray, payload);
    QFETCH(Fragment, fragment);
    QCOMPARE(GeminiEventJson::answerFragment(payload), fragment);
}

void TestSseEventJson::agreesWithQtOnEveryMutation()
{
    // Structure only: Qt's reader is lenient about numbers (".5", "1."), so
    // those are pinned down by the table above instead.
    const QByteArray replacements = "\"\\,:[]{}ntx ";
    for (const QByteArray &seed : seeds) {
        QCOMPARE(GeminiEventJson::answerFragment(seed), byDocument(seed));
        for (qsizetype at = 0; at < seed.size(); ++at) {
            QList<QByteArray> variants{QByteArray(seed).remove(at, 1), seed.left(at)};
            for (char c : replacements)
                variants.append(QByteArray(seed).replace(at, 1, QByteArray(1, c)));
            for (const QByteArray &variant : std::as_const(variants)) {
                if (!variant.isValidUtf8() || hasUnknownEscape(variant))
                    continue;
                QVERIFY2(GeminiEventJson::answerFragment(variant) == byDocument(variant), variant.constData());
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestSseEventJson)
#include "tst_sse_event_json.moc"
