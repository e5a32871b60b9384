// The AI settings' connection check against a local server standing in for the
// Gemini API, with the key in the test session's real keyring.
#include "ai_connection_test.h"
#include "ai_test_helpers.h"
#include "config_store.h"
#include "model_catalog.h"
#include "temp_store.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestConnectionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeGeminiServer> m_server;

    // Blocks until the connection check ends and returns its one-line verdict. The default of 15 s
    // suits a server that answers; tests that expect a failure or silence pass 1 s, so a wrong
    // outcome ends quickly instead of holding the run.
    static QString run(std::chrono::milliseconds timeout = std::chrono::seconds(15))
    {
        return QCoro::waitFor(AiConnectionTest::run(AiConnectionTestOptions{timeout}));
    }

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        m_server = AiTest::serverWithKey();
    }

    void cleanup() { m_server.reset(); }

    // Only 200 is a success; 204 is a 2xx status yet reads as unexpected, 401 and 403 share the
    // bad-key message, and other errors quote the status and reason phrase. The last two rows put
    // AiTest values in the status column in place of an HTTP code and expect "Error null" followed
    // by the network error's text.
    void verdicts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("success");
        QTest::newRow("200") << 200 << QByteArray("OK") << u"✓ Connected to gemini-2.5-flash successfully!"_s
                             << true;
        QTest::newRow("204") << 204 << QByteArray("No Content") << u"✗ Unexpected status: 204"_s << false;
        QTest::newRow("401") << 401 << QByteArray("Unauthorized")
                             << u"✗ Invalid API key — check your Gemini key"_s << false;
        QTest::newRow("403") << 403 << QByteArray("Forbidden")
                             << u"✗ Invalid API key — check your Gemini key"_s << false;
        QTest::newRow("400") << 400 << QByteArray("Bad Request") << u"✗ Error 400: Bad Request"_s << false;
        QTest::newRow("429") << 429 << QByteArray("Too Many Requests") << u"✗ Error 429: Too Many Requests"_s
                             << false;
        QTest::newRow("500") << 500 << QByteArray("Internal Server Error")
                             << u"✗ Error 500: Internal Server Error"_s << false;
        QTest::newRow("refused") << AiTest::refusedConnection << QByteArray()
                                 << u"✗ Error null: Connection refused"_s << false;
        QTest::newRow("untrusted certificate")
            << AiTest::untrustedCertificate << QByteArray()
            << u"✗ Error null: SSL handshake failed: The certificate is self-signed, and untrusted"_s
            << false;
    }

    void verdicts()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(QString, verdict);
        QFETCH(bool, success);
        // The body is always "{}", so only the status and reason phrase decide each verdict.
        m_server->setReply({status, reason, "application/json", false, {FakeGeminiServer::send("{}")}});
        // Held in a named variable so whatever pointFor returns lives until the test ends instead
        // of being destroyed at once.
        const auto elsewhere = AiTest::pointFor(status, *m_server);
        const QString result = run();
        QCOMPARE(result, verdict);
        // isSuccess reads the same string the user sees, so it and the verdict texts must agree:
        // only the 200 row's text counts as a success.
        QCOMPARE(AiConnectionTest::isSuccess(result), success);
    }

    void badRequest_data() { AiTest::addBadRequestRows(); }

    void badRequest()
    {
        QFETCH(QList<FakeGeminiServer::Step>, steps);
        QFETCH(bool, keyRejected);
        // Status and reason stay fixed while the body steps vary, so whether a 400 means a
        // rejected key depends on the body alone.
        m_server->setReply({400, "Bad Request", "application/json", false, steps});
        QCOMPARE(run(std::chrono::seconds(1)), keyRejected ? u"✗ Invalid API key — check your Gemini key"_s
                                                           : u"✗ Error 400: Bad Request"_s);
    }

    void silentServerTimesOut()
    {
        // The fourth field is true and there are no steps, and the expected verdict comes from the
        // 1 s timeout.
        m_server->setReply({200, "OK", "application/json", true, {}});
        QCOMPARE(run(std::chrono::seconds(1)), u"✗ Error null: No response within 1 s"_s);
    }

    void requestShape()
    {
        m_server->setReply({200, "OK", "application/json", false, {FakeGeminiServer::send("{}")}});
        run();
        // Exactly one request per check, so a retry or an extra request would fail here.
        QCOMPARE(m_server->requests().size(), 1);
        const auto request = m_server->requests().first();
        // The exact request line shows that the model is in the path and that the URL carries no
        // query, so the key travels only in the x-goog-api-key header; the body is a one-turn "Hi"
        // prompt.
        QCOMPARE(request.requestLine,
                 QByteArray("POST /v1beta/models/gemini-2.5-flash:generateContent HTTP/1.1"));
        QCOMPARE(request.header("x-goog-api-key"), AiTest::apiKey.toUtf8());
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.body, QByteArray(R"({"contents":[{"role":"user","parts":[{"text":"Hi"}]}]})"));
    }

    // A chosen model is the one tested, and one the service lacks says so by name.
    void theChosenModelIsTheOneTested()
    {
        OpenTempStore store;
        ConfigStore configs;
        PetConfig config = configs.get();
        config.geminiModel = u"gemini-2.5-pro"_s;
        configs.put(config);
        m_server->setReply({200, "OK", "application/json", false, {FakeGeminiServer::send("{}")}});
        QCOMPARE(run(), u"✓ Connected to gemini-2.5-pro successfully!"_s);
        QCOMPARE(m_server->requests().last().requestLine,
                 QByteArray("POST /v1beta/models/gemini-2.5-pro:generateContent HTTP/1.1"));
        // A 404 names the chosen model instead of giving the generic "Error 404" form.
        m_server->setReply({404, "Not Found", "application/json", false, {FakeGeminiServer::send("{}")}});
        QCOMPARE(run(), u"✗ The model \"gemini-2.5-pro\" is not available on this server"_s);
        // A name typed by hand never reaches another path or the query.
        config.geminiModel = u"../files?x"_s;
        configs.put(config);
        // Counting requests before and after shows that the hand-typed name is refused before any
        // request goes out, even though its verdict reads like a real 404.
        const qsizetype before = m_server->requests().size();
        QCOMPARE(run(), u"✗ The model \"../files?x\" is not available on this server"_s);
        QCOMPARE(m_server->requests().size(), before);
    }

    // The Model list: every page, only the models that stream a chat.
    void geminisModelList()
    {
        auto page = [](const QByteArray &json) {
            return FakeGeminiServer::Reply{
                200, "OK", "application/json", false, {FakeGeminiServer::send(json)}};
        };
        // The first page has one chat model and one embedding-only model, and a nextPageToken
        // containing '/' and '+', which the next request must percent-encode.
        m_server->queueReply(
            page(R"({"models":[{"name":"models/gemini-2.5-pro","supportedGenerationMethods":)"
                 R"(["generateContent","streamGenerateContent"]},{"name":"models/embedding-001",)"
                 R"("supportedGenerationMethods":["embedContent"]}],"nextPageToken":"p/2+"})"));
        m_server->queueReply(
            page(R"({"models":[{"name":"models/gemini-2.5-flash","supportedGenerationMethods":)"
                 R"(["streamGenerateContent"]}]})"));
        // embedding-001 lacks streamGenerateContent and is dropped; the "models/" prefix is
        // stripped, and flash comes before pro although pro came first in the pages. Two requests
        // are made because only the first page has a token.
        const ModelListing listing = QCoro::waitFor(ModelCatalog::list(AiSetup{}));
        QVERIFY2(!listing.failed(), qPrintable(listing.error));
        QCOMPARE(listing.models, (QStringList{u"gemini-2.5-flash"_s, u"gemini-2.5-pro"_s}));
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_server->requests()[0].requestLine,
                 QByteArray("GET /v1beta/models?pageSize=1000 HTTP/1.1"));
        QCOMPARE(m_server->requests()[1].requestLine,
                 QByteArray("GET /v1beta/models?pageSize=1000&pageToken=p%2F2%2B HTTP/1.1"));
        QCOMPARE(m_server->requests()[1].header("x-goog-api-key"), AiTest::apiKey.toUtf8());

        // A 403 on the listing gives a message for the settings page, not the ✗ verdict form of
        // the connection check.
        m_server->queueReply({403, "Forbidden", "application/json", false, {FakeGeminiServer::send("{}")}});
        QCOMPARE(QCoro::waitFor(ModelCatalog::list(AiSetup{})).error,
                 u"Invalid API key. Please check your key in Settings."_s);
    }

    void noKeyNoRequest_data() { AiTest::addMissingKeyRows(); }

    void noKeyNoRequest()
    {
        AiTest::storeMissingKey();
        QCOMPARE(run(), u"✗ No API key set"_s);
        // No request at all, not even a rejected one, for any of the missing-key rows.
        QVERIFY(m_server->requests().isEmpty());
    }

    void unusableKeyIsNeverSent_data() { TestKeyring::addUnusableKeyRows(); }

    void unusableKeyIsNeverSent()
    {
        QFETCH(QString, key);
        // Written straight into the keyring, past saveApiKey's own refusal of such keys, so the
        // check must catch the key when it reads it.
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), key);
        QCOMPARE(run(), u"✗ The saved API key contains characters an API key cannot have — enter it again"_s);
        // Stricter than counting requests: not even a connection is opened to the server.
        QCOMPARE(m_server->acceptedConnections(), 0);
    }

    void reasonPhraseNeverShowsTheKey()
    {
        m_server->setReply({418, "Rejected " + AiTest::apiKey.toUtf8(), "text/plain", false, {}});
        // The key inside the reason phrase is shown as ****, so the verdict never echoes it.
        QCOMPARE(run(), u"✗ Error 418: Rejected ****"_s);
    }
};

QTEST_GUILESS_MAIN(TestConnectionTest)
#include "tst_connection_test.moc"
