#include "command_line.h"

#include "single_instance.h"
#include "storage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace {

// Long enough for the worker's last check to end; it never takes seconds.
constexpr std::chrono::seconds quitTimeout(10);

void print(std::FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text.endsWith(u'\n') ? text : text + u'\n'), stream);
    std::fflush(stream);
}

// Asks the running Pawlet to end and waits until it has stopped its work.
int quitRunningInstance()
{
    SingleInstance instance(Storage::defaultPath());
    int status = 1;
    QCoro::connect(
        instance.askRunningInstanceToQuit(quitTimeout), qApp, [&status](SingleInstance::QuitAnswer answer) {
            switch (answer) {
            case SingleInstance::QuitAnswer::Ended:
                status = 0;
                break;
            case SingleInstance::QuitAnswer::NotRunning:
                print(stdout, QCoreApplication::translate("CommandLine", "Pawlet is not running."));
                status = 0;
                break;
            case SingleInstance::QuitAnswer::StillRunning:
                print(stderr, QCoreApplication::translate("CommandLine",
                                                          "Pawlet was asked to quit but is still running."));
                status = 1;
                break;
            }
            // Queued: an answer that came at once must not end the loop before it runs.
            QMetaObject::invokeMethod(
                qApp, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
        });
    QCoreApplication::exec();
    return status;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Pawlet: a desktop pet with an AI chat, shortcuts and reminders."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption quit(QStringLiteral("quit"),
                                  QCoreApplication::translate("CommandLine", "End the running Pawlet."));
    parser.addOption(quit);

    if (!parser.parse(arguments))
        return {Action::Error, parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return {Action::Error, QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                                   .arg(parser.positionalArguments().constFirst())};
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {Action::Help, parser.helpText()};
    if (parser.isSet(version))
        return {Action::Version, QStringLiteral("Pawlet %1").arg(QStringLiteral(PAWLET_VERSION))};
    if (parser.isSet(quit))
        return {Action::Quit, {}};
    return {};
}

namespace {

std::optional<int> answer(const CommandLine &command)
{
    switch (command.action) {
    case CommandLine::Action::Run:
        return std::nullopt;
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        print(stdout, command.text);
        return 0;
    case CommandLine::Action::Error:
        print(stderr,
              command.text + u'\n' + QCoreApplication::translate("CommandLine", "Try 'pawlet --help'."));
        return 1;
    case CommandLine::Action::Quit:
        return quitRunningInstance();
    }
    return std::nullopt;
}

} // namespace

std::optional<int> CommandLine::handleEarly(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = parse(arguments);
    if (command.action == Action::Run)
        return std::nullopt;
    // Qt's own options are words after a single dash; any other bad line is
    // answered now, display or not.
    const bool mayHoldQtOptions =
        std::any_of(arguments.begin() + 1, arguments.end(), [](const QString &argument) {
            return argument.size() > 2 && argument.startsWith(u'-') && argument[1] != u'-';
        });
    if (command.action == Action::Error && mayHoldQtOptions)
        return std::nullopt;
    // The help names the program as it was started; asking to quit needs an
    // event loop. Neither needs a display.
    QCoreApplication app(argc, argv);
    return answer(parse(QCoreApplication::arguments()));
}

std::optional<int> CommandLine::handle(const QStringList &arguments)
{
    return answer(parse(arguments));
}
