// The quick-access menu and the settings page in the real program, driven as a
// user would: found by role and accessible name, clicked with the pointer.
#include "atspi_control.h"
#include "connection_counter.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "shortcut_store.h"
#include "storage.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using AtSpi::control;
using AtSpi::isChecked;

void clickAt(const QPoint &at, int button = 1, int repeat = 1)
{
    QVERIFY2(!at.isNull(), "control not found");
    PawletProcess::xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
    PawletProcess::xdotool(
        {u"click"_s, u"--repeat"_s, QString::number(repeat), u"--delay"_s, u"90"_s, QString::number(button)});
}

// Turns the wheel over the window until the control stands in it below the
// page's header: how far depends on the blocks above it. A control scrolled out
// of the window is not showing at all; the ones looked for here lie further down.
void scrollIntoView(const QString &window, const QString &role, const QString &name)
{
    const QRect frame = PawletProcess::windowGeometry(window);
    const QRect visible = frame.adjusted(0, 60, 0, -20);
    for (int step = 0; step < 12; ++step) {
        const QPoint at = control(role, name, 1);
        if (!at.isNull() && visible.contains(at))
            return;
        clickAt(frame.center(), !at.isNull() && at.y() < visible.top() ? 4 : 5);
    }
}

void click(const QString &role, const QString &name)
{
    const QPoint at = control(role, name);
    QVERIFY2(!at.isNull(), qPrintable(u"no %1 named %2"_s.arg(role, name)));
    clickAt(at);
}

QString storedFlag(const QString &entry)
{
    QProcess tool;
    tool.start(u"secret-tool"_s,
               {u"lookup"_s, u"server"_s, u"Pawlet"_s, u"user"_s, entry, u"type"_s, u"plaintext"_s});
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The colour of one screen pixel, from a capture of the whole screen.
QColor screenPixel(const QPoint &at)
{
    QTemporaryDir dir;
    const QString shot = dir.filePath(u"screen.png"_s);
    QProcess capture;
    capture.start(u"import"_s, {u"-window"_s, u"root"_s, shot});
    capture.waitForFinished(20000);
    QProcess sample;
    sample.start(u"convert"_s,
                 {shot, u"-format"_s, u"%[pixel:p{%1,%2}]"_s.arg(at.x()).arg(at.y()), u"info:"_s});
    sample.waitForFinished(20000);
    // "srgb(240,242,245)"
    const QString text = QString::fromLatin1(sample.readAllStandardOutput());
    static const QRegularExpression rgb(u"\\((\\d+),(\\d+),(\\d+)"_s);
    const auto m = rgb.match(text);
    return m.hasMatch() ? QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                        : QColor();
}

} // namespace

class TestQuickAccess : public QObject
{
    Q_OBJECT

