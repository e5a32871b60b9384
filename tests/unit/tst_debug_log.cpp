#include "debug_log.h"

#include <QtTest>

class TestDebugLog : public QObject
{
    Q_OBJECT

private slots:
    void secretsNeverReachALine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("Hotkey registration failed") << QStringLiteral("Hotkey registration failed");
        QTest::newRow("key in a URL") << QStringLiteral("GET /v1?key=AIzaSyTESTKEY123&alt=sse")
                                      << QStringLiteral("GET /v1?key=****&alt=sse");
        QTest::newRow("key twice") << QStringLiteral("AIzaSyTESTKEY123 AIzaSyTESTKEY123") << QStringLiteral("**** ****");
        QTest::newRow("line breaks") << QStringLiteral("a\nforged line\r") << QStringLiteral("a forged line ");
    }

    void secretsNeverReachALine()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        DebugLog::addSecret(QStringLiteral("AIzaSyTESTKEY123"));
        DebugLog::addSecret(QStringLiteral("ab")); // too short to blank ordinary words
        QCOMPARE(DebugLog::redacted(line), expected);
    }
};

QTEST_GUILESS_MAIN(TestDebugLog)
#include "tst_debug_log.moc"
