// The chat with no network, as the desktop's NetworkManager reports it (a
// stand-in on a private system bus): the page says so and keeps its history, the
// field waits, and everything comes back when the network does; a model on this
// computer chats on regardless.
#include "atspi_control.h"
#include "chat_driver.h"
#include "chat_store.h"
#include "config_store.h"
#include "fake_openai_server.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "storage.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString offlineText =
    u"No internet connection — AI chat requires connection. History still available."_s;

// Sets the stand-in's state: connected (70, full connectivity 4) or not (20, none 1).
void setNetwork(bool connected)
{
    for (const auto &[method, value] : {std::pair{u"SetGlobalConnectionState"_s, connected ? 70 : 20},
                                        std::pair{u"SetConnectivity"_s, connected ? 4 : 1}}) {
        QProcess send;
        send.start(u"dbus-send"_s,
                   {u"--system"_s, u"--print-reply"_s, u"--dest=org.freedesktop.NetworkManager"_s,
                    u"/org/freedesktop/NetworkManager"_s, u"org.freedesktop.DBus.Mock."_s + method,
                    u"uint32:"_s + QString::number(value)});
        QVERIFY(send.waitForFinished());
        QCOMPARE(send.exitCode(), 0);
    }
}

} // namespace

class TestChatOffline : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"))
            QFAIL("needs the NetworkManager stand-in: run it through with-network-manager.sh");
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void offlineShowsTheStripKeepsTheHistoryAndComesBack()
    {
        PawletProcess pawlet;
        {
            Storage store(pawlet.databasePath());
            ChatMessage earlier;
            earlier.id = u"1_user"_s;
            earlier.text = u"An earlier question"_s;
            ChatStore(store.db()).put(earlier);
        }
        pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        AtSpi::clickAt(PawletProcess::windowGeometry(window).center());

        QVERIFY(!AtSpi::control(u"alert"_s, offlineText).isNull());
        QVERIFY(!AtSpi::control(u"label"_s, u"An earlier question"_s).isNull());
        // Nothing can be sent offline, so nothing is captured: the paper clip opens no menu.
        AtSpi::click(u"push button"_s, u"Attach screenshot"_s);
        QVERIFY(AtSpi::control(u"menu item"_s, u"Full Screen"_s, 2).isNull());

        setNetwork(true);
        // The strip goes once the desktop reports the network back.
        QVERIFY(QTest::qWaitFor([] { return AtSpi::control(u"alert"_s, offlineText, 1).isNull(); }, 20000));
        setNetwork(false);
        QVERIFY(!AtSpi::control(u"alert"_s, offlineText).isNull());
    }

    // A local model needs no network: no strip, and the question gets its answer.
    void aModelOnThisComputerChatsWithoutTheNetwork()
    {
        setNetwork(false);
        FakeOpenAiServer server;
        PawletProcess pawlet;
        ChatDriver::chooseServer(pawlet, server.baseUrl(), u"llama3.2:3b"_s);
        pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        AtSpi::clickAt(PawletProcess::windowGeometry(window).center());
        QVERIFY(!AtSpi::control(u"heading"_s, u"Chat with Pet 🐾"_s).isNull());
        QVERIFY(AtSpi::control(u"alert"_s, offlineText, 2).isNull());
        AtSpi::click(u"text"_s, u"Message"_s);
        PawletProcess::xdotool({u"type"_s, u"--delay"_s, u"10"_s, u"Hi"_s});
        PawletProcess::xdotool({u"key"_s, u"Return"_s});
        QVERIFY(!AtSpi::control(u"label"_s, u"Hi! I'm right here."_s).isNull());
    }
};

QTEST_GUILESS_MAIN(TestChatOffline)
#include "tst_chat_offline.moc"
