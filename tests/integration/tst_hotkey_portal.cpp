// The global shortcut on a Wayland session, through the desktop portal's
// GlobalShortcuts interface, against a stand-in portal on the test's own bus:
// the session and the binding it asks for, a press reported by the desktop,
// a new combination in a new session, and no portal at all told as such.
#include "linux/portal_global_hotkey.h"
#include "portal_bus.h"
#include "test_paths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Outcome = GlobalHotkey::Outcome;

// Writes the outcome through out, so a caller that does not await the task can still see when it
// has finished.
QCoro::Task<> registerInto(GlobalHotkey &service, QString key, QStringList modifiers,
                           std::optional<GlobalHotkey::Result> *out)
{
    *out = co_await service.registerHotkey(std::move(key), std::move(modifiers));
}

// Polls for up to 10 s; with no answer by then it returns Unavailable with "no answer in time", so
// the test fails on the outcome instead of hanging.
GlobalHotkey::Result registerNow(GlobalHotkey &service, const QString &key, const QStringList &modifiers)
{
    std::optional<GlobalHotkey::Result> result;
    registerInto(service, key, modifiers, &result);
    (void)QTest::qWaitFor([&] { return result.has_value(); }, 10000);
    return result.value_or(GlobalHotkey::Result{Outcome::Unavailable, u"no answer in time"_s});
}

QList<QJsonObject> calls(const QString &log)
{
    QFile file(log);
    QList<QJsonObject> out;
    if (file.open(QIODevice::ReadOnly))
        while (!file.atEnd())
            out << QJsonDocument::fromJson(file.readLine()).object();
    return out;
}

void press(const QString &id)
{
    QDBusMessage message = QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s,
                                                          u"/org/freedesktop/portal/desktop"_s,
                                                          u"org.pawlet.Test"_s, u"Press"_s);
    message << id;
    QDBusConnection::sessionBus().call(message);
}

} // namespace

class TestHotkeyPortal : public QObject
{
    Q_OBJECT

private slots:
    // Modifiers follow a fixed order whatever the list order, meta becomes LOGO, letters are lower
    // case and digit5 becomes 5, while F12 keeps its capital. Keys with no trigger name give an
    // empty string.
    void preferredTrigger_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("modifiers");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("Ctrl+Alt+P") << u"keyP"_s << QStringList{u"control"_s, u"alt"_s} << u"CTRL+ALT+p"_s;
        QTest::newRow("order of the desktop, not of the list")
            << u"digit5"_s << QStringList{u"shift"_s, u"meta"_s} << u"SHIFT+LOGO+5"_s;
        QTest::newRow("function key") << u"f12"_s << QStringList{u"control"_s} << u"CTRL+F12"_s;
        QTest::newRow("no name the desktop reads")
            << u"audioVolumeMute"_s << QStringList{u"control"_s} << QString();
        QTest::newRow("unknown key") << u"keyNope"_s << QStringList{u"control"_s} << QString();
    }
    void preferredTrigger()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, modifiers);
        QFETCH(QString, trigger);
        QCOMPARE(PortalGlobalHotkey::preferredTrigger(key, modifiers), trigger);
    }

    void bindsAndHearsPresses()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(u"calls.jsonl"_s);
        QProcess portal;
        portal.start(u"/usr/bin/python3"_s,
                     {TestPaths::supportFile(QStringLiteral("fake_shortcuts_portal.py")), log});
        QTRY_VERIFY_WITH_TIMEOUT(portalOnBus(), 10000);

        {
            PortalGlobalHotkey hotkey;
            QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
            const GlobalHotkey::Result result = registerNow(hotkey, u"keyP"_s, {u"control"_s, u"alt"_s});
            QVERIFY2(result.ok(), qPrintable(result.detail));
            QList<QJsonObject> made = calls(log);
            // The first registration makes exactly two calls, CreateSession and then
            // BindShortcuts.
            QCOMPARE(made.size(), 2);
            QCOMPARE(made[0].value(u"call"_s).toString(), u"CreateSession"_s);
            QCOMPARE(made[1].value(u"call"_s).toString(), u"BindShortcuts"_s);
            // Each bound shortcut is an array of [id, options]; the id is kept so presses can be
            // sent for it later.
            const QJsonArray shortcut = made[1].value(u"shortcuts"_s).toArray().first().toArray();
            const QString id = shortcut.at(0).toString();
            QCOMPARE(shortcut.at(1).toObject().value(u"preferred_trigger"_s).toString(), u"CTRL+ALT+p"_s);

            press(id);
            QTRY_COMPARE(pressed.size(), 1);
            // Another program's shortcut on the same desktop is not ours.
            press(u"someone-else"_s);
            // Gives the unrelated press time to arrive, so the unchanged count shows it was
            // ignored and not merely late.
            QTest::qWait(200);
            QCOMPARE(pressed.size(), 1);

            // A new combination closes the old session and binds in a new one.
            QVERIFY(registerNow(hotkey, u"keyK"_s, {u"control"_s, u"shift"_s}).ok());
            made = calls(log);
            // Three more calls: Close at index 2 and the new BindShortcuts at index 4.
            QCOMPARE(made.size(), 5);
            QCOMPARE(made[2].value(u"call"_s).toString(), u"Close"_s);
            QCOMPARE(made[4]
                         .value(u"shortcuts"_s)
                         .toArray()
                         .first()
                         .toArray()
                         .at(1)
                         .toObject()
                         .value(u"preferred_trigger"_s)
                         .toString(),
                     u"CTRL+SHIFT+k"_s);
            // The same id is pressed after rebinding and is still heard, so the id carries over to
            // the new session.
            press(id);
            QTRY_COMPARE(pressed.size(), 2);
        }
        // Runs after hotkey has left its scope; waiting until the portal has left the bus keeps
        // noPortalIsTold from finding it.
        portal.kill();
        portal.waitForFinished();
        QTRY_VERIFY(!portalOnBus());
    }

    void noPortalIsTold()
    {
        // Depends on the previous test having removed its portal from the bus.
        QVERIFY(!portalOnBus());
        PortalGlobalHotkey hotkey;
        const GlobalHotkey::Result result = registerNow(hotkey, u"keyP"_s, {u"control"_s, u"alt"_s});
        QCOMPARE(result.outcome, Outcome::Unavailable);
        QVERIFY2(result.detail.contains(u"does not let programs take a global shortcut"_s),
                 qPrintable(result.detail));
    }
};

QTEST_GUILESS_MAIN(TestHotkeyPortal)
#include "tst_hotkey_portal.moc"
