// The hotkey manager against a stand-in for the system's hotkey service and a
// real store: which hotkey it registers, what it stores, how a refusal is
// told, and what a press does to the pet.
#include "config_store.h"
#include "hotkey_service.h"
#include "in_app_shortcut.h"
#include "stdout_capture.h"
#include "storage.h"
#include "store_error.h"
#include "temp_store.h"

#include <QKeyEvent>
#include <QWindow>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Takes every registration, or refuses it with the outcome it is given.
class FakeHotkeyService : public GlobalHotkey
{
public:
    // The key and modifiers are recorded first and cleared again on refusal, so registered holds
    // only an accepted hotkey. The message is empty on success and "held elsewhere" otherwise.
    QCoro::Task<Result> registerHotkey(QString key, QStringList modifiers) override
    {
        registered = {key, modifiers};
        if (refusal != Outcome::Registered)
            registered.reset();
        co_return Result{refusal, refusal == Outcome::Registered ? QString() : u"held elsewhere"_s};
    }
    QCoro::Task<void> unregisterAll() override
    {
        registered.reset();
        co_return;
    }
    // This emits pressed as the system service would when its hotkey is pressed.
    void press() { emit pressed(); }

    std::optional<std::pair<QString, QStringList>> registered;
    Outcome refusal = Outcome::Registered;
};

// The config row is read, changed and written back, so every other field keeps its value.
// std::nullopt stores no hotkey text at all.
void storeHotkeyJson(const std::optional<QString> &json)
{
    PetConfig config = ConfigStore().get();
    config.hotkeyJson = json;
    ConfigStore().put(config);
}

void storeMode(const QString &mode)
{
    PetConfig config = ConfigStore().get();
    config.hotkeyMode = mode;
    ConfigStore().put(config);
}

// A window of ours that counts the keys that reach it.
class KeyWindow : public QWindow
{
public:
    int keys = 0;

protected:
    // Only presses that reach the window are counted. A press taken by the in-app shortcut leaves
    // the count unchanged.
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

const std::pair<QString, QStringList> ctrlAltP{u"keyP"_s, {u"control"_s, u"alt"_s}};

} // namespace

class TestHotkeyManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> m_temp;
    // Points into the service owned by m_manager. It is valid only while m_manager lives and is
    // replaced in each init.
    FakeHotkeyService *m_service = nullptr;
    std::unique_ptr<HotkeyService> m_manager;
    // What the presses did to the pet, and how it stands.
    QStringList m_done;
    // Read through the lambdas at each press, so a test may change them after init.
    bool m_visible = true;
    bool m_focused = true;

    // Waits for the init coroutine to finish before returning.
    void initManager() { QCoro::waitFor(m_manager->init()); }

