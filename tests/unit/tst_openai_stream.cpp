// Reading the streamed answer of OpenAI-compatible servers, chunk by chunk, with
// no network: bodies written as Ollama, llama.cpp's server, vLLM, OpenRouter and
// OpenAI send them, each read whole, cut in two at every byte and fed a byte at
// a time.
#include "openai_stream_parser.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Slots are defined after the helpers: moc cannot read raw strings with escaped
// quotes, and it only needs this declaration.
class TestOpenAiStream : public QObject
{
    Q_OBJECT

private slots:
    void bodies_data();
    void bodies();
    void toolCallSteps();
    void nothingAfterTheEnd_data();
    void nothingAfterTheEnd();
    void aLineTooLargeEndsTheStream();
};

namespace {

using Kind = OpenAiStreamEvent::Kind;

// Everything a body said, in order: its pieces, then how it ended.
struct Reading
{
    QList<OpenAiStreamEvent> events;
    bool sawEvent = false;
};

// As the chat reads a body: each chunk as it comes, then finish() once it ended.
Reading read(const QList<QByteArray> &chunks)
{
    OpenAiStreamParser parser;
    Reading reading;
    const auto ended = [&] { return !reading.events.isEmpty() && reading.events.last().kind != Kind::Piece; };
    for (const QByteArray &chunk : chunks) {
        parser.append(chunk);
        while (!ended()) {
            const auto event = parser.next();
            if (!event)
                break;
            reading.events.append(*event);
        }
    }
    if (!ended()) {
        reading.events.append(parser.finish());
        if (!ended())
            reading.events.append(parser.next().value_or(OpenAiStreamEvent{}));
    }
    reading.sawEvent = parser.sawEvent();
    return reading;
}

QList<QByteArray> bytesOf(const QByteArray &body)
{
    QList<QByteArray> bytes;
    for (char c : body)
        bytes.append(QByteArray(1, c));
    return bytes;
}

QString describe(const QList<OpenAiStreamEvent> &events)
{
    QStringList lines;
    for (const OpenAiStreamEvent &event : events) {
        lines.append(
            u"%1 text \"%2\" thought \"%3\" finish \"%4\" error \"%5\" \"%6\" calls %7"_s.arg(int(event.kind))
                .arg(event.text, event.thought, event.finishReason, event.errorMessage, event.errorCode)
                .arg(event.toolCalls.size()));
    }
    return lines.join(u'\n');
}

// A chunk as Ollama's OpenAI-compatible endpoint sends it.
QByteArray ollama(const QByteArray &delta, const QByteArray &finishReason = "null")
{
    return R"(data: {"id":"chatcmpl-412","object":"chat.completion.chunk","created":1747051230,"model":"qwen3:4b",)"
           R"("system_fingerprint":"fp_ollama","choices":[{"index":0,"delta":)" +
           delta + R"(,"finish_reason":)" + finishReason + "}]}\n\n";
}

// llama.cpp's server puts the choices first and its timings last.
QByteArray llamaServer(const QByteArray &delta, const QByteArray &finishReason = "null")
{
    return R"(data: {"choices":[{"finish_reason":)" + finishReason + R"(,"index":0,"delta":)" + delta +
           R"(}],"created":1747051230,"id":"chatcmpl-Zq8","model":"gpt-3.5-turbo",)"
           R"("system_fingerprint":"b5361-cf0a43bb","object":"chat.completion.chunk"})"
           "\n\n";
}

QByteArray vllm(const QByteArray &delta, const QByteArray &finishReason = "null")
{
    return R"(data: {"id":"chatcmpl-8f2e","object":"chat.completion.chunk","created":1747051230,)"
           R"("model":"Qwen/Qwen3-8B","choices":[{"index":0,"delta":)" +
           delta + R"(,"logprobs":null,"finish_reason":)" + finishReason + R"(,"stop_reason":null}]})" +
           "\n\n";
}

QByteArray openRouter(const QByteArray &delta, const QByteArray &finishReason = "null")
{
    return R"(data: {"id":"gen-1747051230-x","provider":"DeepInfra","model":"deepseek/deepseek-r1",)"
           R"("object":"chat.completion.chunk","created":1747051230,"choices":[{"index":0,"delta":)" +
           delta + R"(,"finish_reason":)" + finishReason + R"(,"native_finish_reason":)" + finishReason +
           R"(,"logprobs":null}]})" + "\n\n";
}

QByteArray openAi(const QByteArray &delta, const QByteArray &finishReason = "null")
{
    return R"(data: {"id":"chatcmpl-BWx","object":"chat.completion.chunk","created":1747051230,)"
           R"("model":"gpt-4o-mini-2024-07-18","service_tier":"default","system_fingerprint":"fp_0392822090",)"
           R"("choices":[{"index":0,"delta":)" +
           delta + R"(,"logprobs":null,"finish_reason":)" + finishReason + R"(}],"usage":null})" + "\n\n";
}

QByteArray content(const QByteArray &text)
{
    return R"({"content":")" + text + R"("})";
}

const QByteArray done = "data: [DONE]\n\n";
const QByteArray stop = R"("stop")";

} // namespace

