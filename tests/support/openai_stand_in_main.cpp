// An OpenAI-compatible server to point Pawlet at by hand: it lists the given
// models and streams, a piece at a time, an answer that repeats what the user
// last said (thinking aloud first with --think), so a whole round trip shows.
// Asked "remind me to …" with the reminder tool offered, it proposes a
// reminder twenty minutes after the time the request says it is, its
// arguments in fragments as OpenAI sends them.
#include "fake_openai_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The text of the last user message, its pictures named in words.
QString lastUserText(const QByteArray &requestBody)
{
    const QJsonArray messages = QJsonDocument::fromJson(requestBody)[u"messages"_s].toArray();
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        const QJsonObject message = messages[i].toObject();
        if (message[u"role"_s].toString() != u"user"_s)
            continue;
        const QJsonValue content = message[u"content"_s];
        if (content.isString())
            return content.toString();
        QStringList parts;
        for (const QJsonValue &part : content.toArray())
            parts.append(part[u"type"_s].toString() == u"text"_s ? part[u"text"_s].toString()
                                                                 : u"[a picture]"_s);
        return parts.join(u' ');
    }
    return {};
}

// "Remind me to stretch in a bit" → "Stretch"; nothing when the user asked for no reminder.
QString reminderTitle(const QString &said)
{
    static const QRegularExpression asked(u"remind me to (.+?)(?: in | at | every |[.!?]|$)"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    const QString what = asked.match(said).captured(1).trimmed();
    return what.isEmpty() ? QString() : what.left(1).toUpper() + what.mid(1);
}

// The arguments of a proposal twenty minutes after the "Now: " the system message tells.
QString proposalArguments(const QByteArray &requestBody, const QString &title)
{
    const QString system = QJsonDocument::fromJson(requestBody)[u"messages"_s][0][u"content"_s].toString();
    static const QRegularExpression now(u"Now: (\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d)"_s);
    const QDateTime told = QDateTime::fromString(now.match(system).captured(1), Qt::ISODate);
    const QJsonObject args{{u"title"_s, title},
                           {u"when"_s, told.addSecs(20 * 60).toString(u"yyyy-MM-ddTHH:mm"_s)},
                           {u"repeat"_s, u"once"_s}};
    return QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
}

// Text, then the call in fragments, each held until the pacing lets it out.
StandInHttpServer::Reply proposal(const QString &arguments)
{
    using S = FakeOpenAiServer;
    StandInHttpServer::Reply reply;
    reply.steps = {S::send(S::roleChunk()),
                   S::send(S::contentChunk(u"*wags tail* Sure! "_s)),
                   S::pause(),
                   S::send(S::contentChunk(u"Here is your reminder:"_s)),
                   S::pause(),
                   S::send(S::toolCallChunk(0, u"call_0"_s, u"propose_reminder"_s, QString()))};
    for (qsizetype at = 0; at < arguments.size(); at += 16)
        reply.steps.append(S::send(S::toolCallChunk(0, QString(), QString(), arguments.mid(at, 16))));
    reply.steps += {S::send(S::finishChunk(u"tool_calls"_s)), S::send(S::done())};
    return reply;
}

class EchoingServer : public FakeOpenAiServer
{
public:
    EchoingServer(quint16 port, bool think) : FakeOpenAiServer(Transport::Plain, port), m_think(think) {}

protected:
    std::optional<Reply> replyFor(const Request &request) override
    {
        if (auto own = FakeOpenAiServer::replyFor(request))
            return own;
        const QString title = reminderTitle(lastUserText(request.body));
        if (!title.isEmpty() && request.body.contains(R"("tools":)"))
            return proposal(proposalArguments(request.body, title));
        QStringList pieces;
        if (m_think)
            pieces +=
                {u"<think>"_s, u"They said something; "_s, u"I'll say it back to them."_s, u"</think>\n\n"_s};
        pieces += {u"*wags tail* "_s, u"You said: "_s, u"“%1”"_s.arg(lastUserText(request.body)), u" 🐾"_s};
        Reply reply = answer(pieces);
        // Held between pieces, the timer in main() letting them out one by one.
        for (qsizetype step = reply.steps.size() - 4; step > 1; --step)
            reply.steps.insert(step, pause());
        return reply;
    }

private:
    bool m_think;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"A stand-in OpenAI-compatible server on 127.0.0.1 that streams back what it is told."_s);
    parser.addHelpOption();
    const QCommandLineOption portOption(u"port"_s, u"The port to listen on (0, the default: a free one)."_s,
                                        u"N"_s, u"0"_s);
    const QCommandLineOption modelsOption(u"models"_s, u"The models it has, separated by commas."_s,
                                          u"a,b"_s);
    const QCommandLineOption thinkOption(u"think"_s, u"Begin each answer with a <think> block."_s);
    const QCommandLineOption keyOption(u"key"_s, u"Refuse requests without this API key."_s, u"KEY"_s);
    parser.addOptions({portOption, modelsOption, thinkOption, keyOption});
    parser.process(app);

    bool portValid = false;
    const quint16 port = parser.value(portOption).toUShort(&portValid);
    if (!portValid) {
        std::fprintf(stderr, "--port takes a number from 0 to 65535, not \"%s\"\n",
                     qPrintable(parser.value(portOption)));
        return 1;
    }
    EchoingServer server(port, parser.isSet(thinkOption));
    if (parser.isSet(modelsOption)) {
        QStringList models = parser.value(modelsOption).split(u',', Qt::SkipEmptyParts);
        for (QString &model : models)
            model = model.trimmed();
        models.removeAll(QString());
        if (models.isEmpty()) {
            std::fprintf(stderr, "--models needs at least one model name\n");
            return 1;
        }
        server.setModels(models);
    }
    server.requireKey(parser.value(keyOption));

    QObject::connect(&server, &StandInHttpServer::requestReceived, &server, [&server] {
        std::fprintf(stderr, "%s\n", server.requests().last().requestLine.constData());
    });
    QTimer pacing;
    QObject::connect(&pacing, &QTimer::timeout, &server, &StandInHttpServer::resume);
    pacing.start(150);

    std::printf("%s\n", qPrintable(server.baseUrl()));
    std::fflush(stdout);
    return app.exec();
}
