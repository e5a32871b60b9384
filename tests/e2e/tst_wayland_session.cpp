// Pawlet on a GNOME Wayland session (headless mutter with XWayland, started by
// with-mutter.sh): it runs as an X11 client there, so it opens at its stored
// place, stays above other windows and a drag is stored; forced onto Wayland
// it still starts and says what it cannot do.
#include "config_store.h"
#include "desktop_session.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "storage.h"
#include "test_paths.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The X11 windows from the bottom of the stack to the top, as the window manager keeps them.
QStringList stackingOrder()
{
    QProcess xprop;
    xprop.start(u"xprop"_s, {u"-root"_s, u"_NET_CLIENT_LIST_STACKING"_s});
    xprop.waitForFinished();
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    QStringList ids;
    for (const QString &id : out.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
        ids << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

class OtherWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkCyan);
    }
};

QPointF storedPlace(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    const PetConfig config = ConfigStore(store.db()).get();
    return {config.positionX, config.positionY};
}

} // namespace

class TestWaylandSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_SERVICES();
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            QFAIL("needs the Wayland session: run it through with-mutter.sh");
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void runsAsAnX11ClientAtItsPlaceAndAbove()
    {
        PawletProcess pawlet;
        {
            Storage store(pawlet.databasePath());
            ConfigStore config(store.db());
            config.ensureRow();
            config.savePosition(300, 200);
        }
        pawlet.letPawletChoosePlatform();
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QVERIFY(!window.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window), QRect(300, 200, 150, 150), 10000);
        QString log;
        QTRY_VERIFY((log += QString::fromUtf8(pawlet.process.readAllStandardOutput()))
                        .contains(u"platform xcb: a Wayland session with XWayland"_s));

        // Another program's window opened over the pet's place stays below it.
        OtherWindow other;
        other.setTitle(u"Another program"_s);
        other.setGeometry(250, 150, 400, 300);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.requestActivate();
        const QString otherId = QString::number(other.winId());
        QTRY_VERIFY(stackingOrder().contains(otherId));
        QTRY_VERIFY2(stackingOrder().indexOf(window) > stackingOrder().indexOf(otherId),
                     qPrintable(stackingOrder().join(u' ')));

        // A drag with the compositor's own pointer moves the pet, and the new place is stored.
        QProcess drag;
        drag.start(u"/usr/bin/python3"_s, {TestPaths::supportFile(QStringLiteral("mutter_pointer.py")),
                                           u"drag"_s, u"375"_s, u"275"_s, u"475"_s, u"335"_s});
        QVERIFY(QTest::qWaitFor([&] { return drag.state() == QProcess::NotRunning; }, 20000));
        QVERIFY2(drag.exitCode() == 0, drag.readAllStandardError().constData());
        // The compositor's pointer speed curve shortens relative motion a little:
        // the pet follows the pointer, not exact numbers.
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::windowGeometry(window).x() > 360, 10000);
        const QPoint moved = PawletProcess::windowGeometry(window).topLeft();
        QVERIFY2(moved.y() > 230, qPrintable(QDebug::toString(moved)));
        QTRY_COMPARE(storedPlace(pawlet), QPointF(moved));
    }

    // No portal takes the shortcut on this desktop: the settings row says so
    // instead of showing a combination that never works.
    void theHotkeyRowSaysTheDesktopRefuses()
    {
        PawletProcess pawlet;
        pawlet.letPawletChoosePlatform();
        pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        pawlet.start();
        const QString pet = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(pet).size(), QSize(150, 150), 10000);
        DesktopSession::openGeneralSettings(PawletProcess::windowGeometry(pet).center());
        QTRY_COMPARE(
            DesktopSession::hotkeyRow(),
            u"Ctrl + Alt + P does not work here: this desktop does not give global shortcuts to programs."_s);
    }

    // The user's own choice of platform wins: on Wayland itself the pet still
    // comes up, and the log says why it cannot keep its place there.
    void onWaylandItselfItStartsAndSaysWhatItCannotDo()
    {
        PawletProcess pawlet;
        pawlet.letPawletChoosePlatform();
        pawlet.setEnvironment(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        pawlet.start();
        QTRY_VERIFY_WITH_TIMEOUT(
            pawlet.stderrText().contains(u"cannot keep its place or stay above other windows"_s), 10000);
        QVERIFY(!QTest::qWaitFor([&] { return pawlet.process.state() == QProcess::NotRunning; }, 3000));
        QVERIFY2(!pawlet.stderrText().contains(u"Reinstalling the application"_s),
                 qPrintable(pawlet.stderrText()));
    }
};

int main(int argc, char **argv)
{
    // The other program's window is a real X11 window on XWayland.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestWaylandSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland_session.moc"
