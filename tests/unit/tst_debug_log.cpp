/*
 * Checks DebugLog's blanking and routing. Secrets registered with addSecret are replaced by four
 * asterisks, and line breaks by spaces, before a line is written. PAWLET_LOG lines go to standard
 * output and PAWLET_WARN lines to standard error. The logging filter rules can still switch a
 * category off. The secrets are registered once in initTestCase, so every test function below sees
 * them.
 */
#include "debug_log.h"
#include "stdout_capture.h"

#include <QtTest>

Q_LOGGING_CATEGORY(lcTest, "pawlet.test")

class TestDebugLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugLog::addSecret(QStringLiteral("AIzaSyTESTKEY123"));
        DebugLog::addSecret(QStringLiteral("ab")); // too short to blank ordinary words
    }

    void secretsNeverReachALine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("Hotkey registration failed")
                               << QStringLiteral("Hotkey registration failed");
        QTest::newRow("key in a URL") << QStringLiteral("GET /v1?key=AIzaSyTESTKEY123&alt=sse")
                                      << QStringLiteral("GET /v1?key=****&alt=sse");
        QTest::newRow("key twice") << QStringLiteral("AIzaSyTESTKEY123 AIzaSyTESTKEY123")
                                   << QStringLiteral("**** ****");
        // A line feed and a carriage return each become one space, so a logged value cannot start
        // a new log line: "a\nforged line\r" gives "a forged line ".
        QTest::newRow("line breaks") << QStringLiteral("a\nforged line\r")
                                     << QStringLiteral("a forged line ");
    }

    void secretsNeverReachALine()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(DebugLog::redacted(line), expected);
    }

    // Every level goes through the blanking: debug lines on standard output,
    // warnings (start-up and store errors) on standard error.
    void everyLevelIsBlankedAndRouted()
    {
        QTemporaryFile err;
        QVERIFY(err.open());
        // The standard error descriptor is saved so it can be put back; in between, dup2 sends
        // descriptor 2 into the temporary file.
        const int savedErr = ::dup(STDERR_FILENO);
        QStringList out;
        {
            StdoutCapture log;
            ::dup2(err.handle(), STDERR_FILENO);
            PAWLET_LOG(lcTest) << QStringLiteral("debug AIzaSyTESTKEY123");
            PAWLET_WARN(lcTest) << QStringLiteral("warning AIzaSyTESTKEY123 \"quoted\"");
            // The flush comes before standard error is put back, so the buffered warning reaches
            // the file and not the terminal.
            std::fflush(stderr);
            ::dup2(savedErr, STDERR_FILENO);
            ::close(savedErr);
            out = log.lines();
        }
        QCOMPARE(out, QStringList{QStringLiteral("debug ****")});
        err.seek(0);
        // The quotes stay as they are; the warning comes out blanked, with one newline at its end.
        QCOMPARE(QString::fromUtf8(err.readAll()), QStringLiteral("warning **** \"quoted\"\n"));
    }

    // A category turned off by the logging rules writes nothing.
    void categoriesFollowTheLoggingRules()
    {
        QStringList out;
        {
            StdoutCapture log;
            QLoggingCategory::setFilterRules(QStringLiteral("pawlet.test.debug=false"));
            PAWLET_LOG(lcTest) << QStringLiteral("hidden");
            // An empty rule set lifts the filter again, so "shown" is written and the rule does
            // not carry over into later tests.
            QLoggingCategory::setFilterRules(QString());
            PAWLET_LOG(lcTest) << QStringLiteral("shown");
            out = log.lines();
        }
        QCOMPARE(out, QStringList{QStringLiteral("shown")});
    }
};

QTEST_GUILESS_MAIN(TestDebugLog)
#include "tst_debug_log.moc"
