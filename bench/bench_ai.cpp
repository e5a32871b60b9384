// The chat's streaming path: how long the first piece of an answer takes on a
// new connection and on one an earlier request left open, how fast the
// event-stream parsers read a long recorded answer (Gemini's, and an
// OpenAI-compatible server's) and one event nearly as large as they accept, cut
// alike into network-sized chunks, and how long a piece takes
// from the server's write to its hand-over, against the same path with the
// parsing and hand-over left out.
#include "answer_stream.h"
#include "bench_timer.h"
#include "fake_gemini_server.h"
#include "gemini_body.h"
#include "gemini_endpoint.h"
#include "openai_stream_parser.h"
#include "sse_parser.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int connectionRounds = 60;
constexpr int latencySamples = 400;
constexpr int warmUpSamples = 20; // the first pieces pay for connecting

// About 64 MB of events shaped like the service's, texts of varied length with
// some non-ASCII, framed with CRLF like the real stream.
QByteArray recordedStream(int &pieces)
{
    QByteArray stream;
    pieces = 0;
    while (stream.size() < 64 * 1024 * 1024) {
        const QString text = QStringLiteral("Piece %1 of the answer, *wags tail* — with a little more text ")
                                 .arg(pieces)
                                 .repeated(1 + pieces % 4) +
                             QStringLiteral("🐾\n");
        stream += FakeGeminiServer::event(text);
        ++pieces;
    }
    stream += "data: [DONE]\r\n\r\n";
    return stream;
}

// One event just below the parser's limit, which arrives in a thousand chunks.
QByteArray oneLongEvent(int &pieces)
{
    pieces = 1;
    const QString text =
        QStringLiteral("A very long answer 🐾 ").repeated(int(SseParser::maxEventBytes * 0.9 / 24));
    return FakeGeminiServer::event(text) + "data: [DONE]\r\n\r\n";
}

// About 64 MB of an OpenAI-compatible server's chunks, one token or so each as
// llama.cpp's server, Ollama and vLLM send them: the role first, a <think> block,
// the answer with some escapes and non-ASCII, the finish reason, [DONE].
QByteArray recordedOpenAiStream(int &pieces)
{
    static const QStringList tokens{u" The"_s,  u" pet"_s,   u"'s"_s,     u" nap"_s,    u" is"_s,
                                    u" due"_s,  u" at"_s,    u" 3"_s,     u" pm"_s,     u"."_s,
                                    u"\n\n"_s,  u" *wags"_s, u" tail*"_s, u" \"so"_s,   u" cosy\""_s,
                                    u" café"_s, u" 🐾"_s,     u" — a"_s,   u" little"_s, u" more"_s};
    const auto chunk = [](const QString &delta, const char *finishReason) {
        return "data: {\"id\":\"chatcmpl-5f1c\",\"object\":\"chat.completion.chunk\",\"created\":1747051230,"
               "\"model\":\"qwen3:8b\",\"system_fingerprint\":\"fp_ollama\",\"choices\":[{\"index\":0,"
               "\"delta\":" +
               delta.toUtf8() + ",\"logprobs\":null,\"finish_reason\":" + finishReason + "}]}\n\n";
    };
    const auto content = [](const QString &text) {
        // A one-element array's JSON, brackets dropped: the text as a JSON string.
        const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return u"{\"content\":"_s + QString::fromUtf8(json.sliced(1, json.size() - 2)) + u'}';
    };
    constexpr qsizetype size = 64 * 1024 * 1024;
    QByteArray stream =
        chunk(u"{\"role\":\"assistant\",\"content\":\"\"}"_s, "null") + chunk(content(u"<think>"_s), "null");
    pieces = 0;
    for (int token = 0; stream.size() < size / 4; ++token, ++pieces)
        stream += chunk(content(tokens[token % tokens.size()]), "null");
    stream += chunk(content(u"</think>"_s), "null") + chunk(content(u"\n\n"_s), "null");
    for (int token = 0; stream.size() < size; ++token, ++pieces)
        stream += chunk(content(tokens[token % tokens.size()]), "null");
    stream += chunk(u"{}"_s, "\"stop\"") + "data: [DONE]\n\n";
    ++pieces;
    return stream;
}

