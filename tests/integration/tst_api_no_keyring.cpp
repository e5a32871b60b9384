// Without a Secret Service the chat cannot read the key: the sequence fails
// (the chat shows its own message) and the connection check says why.
#include "ai_connection_test.h"
#include "ai_test_helpers.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestApiNoKeyring : public QObject
{
    Q_OBJECT

private slots:
    void keyringFailureIsReported()
    {
        REQUIRE_TEST_SERVICES();
        FakeGeminiServer server;
        AiTest::pointAt(server);

        const QString verdict = QCoro::waitFor(AiConnectionTest::run());
        QVERIFY2(verdict.startsWith(u"✗ Connection failed — Pawlet could not read the system keyring"_s),
                 qPrintable(verdict));
        const auto collected = AiTest::collect(GeminiChat::streamChat({{u"user"_s, u"Hi"_s}}));
        QVERIFY(collected.pieces.isEmpty());
        QVERIFY(collected.failure);
        QVERIFY2(collected.failure->startsWith(u"Pawlet could not read the system keyring"_s),
                 qPrintable(*collected.failure));
        QVERIFY(server.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestApiNoKeyring)
#include "tst_api_no_keyring.moc"