void TestOpenAiStream::bodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("thought");
    QTest::addColumn<QString>("finishReason"); // the last one given
    QTest::addColumn<OpenAiStreamEvent>("end");
    QTest::addColumn<bool>("sawEvent");

    const OpenAiStreamEvent doneEvent = OpenAiStreamEvent::ofKind(Kind::Done);
    const auto errorEvent = [](const QString &message, const QString &code) {
        OpenAiStreamEvent event = OpenAiStreamEvent::ofKind(Kind::Error);
        event.errorMessage = message;
        event.errorCode = code;
        return event;
    };

    QTest::newRow("OpenAI: role first, usage last")
        << openAi(R"({"role":"assistant","content":"","refusal":null})") + openAi(content("Hi")) +
               openAi(content(R"( there! \"Stretch\" \u00e9 \ud83d\udc3e\n)")) + openAi("{}", stop) +
               R"(data: {"id":"chatcmpl-BWx","object":"chat.completion.chunk","created":1747051230,)"
               R"("model":"gpt-4o-mini-2024-07-18","choices":[],"usage":{"prompt_tokens":19,)"
               R"("completion_tokens":10,"total_tokens":29}})"
               "\n\n" +
               done
        << u"Hi there! \"Stretch\" é 🐾\n"_s << QString() << u"stop"_s << doneEvent << true;
    QTest::newRow("Ollama, a <think> block in the content")
        << ollama(R"({"role":"assistant","content":"<think>"})") + ollama(content(R"(\nThe user says hi.)")) +
               ollama(content(R"(\n</think>)")) + ollama(content(R"(\n\n)")) + ollama(content("Hello!")) +
               ollama(R"({"role":"assistant","content":""})", stop) + done
        << u"Hello!"_s << u"\nThe user says hi.\n"_s << u"stop"_s << doneEvent << true;
    QTest::newRow("Ollama, the reasoning field")
        << ollama(R"({"role":"assistant","content":"","reasoning":"Short"})") +
               ollama(R"({"role":"assistant","content":"","reasoning":" answer."})") +
               ollama(R"({"role":"assistant","content":"Yes."})") +
               ollama(R"({"role":"assistant","content":""})", stop) + done
        << u"Yes."_s << u"Short answer."_s << u"stop"_s << doneEvent << true;
    QTest::newRow("llama-server, reasoning_content, cut off by length")
        << llamaServer(R"({"role":"assistant","content":null})") +
               llamaServer(R"({"reasoning_content":"Count"})") +
               llamaServer(R"({"reasoning_content":"ing."})") + llamaServer(R"({"content":"One, two"})") +
               R"(data: {"choices":[{"finish_reason":"length","index":0,"delta":{}}],"created":1747051230,)"
               R"("id":"chatcmpl-Zq8","model":"gpt-3.5-turbo","object":"chat.completion.chunk","usage":)"
               R"({"completion_tokens":4,"prompt_tokens":8,"total_tokens":12},"timings":{"predicted_n":4}})"
               "\n\n" +
               done
        << u"One, two"_s << u"Counting."_s << u"length"_s << doneEvent << true;
    QTest::newRow("llama-server, <think> tags cut between chunks")
        << llamaServer(content("<")) + llamaServer(content("th")) + llamaServer(content("ink>Let me")) +
               llamaServer(content(" see.</")) + llamaServer(content("thi")) + llamaServer(content("nk>")) +
               llamaServer(content(R"(\n)")) + llamaServer(content(R"( \nIt is 4. <think> stays)")) +
               llamaServer("{}", stop) + done
        << u"It is 4. <think> stays"_s << u"Let me see."_s << u"stop"_s << doneEvent << true;
    QTest::newRow("llama-server, an error line")
        << llamaServer(content("Once upon")) +
               R"(error: {"code":400,"message":"the request exceeds the available context size, try increasing it",)"
               R"("type":"exceed_context_size_error","n_prompt_tokens":4200,"n_ctx":4096})"
               "\n\n"
        << u"Once upon"_s << QString() << QString()
        << errorEvent(u"the request exceeds the available context size, try increasing it"_s, u"400"_s)
        << true;
    QTest::newRow("vLLM, an error mid-stream")
        << vllm(R"({"role":"assistant","content":""})") + vllm(content("Partial")) +
               R"(data: {"error": {"object": "error", "message": "CUDA out of memory.", "type": )"
               R"("InternalServerError", "param": null, "code": 500}})"
               "\n\n" +
               done
        << u"Partial"_s << QString() << QString() << errorEvent(u"CUDA out of memory."_s, u"500"_s) << true;
    QTest::newRow("vLLM, [DONE] missing, no final line feed")
        << vllm(R"({"role":"assistant","content":""})") + vllm(R"({"reasoning_content":"Plan."})") +
               vllm(content("Done")) + vllm(content(" here"), stop).trimmed()
        << u"Done here"_s << u"Plan."_s << u"stop"_s << doneEvent << true;
    QTest::newRow("OpenRouter: comments, reasoning, error")
        << QByteArray(": OPENROUTER PROCESSING\n\n: OPENROUTER PROCESSING\n\n") +
               openRouter(
                   R"({"role":"assistant","content":"","reasoning":"Think.","reasoning_details":[]})") +
               openRouter(R"({"role":"assistant","content":"Answer"})") +
               R"(data: {"id":"gen-1747051230-x","object":"chat.completion.chunk","created":1747051230,)"
               R"("model":"deepseek/deepseek-r1","provider":"DeepInfra","error":{"code":"server_error",)"
               R"("message":"Provider disconnected unexpectedly"},"choices":[{"index":0,"delta":{"content":""},)"
               R"("finish_reason":"error"}]})"
               "\n\n" +
               done
        << u"Answer"_s << u"Think."_s << QString()
        << errorEvent(u"Provider disconnected unexpectedly"_s, u"server_error"_s) << true;
    QTest::newRow("a proxy: CRLF, \"data:\" without the space, other fields")
        << QByteArray("retry: 3000\r\n\r\nevent: message\r\nid: 1\r\ndata:") +
               openAi(content("a")).mid(6).trimmed() +
               "\r\n\r\n: keep-alive\r\n\r\nid: 2\r\ndata: " + openAi(content("b"), stop).mid(6).trimmed() +
               "\r\n\r\ndata:[DONE]\r\n\r\n"
        << u"ab"_s << QString() << u"stop"_s << doneEvent << true;
    QTest::newRow("malformed lines are passed over")
        << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"lost\n\n") + "data: [DONE\n\n" +
               "data: \"text\"\n\n" + ollama(content("kept")) + done
        << u"kept"_s << QString() << QString() << doneEvent << true;
    QTest::newRow("ending inside the block, a tag begun")
        << ollama(content(R"(\n  <think>)")) + ollama(content("Hmm")) + ollama(content("</thi")) << QString()
        << u"Hmm</thi"_s << QString() << doneEvent << true;
    QTest::newRow("what could have been a tag, at the end")
        << ollama(content(" <th")) + done << u" <th"_s << QString() << QString() << doneEvent << true;
    QTest::newRow("not a <think> tag")
        << ollama(content("<thinking")) + ollama(content(" aloud</think>")) + done
        << u"<thinking aloud</think>"_s << QString() << QString() << doneEvent << true;
    QTest::newRow("text before <think>")
        << ollama(content("Sure.")) + ollama(content("<think>x</think>")) + done << u"Sure.<think>x</think>"_s
        << QString() << QString() << doneEvent << true;
    QTest::newRow("reasoning field and a <think> block in one chunk")
        << ollama(R"({"reasoning":"a","content":"<think>b</think>c"})") + done << u"c"_s << u"ab"_s
        << QString() << doneEvent << true;
    QTest::newRow("no event stream: a web page")
        << QByteArray("<!DOCTYPE html>\n<html><body><h1>502 Bad Gateway</h1></body></html>\n") << QString()
        << QString() << QString() << doneEvent << false;
    QTest::newRow("no event stream: a whole JSON answer")
        << QByteArray(R"({"id":"chatcmpl-1","object":"chat.completion","choices":[{"index":0,"message":)"
                      R"({"role":"assistant","content":"Hi"},"finish_reason":"stop"}]})")
        << QString() << QString() << QString() << doneEvent << false;
    QTest::newRow("no event stream: data that is no object")
        << QByteArray("data: \"Hi\"\n\ndata: 42\n\n") << QString() << QString() << QString() << doneEvent
        << false;
    QTest::newRow("a quiet answer") << openAi(R"({"role":"assistant","content":""})") + done << QString()
                                    << QString() << QString() << doneEvent << true;
}

