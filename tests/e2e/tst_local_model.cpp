// Choosing an OpenAI-compatible server in the real program's settings and
// chatting with it, driven through the accessibility bus like a user, against
// local stand-ins for the server and for Gemini: the model picked from the
// server's list, a screenshot and a thought in the chat, Stop, the choice kept
// across a restart, and Gemini's request unchanged once it is chosen again.
#include "atspi_control.h"
#include "chat_driver.h"
#include "chat_session.h"
#include "chat_store.h"
#include "config_store.h"
#include "fake_gemini_server.h"
#include "fake_openai_server.h"
#include "gemini_body.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "storage.h"

#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;
using AtSpi::click;
using AtSpi::clickAt;
using S = FakeOpenAiServer;

namespace {

PetConfig storedConfig(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    return ConfigStore(store.db()).get();
}

QList<ChatMessage> storedMessages(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    return ChatStore(store.db()).all();
}

// The pet's window, once it shows at its size.
QRect startPet(PawletProcess &pawlet, const FakeGeminiServer &gemini)
{
    pawlet.setEnvironment(u"PAWLET_GEMINI_BASE_URL"_s, gemini.baseUrl());
    pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    pawlet.start();
    const QString window = PawletProcess::waitForPetWindow();
    (void)QTest::qWaitFor([&] { return PawletProcess::windowGeometry(window).size() == QSize(150, 150); },
                          10000);
    return PawletProcess::windowGeometry(window);
}

// Opens the settings and scrolls the AI block into view.
void openAiSettings(const QRect &pet)
{
    clickAt(pet.center(), u"3"_s);
    click(u"push button"_s, u"Manage"_s);
    QVERIFY(!AtSpi::control(u"heading"_s, u"Pet Settings"_s).isNull());
    const QRect settings = PawletProcess::windowGeometry(PawletProcess::petWindow());
    QVERIFY(!AtSpi::scrollTo(settings, u"push button"_s, u"Test Connection"_s).isNull());
    QVERIFY(!AtSpi::control(u"heading"_s, u"🤖 AI Assistant"_s).isNull());
    // A notch more, so the button and its verdict show whole.
    clickAt(settings.center(), u"5"_s);
}

// Opens a drop-down by its arrow (an editable one takes text where it is
// clicked) and picks an entry.
void pick(const QString &list, const QString &entry)
{
    QPoint item;
    for (int attempt = 0; attempt < 3 && item.isNull(); ++attempt) {
        QVERIFY2(!AtSpi::whenStill(u"combo box"_s, list).isNull(), qPrintable(list));
        const QRect box = AtSpi::box(u"combo box"_s, list);
        QVERIFY2(box.isValid(), qPrintable(list));
        clickAt(QPoint(box.right() - 12, box.center().y()));
        item = AtSpi::control(u"list item"_s, entry, 3);
    }
    QVERIFY2(!item.isNull(), qPrintable(entry));
    clickAt(item);
}

using ChatDriver::ask;
using ChatDriver::openChat;

} // namespace

class TestLocalModel : public QObject
{
    Q_OBJECT

