// The settings page's logic against a real store: which action the drop-down
// shows for a stored value, and what choosing one stores.
#include "config_store.h"
#include "settings_page_state.h"
#include "storage.h"
#include "temp_store.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestSettingsPageState : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> temp;

    static void storeMode(const QString &mode)
    {
        PetConfig config = ConfigStore().get();
        config.hotkeyMode = mode;
        ConfigStore().put(config);
    }

private slots:
    void init()
    {
        temp = std::make_unique<TempStore>();
        Storage::initAt(temp->path());
    }
    void cleanup()
    {
        Storage::closeForThread();
        temp.reset();
    }

    void storedActionIsShown_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("hide/show") << u"toggle_visibility"_s << 0;
        QTest::newRow("chat") << u"open_chat"_s << 1;
        QTest::newRow("row from before the field") << QString() << 0;
        QTest::newRow("other case") << u"Open_Chat"_s << 0;
    }
    void storedActionIsShown()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        storeMode(stored);
        SettingsPageState state;
        state.loadSettings();
        QCOMPARE(state.hotkeyModeIndex(), shown);
        // Showing never rewrites what is stored.
        QCOMPARE(ConfigStore().get().hotkeyMode, stored);
    }

    void choosingAnActionStoresItsValueAndKeepsTheRest()
    {
        ConfigStore().savePosition(321, 654);
        SettingsPageState state;
        state.loadSettings();
        QSignalSpy shown(&state, &SettingsPageState::hotkeyModeIndexChanged);
        state.updateHotkeyMode(1);
        QCOMPARE(shown.size(), 1);
        PetConfig config = ConfigStore().get();
        QCOMPARE(config.hotkeyMode, u"open_chat"_s);
        QCOMPARE(config.positionX, 321.0);
        state.updateHotkeyMode(0);
        QCOMPARE(ConfigStore().get().hotkeyMode, u"toggle_visibility"_s);

        state.updateHotkeyMode(2); // no such item
        QCOMPARE(state.hotkeyModeIndex(), 0);
        QCOMPARE(ConfigStore().get().hotkeyMode, u"toggle_visibility"_s);
    }

    void aFailingWriteIsReported()
    {
        SettingsPageState state;
        QSignalSpy errors(&state, &SettingsPageState::errorOccurred);
        Storage &store = Storage::forThread();
        store.db().write([&] {
            for (const char *when : {"INSERT", "UPDATE"})
                store.db().exec(QByteArray("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
                                " ON petConfigs BEGIN SELECT RAISE(ABORT, 'refused'); END");
        });
        state.updateHotkeyMode(1);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0][0].toString().startsWith(u"Pawlet could not save the shortcut action: "_s));
        QCOMPARE(ConfigStore().get().hotkeyMode, u"toggle_visibility"_s);
    }
};

QTEST_GUILESS_MAIN(TestSettingsPageState)
#include "tst_settings_page_state.moc"
