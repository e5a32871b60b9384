// The global hotkey in the real program under a real X server: pressed while
// another program has the keyboard it brings the pet forward, then hides and
// shows it; in the chat mode it opens the chat; a recorded combination replaces
// it; and a combination another client holds is reported on the settings row.
#include "desktop_session.h"
#include "keyring.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using DesktopSession::activeWindow;
using DesktopSession::press;

namespace {

const QString openChatLine = u"Action: Open Chat Box"_s;

} // namespace

class TestHotkey : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void ctrlAltPBringsThePetForwardThenHidesAndShowsIt()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QString pet = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), pet, 10000);

        // Another program has the keyboard; the pet is visible behind it.
        QProcess other;
        other.start(u"xmessage"_s, {u"-geometry"_s, u"+60+60"_s, u"another program"_s});
        QString otherWindow;
        QTRY_VERIFY_WITH_TIMEOUT(!(otherWindow = PawletProcess::findWindow(u"^xmessage$"_s)).isEmpty(),
                                 10000);
        PawletProcess::xdotool({u"windowactivate"_s, u"--sync"_s, otherWindow});
        QTRY_COMPARE(activeWindow(), otherWindow);

        press(u"ctrl+alt+p"_s);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), pet, 10000);
        QCOMPARE(PawletProcess::petWindow(), pet);
        press(u"ctrl+alt+p"_s);
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::petWindow().isEmpty(), 10000);
        // Num Lock on is another modifier state to X11: the key still acts.
        press(u"Num_Lock"_s);
        press(u"ctrl+alt+p"_s);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::petWindow(), pet, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), pet, 10000);
        press(u"Num_Lock"_s);

        other.kill();
        other.waitForFinished();
        QVERIFY(!pawlet.stdoutLines().contains(openChatLine));
    }

    void inTheChatModeAHiddenPetComesBackWithItsChat()
    {
        PawletProcess pawlet;
        DesktopSession::configure(pawlet, [](PetConfig &c) { c.hotkeyMode = u"open_chat"_s; });
        pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        pawlet.start();
        const QString pet = PawletProcess::waitForPetWindow();
        PawletProcess::xdotool({u"windowactivate"_s, u"--sync"_s, pet});
        press(u"alt+F4"_s);
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::petWindow().isEmpty(), 10000);

        press(u"ctrl+alt+p"_s);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::petWindow(), pet, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(pet).size(), QSize(420, 600), 10000);
        QVERIFY(!AtSpi::control(u"heading"_s, u"Chat with Pet 🐾"_s).isNull());
        QCOMPARE(pawlet.stdoutLines().count(openChatLine), 1);
    }

    void aRecordedCombinationReplacesCtrlAltP()
    {
        PawletProcess pawlet;
        pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        pawlet.start();
        const QString pet = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(pet).size(), QSize(150, 150), 10000);
        DesktopSession::openGeneralSettings(PawletProcess::windowGeometry(pet).center());
        QCOMPARE(DesktopSession::hotkeyRow(), u"Ctrl + Alt + P"_s);

        AtSpi::click(u"push button"_s, u"Change Key"_s);
        QVERIFY(!AtSpi::control(u"heading"_s, u"Record New Shortcut"_s).isNull());
        // A bare letter would take the letter from every program: refused.
        press(u"k"_s);
        QVERIFY(!AtSpi::control(
                     u"label"_s,
                     u"Hold Ctrl, Alt or the system key with it: on its own the key would stop working "
                     u"in every other program."_s)
                     .isNull());
        press(u"ctrl+shift+k"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Ctrl + Shift + K"_s).isNull());
        AtSpi::click(u"push button"_s, u"Save"_s);
        QTRY_COMPARE_WITH_TIMEOUT(DesktopSession::hotkeyRow(), u"Ctrl + Shift + K"_s, 10000);

        const QString json = DesktopSession::storedConfig(pawlet).hotkeyJson.value_or(QString());
        QVERIFY2(json.startsWith(uR"({"keyCode":"keyK","modifiers":["control","shift"],"identifier":")"_s) &&
                     json.endsWith(uR"(","scope":"system"})"_s),
                 qPrintable(json));

        AtSpi::click(u"push button"_s, u"Back"_s);
        AtSpi::click(u"push button"_s, u"Close menu"_s);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(pet).size(), QSize(150, 150), 10000);
        // The chat mode logs each press that acts; both keys go through the X
        // server in order, so once the second has acted the first has been seen.
        DesktopSession::configure(pawlet, [](PetConfig &c) { c.hotkeyMode = u"open_chat"_s; });
        press(u"ctrl+alt+p"_s);
        press(u"ctrl+shift+k"_s);
        QTRY_VERIFY_WITH_TIMEOUT(pawlet.stdoutLines().contains(openChatLine), 10000);
        QCOMPARE(pawlet.stdoutLines().count(openChatLine), 1);
    }

    // Another X client (here a second Pawlet, on other data) holds Ctrl+Alt+P first.
    void aCombinationAnotherProgramHoldsIsReportedOnTheRow()
    {
        PawletProcess holder;
        holder.start();
        PawletProcess::waitForPetWindow();

        PawletProcess pawlet;
        DesktopSession::configure(pawlet, [](PetConfig &c) {
            c.positionX = 700;
            c.positionY = 300;
        });
        pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        pawlet.start();
        QTRY_VERIFY_WITH_TIMEOUT(
            pawlet.stdoutLines().contains(
                u"Failed to register hotkey: another program holds this combination (X11 BadAccess)"_s),
            20000);
        QString pet;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QStringList found = PawletProcess::findWindows(u"^Pawlet AI$"_s);
                for (const QString &window : found) {
                    if (PawletProcess::windowGeometry(window).topLeft() == QPoint(700, 300))
                        pet = window;
                }
                return !pet.isEmpty();
            }(),
            20000);

        DesktopSession::openGeneralSettings(PawletProcess::windowGeometry(pet).center());
        QCOMPARE(DesktopSession::hotkeyRow(),
                 u"Ctrl + Alt + P is taken by another program. Choose another."_s);

        // Another combination is free: the row says only its name again.
        AtSpi::click(u"push button"_s, u"Change Key"_s);
        press(u"ctrl+shift+k"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"Ctrl + Shift + K"_s).isNull());
        AtSpi::click(u"push button"_s, u"Save"_s);
        QTRY_COMPARE_WITH_TIMEOUT(DesktopSession::hotkeyRow(), u"Ctrl + Shift + K"_s, 10000);
    }
};

QTEST_GUILESS_MAIN(TestHotkey)
#include "tst_hotkey.moc"
