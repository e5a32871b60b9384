// The real program on a desktop where no keyring answers (a session bus without
// a Secret Service, as under i3 or sway without gnome-keyring), driven as a user
// would: the first run finishes with Skip, the next start goes straight to the
// pet, dark mode stays off after a restart, and a typed API key lands in no
// file. Once a keyring answers, the kept settings move into it.
#include "atspi_control.h"
#include "flag_store.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "storage.h"
#include "test_paths.h"

#include <QtTest>
#include <qcorotask.h>

using namespace Qt::StringLiterals;
using AtSpi::click;
using AtSpi::clickAt;
using AtSpi::control;

namespace {

const QString keyringNote = u"Pawlet keeps your API key only in the system keyring, and none answers. "
                            u"Install gnome-keyring or KWallet "
                            u"and log in again to save one. Everything else works without it."_s;
const QString typedKey = u"AIzaSyNoKeyringE2E77"_s;

// Pawlet on a bus with no Secret Service (in `home` when given), its controls
// still on this session's accessibility bus; gives its window once it shows.
QString startWithoutKeyring(PawletProcess &pawlet, const QString &home = QString())
{
    if (!home.isEmpty())
        pawlet.setHome(home);
    pawlet.setWrapper(TestPaths::supportFile(QStringLiteral("with-empty-bus.sh")));
    pawlet.setEnvironment(u"PAWLET_A11Y_BUS"_s, AtSpi::busAddress());
    pawlet.start();
    return PawletProcess::waitForPetWindow();
}

// A flag as Pawlet's own store keeps it (absent: not kept there).
std::optional<QString> keptFlag(const PawletProcess &pawlet, const char *entry)
{
    Storage store(pawlet.databasePath());
    return FlagStore(store.db()).get(QLatin1String(entry));
}

std::optional<QString> keyringFlag(const char *entry)
{
    return QCoro::waitFor(SecureKeyStorage::read(QLatin1String(entry))).value;
}

void openSettings(const QString &window)
{
    QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
    clickAt(PawletProcess::windowGeometry(window).center(), u"3"_s);
    QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(400, 500), 10000);
    click(u"push button"_s, u"Manage"_s);
    QVERIFY(!control(u"heading"_s, u"Pet Settings"_s).isNull());
}

void scroll(const QString &window, int clicks)
{
    const QPoint middle = PawletProcess::windowGeometry(window).center();
    PawletProcess::xdotool({u"mousemove"_s, QString::number(middle.x()), QString::number(middle.y())});
    PawletProcess::xdotool(
        {u"click"_s, u"--repeat"_s, QString::number(clicks), u"--delay"_s, u"30"_s, u"5"_s});
}

} // namespace

class TestNoKeyring : public QObject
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

    void firstRunSettingsAndRestartsWithoutAKeyring()
    {
        PawletProcess first;
        QString window = startWithoutKeyring(first);
        QVERIFY(!control(u"heading"_s, u"Welcome to your AI Pet"_s).isNull());

        // The key page says the key cannot be kept, and its field takes nothing.
        click(u"push button"_s, u"Next"_s);
        click(u"push button"_s, u"Next"_s);
        QVERIFY(!control(u"heading"_s, u"Connect the Brain"_s).isNull());
        QVERIFY(!control(u"label"_s, keyringNote).isNull());
        const QPoint field = control(u"password text"_s, QString());
        QVERIFY(!field.isNull());
        clickAt(field);
        PawletProcess::xdotool({u"type"_s, u"--delay"_s, u"10"_s, typedKey});

        click(u"push button"_s, u"Skip"_s);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        QVERIFY(!control(u"push button"_s, u"Pawlet"_s).isNull());
        QCOMPARE(keptFlag(first, SecureKeyStorage::onboardingEntry), u"true"_s);
        first.kill();

        // Straight to the pet; the AI block says the same as the key page, and a key saved there goes
        // nowhere.
        PawletProcess second;
        window = startWithoutKeyring(second, first.home());
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window), QRect(100, 100, 150, 150), 10000);
        QVERIFY(control(u"push button"_s, u"Skip"_s, 0).isNull());
        openSettings(window);
        QVERIFY(!AtSpi::scrollTo(PawletProcess::windowGeometry(window), u"label"_s, keyringNote).isNull());
        click(u"push button"_s, u"Change API key"_s);
        PawletProcess::xdotool({u"type"_s, u"--delay"_s, u"10"_s, typedKey});
        click(u"push button"_s, u"Save"_s);
        // The refusal is told in a snack bar.
        QTRY_VERIFY_WITH_TIMEOUT(
            AtSpi::dump().contains(u"alert 'Pawlet could not write to the system keyring"_s), 20000);

        // Dark mode off, kept in Pawlet's own store.
        scroll(window, 20);
        const QPoint darkSwitch = control(u"check box"_s, u"Dark Theme"_s);
        QVERIFY(AtSpi::isChecked(u"check box"_s, u"Dark Theme"_s));
        clickAt(darkSwitch);
        QTRY_VERIFY_WITH_TIMEOUT(!AtSpi::isChecked(u"check box"_s, u"Dark Theme"_s), 10000);
        QCOMPARE(keptFlag(second, SecureKeyStorage::darkModeEntry), u"false"_s);
        second.kill();

        PawletProcess third;
        window = startWithoutKeyring(third, first.home());
        openSettings(window);
        scroll(window, 28);
        QVERIFY(!control(u"check box"_s, u"Dark Theme"_s).isNull());
        QVERIFY(!AtSpi::isChecked(u"check box"_s, u"Dark Theme"_s));
        third.kill();

        // Nothing reached the keyring, and no file anywhere in the session holds the key.
        QCOMPARE(keyringFlag(SecureKeyStorage::onboardingEntry), std::nullopt);
        QCOMPARE(keyringFlag(SecureKeyStorage::apiKeyEntry), std::nullopt);
        TestKeyring::verifyNoFileHolds(first.home(), typedKey.toUtf8());
        TestKeyring::verifyNoFileHolds(QFileInfo(QDir::homePath()).absolutePath(), typedKey.toUtf8());

        // A keyring answers at last: the settings move into it, and leave the store.
        PawletProcess withKeyring;
        withKeyring.setHome(first.home());
        withKeyring.start();
        window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window), QRect(100, 100, 150, 150), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(keyringFlag(SecureKeyStorage::darkModeEntry), u"false"_s, 10000);
        QCOMPARE(keyringFlag(SecureKeyStorage::onboardingEntry), u"true"_s);
        QCOMPARE(keptFlag(withKeyring, SecureKeyStorage::onboardingEntry), std::nullopt);
        QCOMPARE(keptFlag(withKeyring, SecureKeyStorage::darkModeEntry), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestNoKeyring)
#include "tst_no_keyring.moc"