    void openMenu(const QString &window)
    {
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        clickAt(PawletProcess::windowGeometry(window).center(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(400, 500), 10000);
    }

    // Starts the pet and opens the settings page through its menu; gives the window.
    QString openSettings(PawletProcess &pawlet)
    {
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        openMenu(window);
        click(u"push button"_s, u"Manage"_s);
        return window;
    }

private slots:
    void initTestCase()
    {
        // Qt offers its controls to the accessibility bus only when asked to.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void aShortcutAddedInSettingsLaunchesOnADoubleTap()
    {
        QTemporaryDir work;
        const QString marker = work.filePath(u"it ran"_s);
        const QString script = work.filePath(u"make marker.sh"_s);
        writeScript(script, marker);

        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        openMenu(window);
        QVERIFY(!control(u"push button"_s, u"Manage Shortcuts"_s).isNull());

        click(u"push button"_s, u"Manage"_s);
        click(u"push button"_s, u"Add Shortcut"_s);
        // The form opens below the avatar block: all of it in view, Save included.
        scrollIntoView(window, u"push button"_s, u"Save"_s);
        scrollIntoView(window, u"text"_s, u"Label"_s);
        click(u"text"_s, u"Label"_s);
        PawletProcess::xdotool({u"type"_s, u"Runner"_s});
        click(u"push button"_s, u"Save"_s);
        QVERIFY(!control(u"list item"_s, u"Runner"_s).isNull());

        // The file picker is the toolkit's; the target goes in through the store.
        {
            Storage store(pawlet.databasePath());
            QList<QuickAccessShortcut> shortcuts = ShortcutStore(store.db()).labelled();
            QCOMPARE(shortcuts.size(), 1);
            QCOMPARE(shortcuts[0].label, u"Runner"_s);
            QCOMPARE(shortcuts[0].iconName, u"star"_s);
            shortcuts[0].doubleTapTargetPath = script;
            ShortcutStore(store.db()).put(shortcuts[0]);
        }

        click(u"push button"_s, u"Back"_s);
        const QPoint tile = control(u"push button"_s, u"Runner"_s);
        QVERIFY(!tile.isNull());
        QVERIFY(!control(u"label"_s, u"2× set"_s).isNull());
        QVERIFY(!control(u"label"_s, u"3× not set"_s).isNull());
        QCOMPARE(PawletProcess::windowGeometry(window).size(), QSize(400, 500));

        clickAt(tile, 1, 2);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        QVERIFY(control(u"push button"_s, u"Close menu"_s, 0).isNull());
    }

    // Esc closes the "Open what?" chooser even though the Pick button that opened
    // it still holds the keyboard; the form stays open as it was.
    void escClosesThePathChooser()
    {
        PawletProcess pawlet;
        const QString window = openSettings(pawlet);
        click(u"push button"_s, u"Add Shortcut"_s);
        scrollIntoView(window, u"push button"_s, u"Pick 2× tap"_s);
        click(u"push button"_s, u"Pick 2× tap"_s);
        QVERIFY(!control(u"heading"_s, u"Open what?"_s).isNull());

        PawletProcess::xdotool({u"key"_s, u"Escape"_s});
        QTRY_VERIFY(control(u"heading"_s, u"Open what?"_s, 1).isNull());
        QVERIFY(!control(u"push button"_s, u"Pick 2× tap"_s, 1).isNull());
    }

    // A label is data: an image in it is never fetched, however often the menu
    // opens, and the tile is named by the label as typed.
    void aLabelWithMarkupFetchesNothing()
    {
        ConnectionCounter server;
        QVERIFY(server.listening());
        const QString label = u"<img src=\"http://127.0.0.1:%1/x\">"_s.arg(server.port());

        PawletProcess pawlet;
        {
            Storage store(pawlet.databasePath());
            QuickAccessShortcut shortcut;
            shortcut.id = u"picture"_s;
            shortcut.label = label;
            ShortcutStore(store.db()).put(shortcut);
        }
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        // Read as markup, each opening fetched the picture; by the second the
        // first fetch has long arrived.
        for (int opening = 0; opening < 2; ++opening) {
            openMenu(window);
            QVERIFY(!control(u"push button"_s, label).isNull());
            click(u"push button"_s, u"Close menu"_s);
            QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        }
        QCOMPARE(server.count(), 0);
    }

    // The menu leaves as a menu does: on Esc, and on a click anywhere else on
    // the desktop, the window of another program included.
    void theMenuClosesOnEscAndOnAClickElsewhere_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << u"esc"_s;
        QTest::newRow("a click on the bare desktop") << u"desktop"_s;
        QTest::newRow("a click on another window") << u"window"_s;
    }
    void theMenuClosesOnEscAndOnAClickElsewhere()
    {
        QFETCH(QString, how);
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        // Another program's window, away from the pet.
        QProcess other;
        const auto closeOther = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished();
        });
        if (how == u"window"_s) {
            other.start(u"xmessage"_s, {u"-geometry"_s, u"300x100+0+0"_s, u"another program"_s});
            QVERIFY(other.waitForStarted());
        }
        openMenu(window);
        QVERIFY(!control(u"push button"_s, u"Close menu"_s).isNull());
        const QRect menu = PawletProcess::windowGeometry(window);

        if (how == u"esc"_s) {
            PawletProcess::xdotool({u"key"_s, u"Escape"_s});
        } else {
            // The pet stands in the screen's middle: its top-left corner is free,
            // and the other program's window lies there.
            QVERIFY(!menu.contains(QPoint(20, 20)));
            if (how == u"window"_s)
                QTRY_VERIFY_WITH_TIMEOUT(!PawletProcess::findWindow(u"^xmessage$"_s).isEmpty(), 10000);
            clickAt(QPoint(20, 20));
        }
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        QVERIFY(control(u"push button"_s, u"Close menu"_s, 0).isNull());
    }

    void turningTheDarkThemeOffStoresFalseAndTurnsThePageLight()
    {
        PawletProcess pawlet;
        const QString window = openSettings(pawlet);
        QVERIFY(!control(u"push button"_s, u"Back"_s).isNull());
        // The general block is at the end of the list.
        const QPoint middle = PawletProcess::windowGeometry(window).center();
        PawletProcess::xdotool({u"mousemove"_s, QString::number(middle.x()), QString::number(middle.y())});
        PawletProcess::xdotool({u"click"_s, u"--repeat"_s, u"20"_s, u"--delay"_s, u"30"_s, u"5"_s});

        const QPoint darkSwitch = control(u"check box"_s, u"Dark Theme"_s);
        QVERIFY(!darkSwitch.isNull());
        QVERIFY2(PawletProcess::windowGeometry(window).contains(darkSwitch), "the switch is off screen");
        QVERIFY(isChecked(u"check box"_s, u"Dark Theme"_s));
        const QPoint background = PawletProcess::windowGeometry(window).topLeft() + QPoint(6, 300);
        QVERIFY(screenPixel(background).lightness() < 60);

        clickAt(darkSwitch);
        QTRY_COMPARE_WITH_TIMEOUT(storedFlag(QLatin1String(SecureKeyStorage::darkModeEntry)), u"false"_s,
                                  10000);
        QTRY_VERIFY_WITH_TIMEOUT(!isChecked(u"check box"_s, u"Dark Theme"_s), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(screenPixel(background).lightness() > 200, 10000);
    }

private:
    static void writeScript(const QString &script, const QString &marker)
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
};

QTEST_GUILESS_MAIN(TestQuickAccess)
#include "tst_quick_access.moc"
