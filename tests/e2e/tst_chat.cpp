// The chat of the real program, driven through the accessibility bus like a
// user, against a local Gemini stand-in: a click on the pet opens it, a question
// gets its streamed answer, the history survives a restart, clears, an answer
// can be stopped half way, and one cut by a kill leaves the chat working.
#include "atspi_control.h"
#include "chat_store.h"
#include "config_store.h"
#include "fake_gemini_server.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "store.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using AtSpi::click;
using AtSpi::clickAt;

QStringList storedTexts(const PawletProcess &pawlet)
{
    Store store(pawlet.databasePath());
    QStringList out;
    for (const ChatMessage &m : ChatStore(store.db()).all())
        out << m.sender + u':' + m.text;
    return out;
}

// Starts pawlet on the server with the test key, and opens the chat.
void openChat(PawletProcess &pawlet, const FakeGeminiServer &server)
{
    pawlet.setEnvironment(u"PAWLET_GEMINI_BASE_URL"_s, server.baseUrl());
    pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    pawlet.start();
    const QString window = PawletProcess::waitForPetWindow();
    QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
    clickAt(PawletProcess::windowGeometry(window).center());
    QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(420, 600), 10000);
    QVERIFY(!AtSpi::control(u"heading"_s, u"Chat with Pet 🐾"_s).isNull());
}

void ask(const QString &question)
{
    click(u"text"_s, u"Message"_s);
    PawletProcess::xdotool({u"type"_s, u"--delay"_s, u"10"_s, question});
    PawletProcess::xdotool({u"key"_s, u"Return"_s});
}

} // namespace

class TestChat : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), u"AIzaSyE2EChatKey"_s);
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void aQuestionGetsItsStreamedAnswerThatSurvivesARestartAndClears()
    {
        FakeGeminiServer server;
        // The paw's four UTF-8 bytes arrive in two chunks.
        const QByteArray body = FakeGeminiServer::event(u"Hi "_s) + FakeGeminiServer::event(u"🐾 there"_s);
        const qsizetype paw = body.indexOf("\xF0\x9F\x90\xBE");
        server.setReply({200, "OK", "text/event-stream", false, FakeGeminiServer::split(body, {paw + 2})});

        PawletProcess first;
        openChat(first, server);
        ask(u"Hello <pet> & friends"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Hi 🐾 there"_s).isNull());
        QVERIFY(!AtSpi::control(u"label"_s, u"Hello <pet> & friends"_s).isNull());
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(server.requests().first().body.contains("Hello <pet> & friends"));
        QTRY_COMPARE(storedTexts(first), (QStringList{u"user:Hello <pet> & friends"_s, u"pet:Hi 🐾 there"_s}));
        first.process.kill();
        QVERIFY(first.process.waitForFinished());

        PawletProcess second;
        second.setHome(first.home());
        openChat(second, server);
        QVERIFY(!AtSpi::control(u"label"_s, u"Hi 🐾 there"_s).isNull());

        click(u"push button"_s, u"Clear chat history"_s);
        click(u"push button"_s, u"Clear"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Say something to your pet!"_s).isNull());
        QTRY_VERIFY(storedTexts(second).isEmpty());
    }

    void stopEndsTheAnswerAndKeepsWhatCame()
    {
        FakeGeminiServer server;
        server.setReply({200, "OK", "text/event-stream", false,
                         {FakeGeminiServer::send(FakeGeminiServer::event(u"The first half"_s)), FakeGeminiServer::pause(),
                          FakeGeminiServer::send(FakeGeminiServer::event(u" and the rest"_s))}});
        QSignalSpy closed(&server, &FakeGeminiServer::connectionClosed);

        PawletProcess pawlet;
        openChat(pawlet, server);
        ask(u"Tell me everything"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"The first half"_s).isNull());
        click(u"push button"_s, u"Stop"_s);
        // The request is cancelled: the connection closes at the server.
        QTRY_VERIFY(!closed.isEmpty());
        QVERIFY(!AtSpi::control(u"push button"_s, u"Send"_s).isNull());
        QTRY_COMPARE(storedTexts(pawlet), (QStringList{u"user:Tell me everything"_s, u"pet:The first half"_s}));
    }

    // Killed mid-answer: what had come is shown after the restart, and the next
    // question gets its answer, not a refusal of the history it carries.
    void anAnswerCutByAKillIsKeptAndTheChatGoesOn()
    {
        FakeGeminiServer server;
        server.queueReply({200, "OK", "text/event-stream", false,
                           {FakeGeminiServer::send(FakeGeminiServer::event(u"The first half"_s)), FakeGeminiServer::pause(),
                            FakeGeminiServer::send(FakeGeminiServer::event(u" and the rest"_s))}});
        server.setReply({200, "OK", "text/event-stream", false,
                         {FakeGeminiServer::send(FakeGeminiServer::event(u"Still here 🐾"_s))}});

        PawletProcess first;
        openChat(first, server);
        ask(u"Tell me everything"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"The first half"_s).isNull());
        QTRY_COMPARE(storedTexts(first), (QStringList{u"user:Tell me everything"_s, u"pet:The first half"_s}));
        first.process.kill(); // SIGKILL: nothing of pawlet's runs after it
        QVERIFY(first.process.waitForFinished());

        PawletProcess second;
        second.setHome(first.home());
        openChat(second, server);
        QVERIFY(!AtSpi::control(u"label"_s, u"The first half"_s).isNull());
        ask(u"Are you there?"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Still here 🐾"_s).isNull());
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(server.requests().last().body.contains(R"({"role":"model","parts":[{"text":"The first half"}]})"));
        QTRY_COMPARE(storedTexts(second), (QStringList{u"user:Tell me everything"_s, u"pet:The first half"_s,
                                                       u"user:Are you there?"_s, u"pet:Still here 🐾"_s}));
    }

    // Near the screen's bottom-right corner the chat cannot grow from the pet's
    // corner: it opens fully on the screen, and the pet goes back to its place.
    void theChatOpensOnScreenAndThePetReturnsToItsPlace()
    {
        FakeGeminiServer server;
        PawletProcess pawlet;
        {
            Store store(pawlet.databasePath());
            ConfigStore config(store.db());
            config.ensureRow();
            config.savePosition(1100, 620);
        }
        openChat(pawlet, server);
        const QString window = PawletProcess::petWindow();
        const QRect screen(0, 0, 1280, 800);
        QTRY_VERIFY2(screen.contains(PawletProcess::windowGeometry(window)),
                     qPrintable(QDebug::toString(PawletProcess::windowGeometry(window))));
        click(u"push button"_s, u"Back"_s);
        QTRY_COMPARE(PawletProcess::windowGeometry(window), QRect(1100, 620, 150, 150));
        // Our own moves are never stored as the user's place.
        Store store(pawlet.databasePath());
        QCOMPARE(ConfigStore(store.db()).get().positionX, 1100.0);
    }
};

QTEST_GUILESS_MAIN(TestChat)
#include "tst_chat.moc"
