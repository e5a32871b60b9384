// The ways to bring the pet back and to end the program, in the real program:
// its icon in a real tray (trayer, an XEmbed host), the quick-access menu's
// "Quit Pawlet" where there is no tray, and `pawlet --quit`.
#include "desktop_session.h"
#include "keyring.h"
#include "test_paths.h"

#include <QtTest>
#include <csignal>

using namespace Qt::StringLiterals;
using DesktopSession::activeWindow;
using DesktopSession::press;

namespace {

// Shown windows of a process: its pet, and its menu while it is open.
int shownWindows(const PawletProcess &pawlet)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(pawlet.process.processId())});
    search.waitForFinished();
    return int(QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size());
}

// A right click on the tray icon, and the keys wait until its menu is on screen.
// A right click that opened nothing is given once more: seen now and then in a
// plain run here (and every run under the sanitizers), cause not yet found.
void openMenu(const PawletProcess &pawlet, const QRect &icon)
{
    const int before = shownWindows(pawlet);
    const auto menuShown = [&] { return shownWindows(pawlet) > before; };
    for (int attempt = 0; attempt < 2 && !menuShown(); ++attempt) {
        if (attempt > 0)
            qInfo("the tray menu did not open; right click again");
        AtSpi::clickAt(icon.center(), QStringLiteral("3"));
        (void)QTest::qWaitFor(menuShown, 5000);
    }
    QVERIFY(menuShown());
}

const QString workerStopped = u"Reminder scheduler worker stopped"_s;

// An XEmbed tray along the screen's bottom edge, for as long as the test needs it.
class Tray
{
public:
    Tray()
    {
        m_process.setChildProcessModifier([] { ::setsid(); });
        m_process.start(u"trayer"_s,
                        {u"--edge"_s, u"bottom"_s, u"--align"_s, u"right"_s, u"--widthtype"_s, u"pixel"_s,
                         u"--width"_s, u"200"_s, u"--heighttype"_s, u"pixel"_s, u"--height"_s, u"32"_s});
    }
    ~Tray()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool ready() const { return !PawletProcess::findWindow(u"^panel$"_s).isEmpty(); }

    // Pawlet's icon in it: the small one among Pawlet's windows.
    static QRect icon()
    {
        QProcess search;
        search.start(u"xdotool"_s, {u"search"_s, u"--class"_s, u"^pawlet$"_s});
        search.waitForFinished();
        for (const QString &window :
             QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            const QRect at = PawletProcess::windowGeometry(window);
            if (at.width() < 64)
                return at;
        }
        return {};
    }

private:
    QProcess m_process;
};

// `pawlet` with the given options, on `home`'s data, without a display.
struct Command
{
    int status = -1;
    QString out;
    QString err;
};

Command runPawlet(const QString &home, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, home);
    env.remove(u"DISPLAY"_s);
    process.setProcessEnvironment(env);
    process.start(TestPaths::pawletBinary(), arguments);
    if (!process.waitForFinished(30000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void expectCleanExit(PawletProcess &pawlet)
{
    QVERIFY(pawlet.process.waitForFinished(20000));
    QCOMPARE(pawlet.process.exitStatus(), QProcess::NormalExit);
    // A sanitizer's report at exit (a leak) is what usually turns the status.
    QVERIFY2(pawlet.process.exitCode() == 0, qPrintable(pawlet.stderrText().right(1000)));
    const QStringList log = pawlet.stdoutLines();
    QVERIFY2(log.contains(workerStopped), qPrintable(log.join(u'\n')));
    QVERIFY(log.indexOf(workerStopped) < log.indexOf(u"Pawlet exits"_s));
}

} // namespace

class TestTray : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void theTrayIconShowsThePetAndItsMenuExitsEvenFromASettingsPage()
    {
        Tray tray;
        QTRY_VERIFY_WITH_TIMEOUT(tray.ready(), 10000);
        PawletProcess pawlet;
        pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        pawlet.start();
        const QString pet = PawletProcess::waitForPetWindow();
        QRect icon;
        QTRY_VERIFY_WITH_TIMEOUT(!(icon = Tray::icon()).isNull(), 10000);

        // A left click brings back a pet the hotkey hid.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), pet, 10000);
        press(u"ctrl+alt+p"_s);
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::petWindow().isEmpty(), 10000);
        AtSpi::clickAt(icon.center());
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::petWindow(), pet, 10000);

        // The menu's first entry, "Show AI Pet", does too.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), pet, 10000);
        press(u"ctrl+alt+p"_s);
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::petWindow().isEmpty(), 10000);
        openMenu(pawlet, icon);
        press(u"Down"_s);
        press(u"Return"_s);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::petWindow(), pet, 10000);

        // With a tray the menu needs no way out of its own.
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(pet).size(), QSize(150, 150), 10000);
        DesktopSession::openGeneralSettings(PawletProcess::windowGeometry(pet).center());
        QVERIFY(AtSpi::control(u"push button"_s, u"Quit Pawlet"_s, 0).isNull());

        // Its last entry, "Exit completely", ends the program with the page open.
        openMenu(pawlet, icon);
        press(u"Up"_s);
        press(u"Return"_s);
        expectCleanExit(pawlet);
    }

    void withoutATrayTheMenuOffersQuit()
    {
        PawletProcess pawlet;
        pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        pawlet.start();
        const QString pet = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(pet).size(), QSize(150, 150), 10000);
        AtSpi::clickAt(PawletProcess::windowGeometry(pet).center(), u"3"_s);
        AtSpi::click(u"push button"_s, u"Quit Pawlet"_s);
        expectCleanExit(pawlet);
    }

    void theCommandLineQuitsARunningPawletAndAnswersWithoutADisplay()
    {
        PawletProcess pawlet;
        pawlet.start();
        PawletProcess::waitForPetWindow();

        const Command quit = runPawlet(pawlet.home(), {u"--quit"_s});
        QCOMPARE(quit.status, 0);
        // It answers once the running one has stopped its work: the worker's
        // last line is already in the pipe (read here without the event loop,
        // which would wait for later lines too).
        while (pawlet.process.waitForReadyRead(0)) {
        }
        QVERIFY2(pawlet.stdoutLines().contains(workerStopped), qPrintable(pawlet.stdoutLines().join(u'\n')));
        expectCleanExit(pawlet);

        const Command again = runPawlet(pawlet.home(), {u"--quit"_s});
        QCOMPARE(again.status, 0);
        QCOMPARE(again.out.trimmed(), u"Pawlet is not running."_s);

        const Command help = runPawlet(pawlet.home(), {u"--help"_s});
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.contains(u"--quit"_s) && help.out.contains(u"End the running Pawlet."_s),
                 qPrintable(help.out));
        const Command version = runPawlet(pawlet.home(), {u"--version"_s});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out.trimmed(), u"Pawlet " PAWLET_VERSION ""_s);
        const Command bad = runPawlet(pawlet.home(), {u"--hide"_s});
        QCOMPARE(bad.status, 1);
        QVERIFY2(bad.err.contains(u"Unknown option 'hide'."_s), qPrintable(bad.err));
    }
};

QTEST_GUILESS_MAIN(TestTray)
#include "tst_tray.moc"
