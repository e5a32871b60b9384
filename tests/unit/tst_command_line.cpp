// Pawlet's options: a start, --quit, --help and --version, and a clear refusal
// of anything else.
#include "command_line.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Registering Action as a metatype is what lets addColumn<CommandLine::Action> and QFETCH carry it
// through the data table.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        // textHas is matched with contains, so the empty QString() in the rows that expect no
        // particular text matches any text.
        QTest::addColumn<QString>("textHas");
        using A = CommandLine::Action;
        QTest::newRow("a plain start") << QStringList{} << A::Run << QString();
        QTest::newRow("quit") << QStringList{u"--quit"_s} << A::Quit << QString();
        QTest::newRow("help") << QStringList{u"--help"_s} << A::Help << u"--quit"_s;
        QTest::newRow("short help") << QStringList{u"-h"_s} << A::Help << u"End the running Pawlet."_s;
        // --quit comes first here, yet the action is Help, and the help text lists --version as
        // well.
        QTest::newRow("help wins over quit")
            << QStringList{u"--quit"_s, u"--help"_s} << A::Help << u"--version"_s;
        // The version text is a compile-time concatenation, so PAWLET_VERSION has to expand to a
        // narrow string literal.
        QTest::newRow("version") << QStringList{u"--version"_s} << A::Version
                                 << u"Pawlet " PAWLET_VERSION ""_s;
        QTest::newRow("unknown option")
            << QStringList{u"--hide"_s} << A::Error << u"Unknown option 'hide'."_s;
        // A bare word that is not an option is refused with its own message, not taken as a
        // command.
        QTest::newRow("stray argument")
            << QStringList{u"chat"_s} << A::Error << u"Unexpected argument 'chat'."_s;
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, textHas);
        // parse expects the program name in the first slot, as argv gives it, so "pawlet" is put
        // before every row's arguments.
        const CommandLine command = CommandLine::parse(QStringList{u"pawlet"_s} + arguments);
        QCOMPARE(command.action, action);
        // On failure the whole produced text is printed, so a wrong message can be read from the
        // test output.
        QVERIFY2(command.text.contains(textHas), qPrintable(command.text));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
