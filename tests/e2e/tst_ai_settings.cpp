// The API key block of the real program, driven through the accessibility bus
// like a user: store a key, then "Test Connection" against a local Gemini stand-in.
#include "atspi_control.h"
#include "fake_gemini_server.h"
#include "keyring.h"
#include "pawlet_process.h"

#include <QtTest>

using AtSpi::click;
using AtSpi::clickAt;

class TestAiSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), QStringLiteral("true"));
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void testConnectionShowsTheServersVerdict()
    {
        FakeGeminiServer server;
        server.setReply({200, "OK", "application/json", false, {FakeGeminiServer::send("{}")}});
        PawletProcess pawlet;
        pawlet.setEnvironment(QStringLiteral("PAWLET_GEMINI_BASE_URL"), server.baseUrl());
        pawlet.setEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        pawlet.start();
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = PawletProcess::petWindow()).isEmpty(), 20000);
        QTRY_COMPARE(PawletProcess::windowGeometry(window).topLeft(), QPoint(100, 100));

        clickAt(QPoint(175, 175), QStringLiteral("3"));
        click(QStringLiteral("push button"), QStringLiteral("Manage"));
        QVERIFY(!AtSpi::control(QStringLiteral("heading"), QStringLiteral("Pet Settings")).isNull());
        // The block sits below the avatar, the shortcuts and the reminders: scroll it into view.
        const QRect settings = PawletProcess::windowGeometry(window);
        QVERIFY(!AtSpi::scrollTo(settings, QStringLiteral("push button"), QStringLiteral("Change API key"))
                     .isNull());
        // A screen reader hears where it is: the page and its blocks are headings.
        for (const QString &heading : {QStringLiteral("Pet Settings"), QStringLiteral("🤖 AI Assistant")})
            QVERIFY2(!AtSpi::control(QStringLiteral("heading"), heading).isNull(), qPrintable(heading));

        // A notch more, so the row shows whole and is clicked once the page stands still.
        clickAt(settings.center(), QStringLiteral("5"));
        clickAt(AtSpi::whenStill(QStringLiteral("push button"), QStringLiteral("Change API key")));
        PawletProcess::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"),
                                QStringLiteral("  AIzaSyE2E0000KEY9  ")});
        // The field and its Save button open below the row: scrolled to if need be.
        QVERIFY(!AtSpi::scrollTo(settings, QStringLiteral("push button"), QStringLiteral("Save")).isNull());
        clickAt(AtSpi::whenStill(QStringLiteral("push button"), QStringLiteral("Save")));
        QVERIFY(!AtSpi::control(QStringLiteral("label"), QStringLiteral("****KEY9")).isNull());
        QProcess lookup;
        lookup.start(QStringLiteral("secret-tool"),
                     {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Pawlet"),
                      QStringLiteral("user"), QStringLiteral("gemini_api_key")});
        QVERIFY(lookup.waitForFinished());
        QCOMPARE(lookup.readAllStandardOutput(), QByteArray("AIzaSyE2E0000KEY9"));

        // The button and its verdict sit below the key: scrolled to, as a user would.
        const QPoint test =
            AtSpi::scrollTo(settings, QStringLiteral("push button"), QStringLiteral("Test Connection"));
        QVERIFY(!test.isNull());
        clickAt(settings.center(), QStringLiteral("5"));
        clickAt(AtSpi::whenStill(QStringLiteral("push button"), QStringLiteral("Test Connection")));
        QVERIFY(!AtSpi::scrollTo(settings, QStringLiteral("label"),
                                 QStringLiteral("✓ Connected to gemini-2.5-flash successfully!"))
                     .isNull());
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().header("x-goog-api-key"), QByteArray("AIzaSyE2E0000KEY9"));
        QVERIFY(!server.requests().first().requestLine.contains("AIzaSyE2E0000KEY9"));

        server.setReply({401, "Unauthorized", "application/json", false, {FakeGeminiServer::send("{}")}});
        click(QStringLiteral("push button"), QStringLiteral("Test Connection"));
        QVERIFY(!AtSpi::scrollTo(settings, QStringLiteral("label"),
                                 QStringLiteral("✗ Invalid API key — check your Gemini key"))
                     .isNull());

        // Nothing the program printed carries the key.
        QVERIFY(!pawlet.stderrText().contains(QStringLiteral("AIzaSyE2E0000KEY9")));
        QVERIFY(!pawlet.process.readAllStandardOutput().contains("AIzaSyE2E0000KEY9"));
    }
};

QTEST_GUILESS_MAIN(TestAiSettings)
#include "tst_ai_settings.moc"
