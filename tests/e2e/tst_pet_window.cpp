// The real pet window under a real window manager: its first shape, dragging and
// remembering the place, coming back on screen, hiding on close, and one instance.
#include "storage.h"
#include "store.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "config_store.h"

#include <QtTest>

namespace {

const QString onboarding = QLatin1String(SecureKeyStorage::onboardingEntry);

// Xvfb's screen in the harness is 1280 × 800 with no panels.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 800;

PetConfig storedConfig(const PawletProcess &pawlet)
{
    Store store(pawlet.databasePath());
    return ConfigStore(store.db()).first().value_or(PetConfig{});
}

} // namespace

class TestPetWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::preset(onboarding, QStringLiteral("true"));
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void firstRunIsACentredWindowAboveOthersWithoutTaskbarButton()
    {
        TestKeyring::remove(onboarding);
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE(PawletProcess::windowGeometry(window),
                     QRect((screenWidth - 600) / 2, (screenHeight - 500) / 2, 600, 500));
        const QString state = PawletProcess::windowProperty(window, QStringLiteral("_NET_WM_STATE"));
        QVERIFY2(state.contains(QStringLiteral("_NET_WM_STATE_ABOVE")), qPrintable(state));
        QVERIFY2(state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(state));
        // Motif hints: flags, functions, decorations…; no decorations means no frame.
        const QString motif = PawletProcess::windowProperty(window, QStringLiteral("_MOTIF_WM_HINTS"));
        QCOMPARE(motif.section(u'=', 1).split(u',').value(2).trimmed(), QStringLiteral("0x0"));
    }

    void dragMovesThePetAndTheNextStartUsesThePlace()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE(PawletProcess::windowGeometry(window), QRect(100, 100, 150, 150));

        PawletProcess::xdotool({QStringLiteral("mousemove"), QStringLiteral("175"), QStringLiteral("175")});
        PawletProcess::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 10; ++step)
            PawletProcess::xdotool({QStringLiteral("mousemove"), QString::number(175 + 30 * step),
                                    QString::number(175 + 20 * step)});
        PawletProcess::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});

        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::windowGeometry(window).x() > 300, 10000);
        const QRect moved = PawletProcess::windowGeometry(window);
        QTRY_COMPARE_WITH_TIMEOUT(QPoint(int(storedConfig(pawlet).positionX), int(storedConfig(pawlet).positionY)),
                                  moved.topLeft(), 10000);
        QCOMPARE(storedConfig(pawlet).size, 150.0);

        pawlet.process.kill();
        pawlet.process.waitForFinished();
        pawlet.start();
        QString again;
        QTRY_VERIFY_WITH_TIMEOUT(!(again = PawletProcess::petWindow()).isEmpty(), 20000);
        QTRY_COMPARE(PawletProcess::windowGeometry(again).topLeft(), moved.topLeft());
    }

    void aPlaceOffEveryScreenIsBroughtBackButKept()
    {
        PawletProcess pawlet;
        {
            QDir().mkpath(QFileInfo(pawlet.databasePath()).absolutePath());
            Storage::initAt(pawlet.databasePath());
            ConfigStore().savePosition(5000, 3000); // the monitor it was on is gone
            Storage::closeForThread();
        }
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE(PawletProcess::windowGeometry(window),
                     QRect(screenWidth - 150, screenHeight - 150, 150, 150));
        // Only the user's own move changes the stored place.
        QCOMPARE(storedConfig(pawlet).positionX, 5000.0);
    }

    void closeHidesThePetAndASecondStartShowsIt()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        PawletProcess::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        PawletProcess::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")});
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::petWindow().isEmpty(), 10000);
        QCOMPARE(pawlet.process.state(), QProcess::Running);

        PawletProcess second;
        second.setHome(pawlet.home());
        second.start();
        QVERIFY(second.process.waitForFinished(20000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::petWindow(), window, 10000);
        QCOMPARE(pawlet.process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestPetWindow)
#include "tst_pet_window.moc"