template<typename Parser> double parseMegabytesPerSecond(QByteArray (*makeStream)(int &))
{
    int expected = 0;
    const QByteArray stream = makeStream(expected);
    constexpr qsizetype chunk = 16 * 1024; // about what one network read delivers
    std::vector<double> rates;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        Parser parser;
        int pieces = 0;
        bool done = false;
        for (qsizetype at = 0; at < stream.size() && !done; at += chunk) {
            parser.append(QByteArrayView(stream).sliced(at, std::min(chunk, stream.size() - at)));
            while (auto event = parser.next()) {
                if (event->kind == decltype(event->kind)::Done) {
                    done = true;
                    break;
                }
                ++pieces;
            }
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (pieces != expected || !done)
            qFatal("bench_ai: parsed %d of %d pieces", pieces, expected);
        rates.push_back(double(stream.size()) / (1024.0 * 1024.0) / seconds);
    }
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

FakeGeminiServer::Reply pausedAfterEachEvent()
{
    FakeGeminiServer::Reply reply;
    for (int i = 0; i < latencySamples; ++i) {
        reply.steps.append(
            FakeGeminiServer::send(FakeGeminiServer::event(QStringLiteral("piece %1 ").arg(i))));
        reply.steps.append(FakeGeminiServer::pause());
    }
    return reply;
}

std::unique_ptr<HttpExchange> startExchange()
{
    return std::make_unique<HttpExchange>(
        GeminiEndpoint::chatRequest(QStringLiteral("bench-key"), QLatin1String(GeminiEndpoint::defaultModel)),
        GeminiBody::ping(), std::chrono::seconds(60));
}

// Times from each chunk's write to the moment `took` sees it; the server sends
// the next chunk only then, so every sample is one chunk alone on the wire.
struct LatencyProbe
{
    FakeGeminiServer server;
    QElapsedTimer clock;
    qint64 sentAt = 0;
    std::vector<double> micros;

    LatencyProbe()
    {
        clock.start();
        QObject::connect(&server, &FakeGeminiServer::chunkSent, [this] { sentAt = clock.nsecsElapsed(); });
        server.setReply(pausedAfterEachEvent());
        qputenv(GeminiEndpoint::baseUrlVariable, server.baseUrl().toUtf8());
    }

    void took()
    {
        micros.push_back(double(clock.nsecsElapsed() - sentAt) / 1000.0);
        server.resume();
    }

    double median()
    {
        if (micros.size() != size_t(latencySamples))
            qFatal("bench_ai: %zu of %d chunks arrived", micros.size(), latencySamples);
        std::vector<double> steady(micros.begin() + warmUpSamples, micros.end());
        std::sort(steady.begin(), steady.end());
        return steady[steady.size() / 2];
    }
};

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// From sending the request to its first piece in hand. The answer is read to
// its end, as the chat does, which leaves the connection open for the next.
QCoro::Task<double> firstPieceMicros()
{
    QElapsedTimer timer;
    timer.start();
    double micros = -1;
    QCORO_FOREACH(const AnswerPiece &piece, readAnswer(startExchange()))
    {
        if (piece.text != QLatin1String("Hi!") || micros >= 0)
            qFatal("bench_ai: unexpected piece %s", qPrintable(piece.text));
        micros = double(timer.nsecsElapsed()) / 1000.0;
    }
    co_return micros;
}

struct FirstPieceTimes
{
    double processFirst = 0; // the process's first request also starts the network stack
    double newConnection = 0;
    double reusedConnection = 0;
};

// Two requests in a row to a fresh server each round: the first connects, the
// second finds that connection open.
QCoro::Task<FirstPieceTimes> firstPieceTimes()
{
    FirstPieceTimes times;
    std::vector<double> first;
    std::vector<double> second;
    for (int round = 0; round < connectionRounds; ++round) {
        FakeGeminiServer server;
        FakeGeminiServer::Reply reply;
        reply.steps = {FakeGeminiServer::send(FakeGeminiServer::event(QStringLiteral("Hi!")))};
        server.setReply(reply);
        qputenv(GeminiEndpoint::baseUrlVariable, server.baseUrl().toUtf8());
        first.push_back(co_await firstPieceMicros());
        second.push_back(co_await firstPieceMicros());
        if (server.acceptedConnections() != 1)
            qFatal("bench_ai: %d connections for two requests", server.acceptedConnections());
    }
    times.processFirst = first.front();
    times.newConnection = median({first.begin() + 1, first.end()});
    times.reusedConnection = median(second);
    co_return times;
}

QCoro::Task<double> handOverMicros()
{
    LatencyProbe probe;
    QCORO_FOREACH(const AnswerPiece &piece, readAnswer(startExchange()))
    {
        if (!piece.text.startsWith(QLatin1String("piece ")))
            qFatal("bench_ai: unexpected piece %s", qPrintable(piece.text));
        probe.took();
    }
    co_return probe.median();
}

// The same exchange read as raw bytes: what the network path costs by itself.
QCoro::Task<double> rawReadMicros()
{
    LatencyProbe probe;
    auto exchange = startExchange();
    while (!exchange->isFinished()) {
        co_await exchange->activity();
        if (!exchange->takeReceived().isEmpty())
            probe.took();
    }
    co_return probe.median();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const FirstPieceTimes firstPiece = QCoro::waitFor(firstPieceTimes());
    report("ai_first_piece_process_first_request", firstPiece.processFirst, "us");
    report("ai_first_piece_first_request_median", firstPiece.newConnection, "us");
    report("ai_first_piece_second_request_median", firstPiece.reusedConnection, "us");
    report("ai_sse_parse_throughput", parseMegabytesPerSecond<SseParser>(recordedStream), "MB/s");
    report("ai_openai_sse_parse_throughput",
           parseMegabytesPerSecond<OpenAiStreamParser>(recordedOpenAiStream), "MB/s");
    report("ai_sse_long_event_parse_throughput", parseMegabytesPerSecond<SseParser>(oneLongEvent), "MB/s");
    const double raw = QCoro::waitFor(rawReadMicros());
    const double handOver = QCoro::waitFor(handOverMicros());
    report("ai_chunk_to_raw_read_median", raw, "us");
    report("ai_chunk_to_piece_median", handOver, "us");
    report("ai_hand_over_added", handOver - raw, "us");
    return 0;
}
