#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Pawlet's few options. Everything else is the running program's business, so
// these are answered before any window system is touched: `--help` works over
// SSH, and `--quit` needs no display either.
struct CommandLine
{
    enum class Action
    {
        Run,
        Quit,
        Help,
        Version,
        Error
    };

    Action action = Action::Run;
    // What to print: the help, the version, or what was wrong.
    QString text;

    static CommandLine parse(const QStringList &arguments);

    // Answers an option that is not a normal start and gives the exit status;
    // nothing when the program should start. Before the application object
    // exists, a line that does not parse but may hold Qt's own options
    // ("-session" when the desktop restores a session) waits for `handle`.
    static std::optional<int> handleEarly(int &argc, char **argv);
    // The same once Qt has taken its own options out; a bad line ends here.
    static std::optional<int> handle(const QStringList &arguments);
};
