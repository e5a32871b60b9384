#pragma once

#include "answer_piece.h"
#include "fake_gemini_server.h"
#include "gemini_chat.h"
#include "keyring.h"

#include <QCoroAsyncGenerator>
#include <QTcpServer>
#include <memory>

// Shared by the tests of the Gemini client and of the connection check.
namespace AiTest {

// Distinctive, so a leak of it into any output is easy to find.
inline const QString apiKey = QStringLiteral("AIzaSyTest-Secret-7f3c9a41d2e8b605");

// The keyring holds exactly `apiKey`.
inline void storeKey()
{
    TestKeyring::removeAll();
    TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), apiKey);
}

// Rows for the two ways a key can be missing: nothing stored, or the empty text.
inline void addMissingKeyRows()
{
    QTest::addColumn<bool>("emptyKeyStored");
    QTest::newRow("no key stored") << false;
    QTest::newRow("empty key stored") << true;
}

// Leaves the keyring without a usable key, as the current row says.
inline void storeMissingKey()
{
    QFETCH(bool, emptyKeyStored);
    TestKeyring::removeAll();
    if (emptyKeyStored)
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), QString());
}

// What a 400 may carry: only the service's API_KEY_INVALID, whole, names the key.
inline QByteArray keyInvalidBody(const QByteArray &reason = "API_KEY_INVALID", const QByteArray &padding = {})
{
    return "{\"error\":{\"code\":400,\"message\":\"API key not valid. Please pass a valid API key." +
           padding +
           "\",\"status\":\"INVALID_ARGUMENT\",\"details\":[{\"@type\":\"type.googleapis.com/"
           "google.rpc.ErrorInfo\","
           "\"reason\":\"" +
           reason +
           "\",\"domain\":\"googleapis.com\",\"metadata\":{\"service\":"
           "\"generativelanguage.googleapis.com\"}},{\"@type\":\"type.googleapis.com/"
           "google.rpc.LocalizedMessage\","
           "\"locale\":\"en-US\",\"message\":\"API key not valid. Please pass a valid API key.\"}]}}";
}

// Rows of 400 bodies and whether each says the key was refused.
inline void addBadRequestRows()
{
    using S = FakeGeminiServer;
    QTest::addColumn<QList<S::Step>>("steps");
    QTest::addColumn<bool>("keyRejected");
    const QByteArray body = keyInvalidBody();
    QTest::newRow("API_KEY_INVALID") << QList<S::Step>{S::send(body)} << true;
    QTest::newRow("API_KEY_INVALID in small chunks")
        << S::split(body, {1, 40, 41, 200, body.size() - 1}) << true;
    QTest::newRow("another reason") << QList<S::Step>{S::send(keyInvalidBody("FIELD_VIOLATION"))} << false;
    QTest::newRow("not JSON") << QList<S::Step>{S::send("<html>API_KEY_INVALID</html>")} << false;
    QTest::newRow("cut short") << QList<S::Step>{S::send(body.left(body.size() - 3)), S::close()} << false;
    QTest::newRow("stalls mid-body") << QList<S::Step>{S::send(body.left(body.size() - 3)), S::pause()}
                                     << false;
    const QByteArray huge = keyInvalidBody("API_KEY_INVALID", QByteArray(64 * 1024, 'x'));
    QTest::newRow("longer than is read") << S::split(huge, {1000}) << false;
}

// Every request of this process goes to `server`.
inline void pointAt(const FakeGeminiServer &server)
{
    qputenv("PAWLET_GEMINI_BASE_URL", server.baseUrl().toUtf8());
}

// A fresh server that every request of this process goes to, the test key stored.
inline std::unique_ptr<FakeGeminiServer> serverWithKey()
{
    storeKey();
    auto server = std::make_unique<FakeGeminiServer>();
    pointAt(*server);
    return server;
}

// Table rows name a status, or one of these ways of getting no answer at all.
constexpr int refusedConnection = 0;
constexpr int untrustedCertificate = -1;

// Points every request where a row's `status` says; for the statuses the
// scripted `server` answers with, at `server`. Returns what must stay alive.
inline std::unique_ptr<FakeGeminiServer> pointFor(int status, const FakeGeminiServer &server);

// Every request of this process goes to a port where nothing listens.
inline void pointAtClosedPort()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    qputenv("PAWLET_GEMINI_BASE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(port));
}

inline std::unique_ptr<FakeGeminiServer> pointFor(int status, const FakeGeminiServer &server)
{
    if (status == refusedConnection) {
        pointAtClosedPort();
        return nullptr;
    }
    if (status == untrustedCertificate) {
        auto tls = std::make_unique<FakeGeminiServer>(FakeGeminiServer::Transport::SelfSignedTls);
        pointAt(*tls);
        return tls;
    }
    pointAt(server);
    return nullptr;
}

// What a sequence gave: its pieces, and the failure that ended it, if any.
struct Collected
{
    QStringList pieces;
    std::optional<QString> failure;
};

// A thought piece is written with this mark before it, a proposal with the other.
inline const QString thoughtMark = QStringLiteral("💭");
inline const QString proposalMark = QStringLiteral("⏰");

inline QString described(const QString &piece)
{
    return piece;
}

inline QString described(const AnswerPiece &piece)
{
    return piece.isThought()    ? thoughtMark + piece.text
           : piece.isProposal() ? proposalMark + piece.text
                                : piece.text;
}

// The failure is caught inside the coroutine: one escaping to QCoro::waitFor
// would leave its event loop running for ever.
template<class Piece> QCoro::Task<Collected> collectTask(QCoro::AsyncGenerator<Piece> pieces)
{
    Collected collected;
    try {
        auto it = co_await pieces.begin();
        while (it != pieces.end()) {
            collected.pieces.append(described(*it));
            co_await ++it;
        }
    } catch (const AiRequestError &error) {
        collected.failure = error.message();
    }
    co_return collected;
}

template<class Piece> Collected collect(QCoro::AsyncGenerator<Piece> pieces)
{
    return QCoro::waitFor(collectTask(std::move(pieces)));
}

} // namespace AiTest