void TestOpenAiStream::bodies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(QString, thought);
    QFETCH(QString, finishReason);
    QFETCH(OpenAiStreamEvent, end);
    QFETCH(bool, sawEvent);

    const Reading whole = read({body});
    QString readText;
    QString readThought;
    QString readFinishReason;
    for (const OpenAiStreamEvent &event : whole.events.first(whole.events.size() - 1)) {
        QCOMPARE(event.kind, Kind::Piece);
        QVERIFY2(!event.text.isEmpty() || !event.thought.isEmpty() || !event.finishReason.isEmpty(),
                 "a piece that says nothing");
        readText += event.text;
        readThought += event.thought;
        if (!event.finishReason.isEmpty())
            readFinishReason = event.finishReason;
    }
    QCOMPARE(readText, text);
    QCOMPARE(readThought, thought);
    QCOMPARE(readFinishReason, finishReason);
    QCOMPARE(whole.events.last(), end);
    QCOMPARE(whole.sawEvent, sawEvent);

    // However the network cuts the body, the same events come out.
    for (qsizetype cut = 1; cut < body.size(); ++cut) {
        const Reading halves = read({body.left(cut), body.mid(cut)});
        QVERIFY2(halves.events == whole.events,
                 qPrintable(u"cut at %1:\n%2"_s.arg(cut).arg(describe(halves.events))));
    }
    QCOMPARE(describe(read(bytesOf(body)).events), describe(whole.events));
}

