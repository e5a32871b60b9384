// The chat of the real program, driven through the accessibility bus like a
// user, against a local Gemini stand-in: a click on the pet opens it, a question
// gets its streamed answer, the history survives a restart, clears (Esc on the
// question keeps it), an answer can be stopped half way, one cut by a kill leaves
// the chat working, and an answer's images and links fetch and open nothing by
// themselves.
#include "answer_document.h"
#include "atspi_control.h"
#include "chat_driver.h"
#include "chat_store.h"
#include "config_store.h"
#include "connection_counter.h"
#include "fake_gemini_server.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "storage.h"

#include <QtTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using AtSpi::click;
using AtSpi::clickAt;

QStringList storedTexts(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    QStringList out;
    for (const ChatMessage &m : ChatStore(store.db()).all())
        out << m.sender + u':' + m.text;
    return out;
}

// Starts pawlet on the server with the test key, and opens the chat.
void openChat(PawletProcess &pawlet, const FakeGeminiServer &server)
{
    ChatDriver::startAndOpenChat(pawlet, server.baseUrl());
}

using ChatDriver::ask;

FakeGeminiServer::Reply answerWith(const QString &text)
{
    return {200, "OK", "text/event-stream", false, {FakeGeminiServer::send(FakeGeminiServer::event(text))}};
}

// A stand-in for the desktop's opener, first on pawlet's PATH: it notes each
// address it is asked to open, one a line.
struct FakeOpener
{
    QTemporaryDir bin;
    QString log = bin.filePath(u"opened"_s);

    FakeOpener()
    {
        QFile script(bin.filePath(u"xdg-open"_s));
        if (!script.open(QIODevice::WriteOnly))
            return;
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.toUtf8() + "'\n");
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    QString path() const { return bin.path() + u':' + qEnvironmentVariable("PATH"); }
    QString opened() const
    {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

} // namespace

class TestChat : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        ChatDriver::presetKeyring();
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

        // Esc answers the question with no: the dialog goes, the history stays.
        click(u"push button"_s, u"Clear chat history"_s);
        QVERIFY(!AtSpi::control(u"heading"_s, u"Clear History?"_s).isNull());
        PawletProcess::xdotool({u"key"_s, u"Escape"_s});
        QTRY_VERIFY(AtSpi::control(u"heading"_s, u"Clear History?"_s, 1).isNull());
        QCOMPARE(storedTexts(second).size(), 2);

        click(u"push button"_s, u"Clear chat history"_s);
        click(u"push button"_s, u"Clear"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Say something to your pet!"_s).isNull());
        QTRY_VERIFY(storedTexts(second).isEmpty());
    }