    FakeGeminiServer m_gemini;
    S m_server;
    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), u"AIzaSyE2ELocalKey"_s);
        m_server.setModels({u"qwen2.5vl:7b"_s, u"llama3.2:3b"_s});
        m_gemini.setReply({200,
                           "OK",
                           "text/event-stream",
                           false,
                           {FakeGeminiServer::send(FakeGeminiServer::event(u"Gemini again 🐾"_s))}});
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void aLocalServerAnswersOnceChosenAndGeminiComesBackUnchanged()
    {
        PawletProcess first;
        const QRect pet = startPet(first, m_gemini);
        QCOMPARE(pet.size(), QSize(150, 150));
        openAiSettings(pet);
        pick(u"Provider"_s, u"OpenAI-compatible server"_s);

        click(u"text"_s, u"Server address"_s);
        PawletProcess::xdotool({u"type"_s, u"--delay"_s, u"5"_s, m_server.baseUrl()});
        PawletProcess::xdotool({u"key"_s, u"Tab"_s});
        // The list comes from the server, and its first model is taken until one is picked.
        QTRY_COMPARE_WITH_TIMEOUT(storedConfig(first).serverModel, u"llama3.2:3b"_s, 10000);
        pick(u"Model"_s, u"qwen2.5vl:7b"_s);
        QTRY_COMPARE(storedConfig(first).serverModel, u"qwen2.5vl:7b"_s);
        const QRect settings = PawletProcess::windowGeometry(PawletProcess::petWindow());
        const QPoint test = AtSpi::whenStill(u"push button"_s, u"Test Connection"_s);
        QVERIFY(!test.isNull());
        clickAt(test);
        QVERIFY(
            !AtSpi::scrollTo(settings, u"label"_s, u"✓ Connected to qwen2.5vl:7b successfully!"_s).isNull());
        const PetConfig chosen = storedConfig(first);
        QCOMPARE(chosen.aiProvider, AiProvider::OpenAiCompatible);
        QCOMPARE(chosen.serverUrl, m_server.baseUrl());
        QVERIFY(m_gemini.requests().isEmpty());
        first.kill();

        // The choice outlives a restart: a screenshot and a thought reach the chat.
        PawletProcess second;
        second.setHome(first.home());
        second.setEnvironment(u"TMPDIR"_s, m_tmp.path());
        startPet(second, m_gemini);
        openChat();
        m_server.setReply(
            {200,
             "OK",
             "text/event-stream",
             false,
             {S::send(S::roleChunk() + S::reasoningChunk(u"A desktop, blue."_s) +
                      S::contentChunk(u"I see your desktop!"_s) + S::finishChunk() + S::done())}});
        QPoint fullScreen;
        for (int attempt = 0; attempt < 3 && fullScreen.isNull(); ++attempt) {
            click(u"push button"_s, u"Attach screenshot"_s);
            fullScreen = AtSpi::control(u"menu item"_s, u"Full Screen"_s, 3);
        }
        QVERIFY(!fullScreen.isNull());
        clickAt(fullScreen);
        click(u"push button"_s, u"Allow Once"_s);
        QVERIFY(!AtSpi::control(u"image"_s, u"Screenshot attached"_s).isNull());
        ask(u"What is this?"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"I see your desktop!"_s).isNull());
        const QByteArray body = m_server.requests().constLast().body;
        QVERIFY(body.contains("\"model\":\"qwen2.5vl:7b\""));
        QVERIFY(body.contains("\"image_url\":{\"url\":\"data:image/png;base64,"));
        // The thought is folded under its time, and opens on a click.
        const QPoint fold = AtSpi::control(u"push button"_s, u"💭 Thought for 1 s"_s);
        QVERIFY(!fold.isNull());
        QVERIFY(AtSpi::control(u"label"_s, u"A desktop, blue."_s, 1).isNull());
        clickAt(fold);
        QVERIFY(!AtSpi::control(u"label"_s, u"A desktop, blue."_s).isNull());
        QTRY_COMPARE(storedMessages(second).constLast().thought, u"A desktop, blue."_s);

        // Stop mid-answer closes the connection at the server.
        m_server.setReply(S::answerHeldAfter(u"Half of it"_s, u" and never the rest"_s));
        QSignalSpy closed(&m_server, &S::connectionClosed);
        ask(u"Tell me more"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Half of it"_s).isNull());
        click(u"push button"_s, u"Stop"_s);
        QTRY_VERIFY(!closed.isEmpty());
        QTRY_COMPARE(storedMessages(second).constLast().text, u"Half of it"_s);
        second.kill();

        // Gemini chosen again: its request is exactly what it always was.
        PawletProcess third;
        third.setHome(first.home());
        openAiSettings(startPet(third, m_gemini));
        pick(u"Provider"_s, u"Gemini"_s);
        QTRY_COMPARE(storedConfig(third).aiProvider, AiProvider::Gemini);
        third.kill();
        PawletProcess fourth;
        fourth.setHome(first.home());
        startPet(fourth, m_gemini);
        openChat();
        const QList<ChatMessage> earlier = storedMessages(fourth);
        ask(u"Hello Gemini"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Gemini again 🐾"_s).isNull());
        QCOMPARE(m_gemini.requests().size(), 1);
        const auto &request = m_gemini.requests().first();
        QCOMPARE(request.requestLine,
                 QByteArray("POST /v1beta/models/gemini-2.5-flash:streamGenerateContent?alt=sse HTTP/1.1"));
        ChatMessage question;
        question.text = u"Hello Gemini"_s;
        // The time it is told is the one part the test cannot know.
        const QString now =
            QJsonDocument::fromJson(request.body)[u"systemInstruction"_s][u"parts"_s][0][u"text"_s]
                .toString();
        QVERIFY2(now.startsWith(u"Now: "_s), qPrintable(now));
        QCOMPARE(request.body,
                 GeminiBody::chat(ChatSession::historyFor(earlier, question), std::nullopt, now));
        // Thoughts never go back.
        QVERIFY(!request.body.contains("A desktop, blue."));
    }
};

QTEST_GUILESS_MAIN(TestLocalModel)
#include "tst_local_model.moc"