private slots:
    // Runs before each test. It makes a new temporary store and opens storage on it before
    // ConfigStore makes the row, so every test starts from an empty config with a new fake and
    // manager.
    void init()
    {
        m_temp = std::make_unique<TempStore>();
        Storage::initAt(m_temp->path());
        ConfigStore().ensureRow();
        auto service = std::make_unique<FakeHotkeyService>();
        m_service = service.get();
        m_manager = std::make_unique<HotkeyService>(std::move(service));
        m_done.clear();
        m_visible = m_focused = true;
        // Each action only records its name in m_done, so tests compare what a press did rather
        // than moving a real window.
        m_manager->setPetWindow({
            .isVisible = [this] { return m_visible; },
            .isFocused = [this] { return m_focused; },
            .hide = [this] { m_done << u"hide"_s; },
            .showAndFocus = [this] { m_done << u"show and focus"_s; },
            .openChat = [this] { m_done << u"open chat"_s; },
        });
    }
    // Undoes init in reverse order: the manager first, then storage for this thread, then the
    // temporary store.
    void cleanup()
    {
        m_manager.reset();
        Storage::closeForThread();
        m_temp.reset();
    }

    // With nothing stored, the default Ctrl+Alt+P is registered, but it is not written back:
    // hotkeyJson stays empty.
    void withNothingStoredCtrlAltPIsRegisteredAndNothingWritten()
    {
        initManager();
        QCOMPARE(m_service->registered, ctrlAltP);
        QCOMPARE(m_manager->currentHotkey()->keyCode, u"keyP"_s);
        QCOMPARE(m_manager->registration(), GlobalHotkey::Outcome::Registered);
        QCOMPARE(ConfigStore().get().hotkeyJson, std::nullopt);
    }

    void anUnreadableStoredHotkeyGivesCtrlAltPAndStays_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << u"{broken"_s;
        QTest::newRow("capital modifier")
            << uR"({"keyCode":"keyK","modifiers":["Control"],"identifier":"i"})"_s;
        QTest::newRow("unknown key")
            << uR"({"keyCode":"keyMinus","modifiers":["control"],"identifier":"i"})"_s;
    }
    // An unreadable stored hotkey falls back to the default silently. Nothing is printed, and the
    // stored text is left exactly as it was.
    void anUnreadableStoredHotkeyGivesCtrlAltPAndStays()
    {
        QFETCH(QString, stored);
        storeHotkeyJson(stored);
        StdoutCapture log;
        initManager();
        const QStringList lines = log.lines();
        log.stop();
        QCOMPARE(m_service->registered, ctrlAltP);
        QCOMPARE(ConfigStore().get().hotkeyJson, std::optional<QString>(stored));
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
    }

    // A refusal prints one line with the service's message and keeps the Taken outcome. It emits
    // changed once.
    void aRefusalIsLoggedAndKept()
    {
        m_service->refusal = GlobalHotkey::Outcome::Taken;
        QSignalSpy changed(m_manager.get(), &HotkeyService::changed);
        StdoutCapture log;
        initManager();
        const QStringList lines = log.lines();
        log.stop();
        QCOMPARE(lines, QStringList{u"Failed to register hotkey: held elsewhere"_s});
        QCOMPARE(m_manager->registration(), GlobalHotkey::Outcome::Taken);
        QCOMPARE(changed.size(), 1);
        // The program runs on: the hotkey it meant is still the one shown.
        QCOMPARE(m_manager->currentHotkey()->keyCode, u"keyP"_s);
    }

    // The new hotkey is stored in toJson's compact form, is the one registered, and becomes
    // currentHotkey.
    void updateStoresTheNewHotkeyAndOnlyItIsRegistered()
    {
        initManager();
        const Hotkey ctrlShiftK{u"keyK"_s, {u"control"_s, u"shift"_s}, u"id-k"_s, Hotkey::Scope::System};
        QCoro::waitFor(m_manager->updateHotkey(ctrlShiftK));
        QCOMPARE(
            ConfigStore().get().hotkeyJson,
            std::optional<QString>(
                uR"({"keyCode":"keyK","modifiers":["control","shift"],"identifier":"id-k","scope":"system"})"_s));
        QCOMPARE(m_service->registered,
                 (std::pair<QString, QStringList>{u"keyK"_s, {u"control"_s, u"shift"_s}}));
        QCOMPARE(m_manager->currentHotkey(), std::optional<Hotkey>(ctrlShiftK));

        // A second manager, as at the next start, reads it back.
        auto next = std::make_unique<FakeHotkeyService>();
        FakeHotkeyService *nextService = next.get();
        // A fresh manager with its own fake service reads the same store and registers the same
        // key and modifiers.
        HotkeyService restarted(std::move(next));
        QCoro::waitFor(restarted.init());
        QCOMPARE(nextService->registered, m_service->registered);
    }

    void aFailedWriteKeepsTheOldHotkeyWorking()
    {
        initManager();
        {
            // A second connection adds triggers that abort every insert and update on petConfigs.
            // The block ends before the update, so that connection is gone when the write is
            // tried.
            Storage other(m_temp->path());
            for (const char *when : {"INSERT", "UPDATE"})
                other.db().exec(QByteArray("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
                                " ON petConfigs BEGIN SELECT RAISE(ABORT, 'refused'); END");
        }
        const Hotkey ctrlShiftK{u"keyK"_s, {u"control"_s, u"shift"_s}, u"id-k"_s, Hotkey::Scope::System};
        // (QCoro's waitFor does not carry exceptions: the catch is inside the coroutine.)
        auto update = [this](Hotkey hotkey) -> QCoro::Task<bool> {
            try {
                co_await m_manager->updateHotkey(hotkey);
            } catch (const StoreError &) {
                co_return true;
            }
            co_return false;
        };
        QVERIFY2(QCoro::waitFor(update(ctrlShiftK)), "the failed write was not reported");
        // After the failed write the old Ctrl+Alt+P stays registered and stays current.
        QCOMPARE(m_service->registered, ctrlAltP);
        QCOMPARE(m_manager->currentHotkey()->keyCode, u"keyP"_s);
    }

    // An in-app hotkey is never the system's: it acts on key presses in our windows.
    void anInAppHotkeyActsOnlyInsideOurWindows()
    {
        // An in-app hotkey registers nothing with the service, yet the registration outcome reads
        // Registered.
        storeHotkeyJson(uR"({"keyCode":"keyK","modifiers":["control"],"identifier":"i","scope":"inapp"})"_s);
        initManager();
        QCOMPARE(m_service->registered, std::nullopt);
        QCOMPARE(m_manager->registration(), GlobalHotkey::Outcome::Registered);

        KeyWindow window;
        // Ctrl+Shift+K does not match Ctrl+K exactly, so the key goes on to the window. Ctrl+K is
        // taken: with the row's mode as ensureRow left it, the visible, focused pet is hidden, and
        // the window's count stays at 1.
        QKeyEvent other(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::sendEvent(&window, &other);
        QCOMPARE(m_done, QStringList());
        QCOMPARE(window.keys, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
        QCoreApplication::sendEvent(&window, &press);
        QCOMPARE(m_done, QStringList{u"hide"_s});
        QCOMPARE(window.keys, 1);

        // While a new hotkey is recorded the keys go on to the recorder.
        m_manager->setSuspended(true);
        // While suspended, even the matching Ctrl+K reaches the window, raising its count to 2,
        // and no action is added.
        QKeyEvent recorded(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
        QCoreApplication::sendEvent(&window, &recorded);
        QCOMPARE(m_done, QStringList{u"hide"_s});
        QCOMPARE(window.keys, 2);
    }

    void inAppMatchesTheKeyAndExactlyItsModifiers_data()
    {
        QTest::addColumn<QStringList>("modifiers");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("matches");
        const QStringList ctrlShift{u"shift"_s, u"control"_s};
        // Modifiers are matched as a set, so order does not matter but a missing or extra one
        // fails. capsLock in the hotkey is ignored because Qt does not report it, and the keypad
        // flag on a press is ignored.
        QTest::newRow("same, other order")
            << ctrlShift << u"keyK"_s << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("one missing") << ctrlShift << u"keyK"_s << int(Qt::ControlModifier) << false;
        QTest::newRow("one more") << ctrlShift << u"keyK"_s
                                  << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << false;
        QTest::newRow("other key") << ctrlShift << u"keyL"_s << int(Qt::ControlModifier | Qt::ShiftModifier)
                                   << false;
        QTest::newRow("caps lock is not reported")
            << QStringList{u"capsLock"_s, u"meta"_s} << u"keyK"_s << int(Qt::MetaModifier) << true;
        QTest::newRow("keypad flag ignored")
            << QStringList{u"alt"_s} << u"keyK"_s << int(Qt::AltModifier | Qt::KeypadModifier) << true;
    }
    void inAppMatchesTheKeyAndExactlyItsModifiers()
    {
        QFETCH(QStringList, modifiers);
        QFETCH(QString, key);
        QFETCH(int, pressed);
        QFETCH(bool, matches);
        const Hotkey hotkey{u"keyK"_s, modifiers, u"i"_s, Hotkey::Scope::InApp};
        QCOMPARE(InAppShortcut::matches(hotkey, key, Qt::KeyboardModifiers(pressed)), matches);
    }

    void aPressActsByTheStoredMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("done");
        // Toggle hides only a pet that is both visible and focused; otherwise it shows and focuses
        // it. Open chat always opens the chat and prints one "Action" line. An empty mode acts as
        // open chat.
        QTest::newRow("toggle, in front") << u"toggle_visibility"_s << true << true << u"hide"_s;
        QTest::newRow("toggle, behind another window")
            << u"toggle_visibility"_s << true << false << u"show and focus"_s;
        QTest::newRow("toggle, hidden") << u"toggle_visibility"_s << false << false << u"show and focus"_s;
        QTest::newRow("chat, in front") << u"open_chat"_s << true << true << u"open chat"_s;
        QTest::newRow("chat, hidden") << u"open_chat"_s << false << false << u"open chat"_s;
        QTest::newRow("a row from before the field") << QString() << true << true << u"open chat"_s;
    }
    void aPressActsByTheStoredMode()
    {
        QFETCH(QString, mode);
        QFETCH(bool, visible);
        QFETCH(bool, focused);
        QFETCH(QString, done);
        initManager();
        // The mode is stored after init, so it must be read at the press, not when the manager
        // starts.
        storeMode(mode);
        m_visible = visible;
        m_focused = focused;
        StdoutCapture log;
        m_service->press();
        const QStringList lines = log.lines();
        log.stop();
        QCOMPARE(m_done, QStringList{done});
        QCOMPARE(lines, done == u"open chat"_s ? QStringList{u"Action: Open Chat Box"_s} : QStringList());
    }

    void theModeIsReadAtEachPressAndRecordingSilencesIt()
    {
        initManager();
        m_service->press();
        storeMode(u"open_chat"_s);
        m_service->press();
        m_manager->setSuspended(true);
        m_service->press();
        m_manager->setSuspended(false);
        storeMode(u"toggle_visibility"_s);
        m_service->press();
        // The third press, made while suspended, does nothing. The others follow the mode stored
        // just before them: the row's first mode hides, open_chat opens the chat, and toggle hides
        // again.
        QCOMPARE(m_done, (QStringList{u"hide"_s, u"open chat"_s, u"hide"_s}));
    }
};

// Unlike the other tests, this one needs a GUI application, for the QWindow and the key events
// sent to it.
QTEST_MAIN(TestHotkeyManager)
#include "tst_hotkey_manager.moc"
