// The custom avatar in the real program, as a user would: settings → "Choose
// Image" → the picker → the preview and the pet show the picture at once;
// "Reset" → the car again, the copy still on disk.
#include "atspi_control.h"
#include "config_store.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "screen_pixels.h"
#include "storage.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using AtSpi::click;
using AtSpi::control;

namespace {

const QColor pink(255, 0, 127);

std::optional<QString> storedAvatar(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    return ConfigStore(store.db()).get().petImagePath;
}

// A small square around a point on screen.
QRect around(const QPoint &centre, int half)
{
    return QRect(centre - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1));
}

} // namespace

class TestCustomAvatar : public QObject
{
    Q_OBJECT

    QString m_window;

    void openSettings()
    {
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(m_window), QRect(100, 100, 150, 150), 10000);
        AtSpi::clickAt(QPoint(175, 175), u"3"_s);
        click(u"push button"_s, u"Manage"_s);
        QVERIFY(!control(u"heading"_s, u"🐾 Custom Pet Avatar"_s).isNull());
    }

    // Back to the menu, then the menu closed: the pet alone in its square.
    void backToThePet()
    {
        click(u"push button"_s, u"Back"_s);
        click(u"push button"_s, u"Close menu"_s);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(m_window), QRect(100, 100, 150, 150), 10000);
    }

private slots:
    void initTestCase() { qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"); }
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void chosenPictureBecomesThePetAndResetBringsTheCarBack()
    {
        QTemporaryDir pictures;
        // A dot in the folder's name, and an extension in capitals.
        const QString picked = pictures.filePath(u"holiday.2024/cat.PNG"_s);
        QVERIFY(QDir().mkpath(QFileInfo(picked).absolutePath()));
        QImage cat(300, 200, QImage::Format_RGB32);
        cat.fill(pink);
        QVERIFY(cat.save(picked, "PNG"));

        PawletProcess pawlet;
        pawlet.start();
        m_window = PawletProcess::waitForPetWindow();
        openSettings();
        QVERIFY(!control(u"label"_s, u"Default Car Pet"_s).isNull());

        // The picker is the toolkit's; its path field takes the file (Ctrl+L, as in most pickers).
        click(u"push button"_s, u"Choose Image"_s);
        QVERIFY(!control(u"push button"_s, u"Open"_s).isNull());
        PawletProcess::xdotool({u"key"_s, u"ctrl+l"_s});
        PawletProcess::xdotool({u"type"_s, u"--delay"_s, u"5"_s, picked});
        PawletProcess::xdotool({u"key"_s, u"Return"_s});

        QVERIFY(!control(u"label"_s, u"Custom Avatar (Live Preview)"_s).isNull());
        const QStringList copies =
            QDir(pawlet.home() + u"/Documents"_s).entryList({u"custom_pet_avatar_*"_s}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(copies.first().endsWith(u".PNG"_s), qPrintable(copies.first()));
        const QString copy = pawlet.home() + u"/Documents/"_s + copies.first();
        QCOMPARE(storedAvatar(pawlet), std::optional<QString>(copy));
        QVERIFY(!control(u"label"_s, copy).isNull());
        const QPoint preview = control(u"image"_s, u"Avatar preview"_s);
        QTRY_VERIFY_WITH_TIMEOUT(screenAreaIs(around(preview, 30), pink), 10000);

        backToThePet();
        // Fitted in the pet's box: 150 × 100, bobbing a few pixels up and down.
        QTRY_VERIFY_WITH_TIMEOUT(screenAreaIs(QRect(110, 160, 130, 30), pink), 10000);

        openSettings();
        click(u"push button"_s, u"Reset"_s);
        QVERIFY(!control(u"label"_s, u"Default Car Pet"_s).isNull());
        QCOMPARE(storedAvatar(pawlet), std::nullopt);
        QVERIFY(QFile::exists(copy)); // copies are never deleted
        QVERIFY(control(u"push button"_s, u"Reset"_s, 0).isNull());

        backToThePet();
        QTRY_VERIFY_WITH_TIMEOUT(!screenAreaIs(QRect(110, 160, 130, 30), pink, 60), 10000);
        QVERIFY2(pawlet.stderrText().isEmpty(), qPrintable(pawlet.stderrText()));
    }
};

QTEST_GUILESS_MAIN(TestCustomAvatar)
#include "tst_custom_avatar.moc"
