// The real program's first run, driven as a user would through the
// accessibility bus: the three pages, a swipe back, a key typed with spaces,
// "Get Started", and the pet in its own square; the next start at its place.
#include "atspi_control.h"
#include "keyring.h"
#include "pawlet_process.h"

#include <QtTest>
#include <qcorotask.h>

using namespace Qt::StringLiterals;
using AtSpi::click;
using AtSpi::control;

namespace {

// Xvfb's screen in the harness is 1280 × 800; the first-run window is centred on it.
const QRect firstRunWindow((1280 - 600) / 2, (800 - 500) / 2, 600, 500);

std::optional<QString> storedKey()
{
    return QCoro::waitFor(SecureKeyStorage::getApiKey()).value;
}

bool onboardingStored()
{
    return QCoro::waitFor(SecureKeyStorage::read(QLatin1String(SecureKeyStorage::onboardingEntry))).value ==
           u"true"_s;
}

// The page on screen, told by which title lies inside the window.
bool titleShown(const QString &title)
{
    return firstRunWindow.contains(control(u"heading"_s, title, 5));
}

void swipe(int fromX, int toX)
{
    const int y = firstRunWindow.top() + 200;
    PawletProcess::xdotool(
        {u"mousemove"_s, QString::number(fromX), QString::number(y), u"mousedown"_s, u"1"_s});
    for (int step = 1; step <= 10; ++step)
        PawletProcess::xdotool(
            {u"mousemove"_s, QString::number(fromX + (toX - fromX) * step / 10), QString::number(y)});
    PawletProcess::xdotool({u"mouseup"_s, u"1"_s});
}

} // namespace

class TestFirstRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"); }
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void threePagesAKeyAndThePet()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE(PawletProcess::windowGeometry(window), firstRunWindow);
        QVERIFY(titleShown(u"Welcome to your AI Pet"_s));
        QVERIFY(!control(u"unknown"_s, u"Page 1 of 3"_s).isNull());

        click(u"push button"_s, u"Next"_s);
        QTRY_VERIFY(titleShown(u"Boost your Productivity"_s));
        click(u"push button"_s, u"Next"_s);
        QTRY_VERIFY(titleShown(u"Connect the Brain"_s));
        QVERIFY(!control(u"push button"_s, u"Get Started"_s).isNull());
        QVERIFY(!control(u"unknown"_s, u"Page 3 of 3"_s).isNull());

        // A swipe back turns "Get Started" into "Next"; a swipe on comes back to it.
        swipe(firstRunWindow.left() + 150, firstRunWindow.right() - 100);
        QTRY_VERIFY(titleShown(u"Boost your Productivity"_s));
        QVERIFY(!control(u"push button"_s, u"Next"_s).isNull());
        swipe(firstRunWindow.right() - 100, firstRunWindow.left() + 150);
        QTRY_VERIFY(titleShown(u"Connect the Brain"_s));

        // The key field is a password field, which the bus offers without a name.
        const QPoint field = control(u"password text"_s, QString());
        QVERIFY(firstRunWindow.contains(field));
        AtSpi::clickAt(field);
        PawletProcess::xdotool({u"type"_s, u"--delay"_s, u"10"_s, u"  AIzaSyFirstRun42  "_s});
        click(u"push button"_s, u"Get Started"_s);

        QTRY_VERIFY_WITH_TIMEOUT(onboardingStored(), 10000);
        QCOMPARE(storedKey(), std::optional<QString>(u"AIzaSyFirstRun42"_s));
        // The pet's own square where the pet stood, centred in the first-run window.
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window),
                                  QRect(firstRunWindow.center() - QPoint(74, 74), QSize(150, 150)), 10000);
        QVERIFY(!control(u"push button"_s, u"Pawlet"_s).isNull());

        pawlet.process.kill();
        pawlet.process.waitForFinished();
        PawletProcess again;
        again.setHome(pawlet.home());
        again.start();
        const QString next = PawletProcess::waitForPetWindow();
        QTRY_COMPARE(PawletProcess::windowGeometry(next), QRect(100, 100, 150, 150));
        QVERIFY(!control(u"push button"_s, u"Pawlet"_s).isNull());
        QVERIFY(control(u"push button"_s, u"Skip"_s, 0).isNull());
    }

    void skipOnTheFirstPageStoresOnlyTheFlag()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        click(u"push button"_s, u"Skip"_s);
        QTRY_VERIFY_WITH_TIMEOUT(onboardingStored(), 10000);
        QCOMPARE(storedKey(), std::nullopt);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        QVERIFY2(pawlet.stderrText().isEmpty(), qPrintable(pawlet.stderrText()));
    }

    // Before the pet exists nothing could bring a hidden window back: closing it ends the program.
    void closingTheFirstRunWindowEndsTheProgram()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        PawletProcess::xdotool({u"windowactivate"_s, u"--sync"_s, window});
        PawletProcess::xdotool({u"key"_s, u"--clearmodifiers"_s, u"alt+F4"_s});
        QVERIFY(pawlet.process.waitForFinished(20000));
        QCOMPARE(pawlet.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pawlet.process.exitCode(), 0);
        QVERIFY(!onboardingStored()); // the next start shows the introduction again
    }
};

QTEST_GUILESS_MAIN(TestFirstRun)
#include "tst_first_run.moc"