// Only the first step of a call names it; the arguments arrive in fragments.
void TestOpenAiStream::toolCallSteps()
{
    const QByteArray body =
        openAi(
            R"({"role":"assistant","content":null,"tool_calls":[{"index":0,"id":"call_Ab1","type":"function",)"
            R"("function":{"name":"add_reminder","arguments":""}}],"refusal":null})") +
        openAi(R"({"tool_calls":[{"index":0,"function":{"arguments":"{\"title\":\"Wa"}}]})") +
        openAi(R"({"tool_calls":[{"index":0,"function":{"arguments":"ter\"}"}}]})") +
        openAi("{}", R"("tool_calls")") + done;
    const QList<OpenAiStreamEvent> events = read({body}).events;
    QCOMPARE(events.size(), 5);
    QCOMPARE(events[0].toolCalls, (QList<OpenAiToolCallDelta>{{0, u"call_Ab1"_s, u"add_reminder"_s, {}}}));
    QCOMPARE(events[1].toolCalls, (QList<OpenAiToolCallDelta>{{0, {}, {}, u"{\"title\":\"Wa"_s}}));
    QCOMPARE(events[2].toolCalls, (QList<OpenAiToolCallDelta>{{0, {}, {}, u"ter\"}"_s}}));
    QCOMPARE(events[3].finishReason, u"tool_calls"_s);
    QCOMPARE(events[4].kind, Kind::Done);
}

// Once the stream ended, it stays ended, with the same event, whatever follows.
void TestOpenAiStream::nothingAfterTheEnd_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("[DONE]") << done << Kind::Done;
    QTest::newRow("an error") << QByteArray(R"(data: {"error":{"message":"overloaded"}})") + "\n"
                              << Kind::Error;
}

void TestOpenAiStream::nothingAfterTheEnd()
{
    QFETCH(QByteArray, body);
    QFETCH(Kind, kind);
    OpenAiStreamParser parser;
    parser.append(body);
    const auto end = parser.next();
    QVERIFY(end);
    QCOMPARE(end->kind, kind);
    parser.append(ollama(content("late")));
    QCOMPARE(parser.next(), end);
    QCOMPARE(parser.finish(), *end);
    QCOMPARE(parser.next(), end);
}

// A line past the limit ends the stream; what the <think> handling held comes first.
void TestOpenAiStream::aLineTooLargeEndsTheStream()
{
    OpenAiStreamParser parser;
    parser.append(ollama(content("<thi")));
    parser.append(QByteArray(OpenAiStreamParser::maxEventBytes + 1, 'a'));
    OpenAiStreamEvent held;
    held.text = u"<thi"_s;
    QCOMPARE(parser.next(), held);
    QCOMPARE(parser.next()->kind, Kind::TooLarge);
}

QTEST_APPLESS_MAIN(TestOpenAiStream)
#include "tst_openai_stream.moc"