    // An answer's images, in Markdown and in HTML, point at a listener of the test's
    // own: nothing reaches it while the answer shows, nor during a further exchange
    // (the page lays the answer out and draws it again meanwhile). A click on a
    // file link opens nothing and the log says why; the same click on a web link
    // reaches the desktop's opener.
    void anAnswerFetchesNothingAndOnlyItsWebLinksOpen()
    {
        ConnectionCounter listener;
        QVERIFY(listener.listening());
        const QString leak = u"http://127.0.0.1:%1"_s.arg(listener.port());
        FakeOpener opener;
        const QString secretFile = opener.bin.filePath(u"secret.txt"_s);

        FakeGeminiServer server;
        server.queueReply(answerWith(
            u"Here:\n\n![cat](%1/leak?data=secret)\n\n<img src=\"%1/html\">\n\n"
            "[r]: %1/reference\n![cat by reference][r]\n\n"
            "[![linked cat](%1/linked)](https://example.org/linked)\n\n"
            "<link rel=\"stylesheet\" href=\"%1/style.css\">\n\n"
            "[Local file](file://%2)\n\n[Web page](https://example.org/page)"_s.arg(leak, secretFile)));
        server.setReply(answerWith(u"Anything else?"_s));

        PawletProcess pawlet;
        pawlet.setEnvironment(u"PATH"_s, opener.path());
        openChat(pawlet, server);
        ask(u"Show me a cat"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Here:"_s).isNull());
        ask(u"More?"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Anything else?"_s).isNull());
        QCOMPARE(listener.count(), 0);
        QVERIFY(!AtSpi::control(u"label"_s,
                                AnswerDocument::imagePlaceholder(u"cat"_s, leak + u"/leak?data=secret"_s))
                     .isNull());
        QVERIFY(!AtSpi::control(u"label"_s, u"<img src=\"%1/html\">"_s.arg(leak)).isNull());

        click(u"label"_s, u"Local file"_s);
        const QString refused = u"Link not opened: file://%1: "_s.arg(secretFile);
        QTRY_VERIFY_WITH_TIMEOUT(
            std::ranges::any_of(pawlet.stdoutLines(),
                                [&](const QString &line) { return line.startsWith(refused); }),
            10000);
        click(u"label"_s, u"Web page"_s);
        QTRY_COMPARE_WITH_TIMEOUT(opener.opened(), u"https://example.org/page\n"_s, 10000);
    }

    // The chat opens ready for typing: no click on the field first.
    void typingGoesToTheMessageAsSoonAsTheChatOpens()
    {
        FakeGeminiServer server;
        server.setReply(answerWith(u"Right here"_s));
        PawletProcess pawlet;
        openChat(pawlet, server);
        QTRY_VERIFY_WITH_TIMEOUT(AtSpi::isFocused(u"text"_s, u"Message"_s, 0), 10000);
        PawletProcess::xdotool({u"type"_s, u"--delay"_s, u"10"_s, u"Hello"_s});
        PawletProcess::xdotool({u"key"_s, u"Return"_s});
        QVERIFY(!AtSpi::control(u"label"_s, u"Right here"_s).isNull());
        QTRY_COMPARE(storedTexts(pawlet), (QStringList{u"user:Hello"_s, u"pet:Right here"_s}));
    }

    void stopEndsTheAnswerAndKeepsWhatCame()
    {
        FakeGeminiServer server;
        server.setReply(FakeGeminiServer::answerHeldAfter(u"The first half"_s, u" and the rest"_s));
        QSignalSpy closed(&server, &FakeGeminiServer::connectionClosed);

        PawletProcess pawlet;
        openChat(pawlet, server);
        ask(u"Tell me everything"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"The first half"_s).isNull());
        click(u"push button"_s, u"Stop"_s);
        // The request is cancelled: the connection closes at the server.
        QTRY_VERIFY(!closed.isEmpty());
        QVERIFY(!AtSpi::control(u"push button"_s, u"Send"_s).isNull());
        QTRY_COMPARE(storedTexts(pawlet),
                     (QStringList{u"user:Tell me everything"_s, u"pet:The first half"_s}));
    }

    // Killed mid-answer: what had come is shown after the restart, and the next
    // question gets its answer, not a refusal of the history it carries.
    void anAnswerCutByAKillIsKeptAndTheChatGoesOn()
    {
        FakeGeminiServer server;
        server.queueReply(FakeGeminiServer::answerHeldAfter(u"The first half"_s, u" and the rest"_s));
        server.setReply({200,
                         "OK",
                         "text/event-stream",
                         false,
                         {FakeGeminiServer::send(FakeGeminiServer::event(u"Still here 🐾"_s))}});

        PawletProcess first;
        openChat(first, server);
        ask(u"Tell me everything"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"The first half"_s).isNull());
        QTRY_COMPARE(storedTexts(first),
                     (QStringList{u"user:Tell me everything"_s, u"pet:The first half"_s}));
        first.process.kill(); // SIGKILL: nothing of pawlet's runs after it
        QVERIFY(first.process.waitForFinished());

        PawletProcess second;
        second.setHome(first.home());
        openChat(second, server);
        QVERIFY(!AtSpi::control(u"label"_s, u"The first half"_s).isNull());
        ask(u"Are you there?"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Still here 🐾"_s).isNull());
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(server.requests().last().body.contains(
            R"({"role":"model","parts":[{"text":"The first half"}]})"));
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
            Storage store(pawlet.databasePath());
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
        Storage store(pawlet.databasePath());
        QCOMPARE(ConfigStore(store.db()).get().positionX, 1100.0);
    }
};

QTEST_GUILESS_MAIN(TestChat)
#include "tst_chat.moc"
