// The quick-access menu's rules: the single-tap text, what it lists and what a
// double or triple tap does.
#include "radial_menu_state.h"
#include "shortcut_store.h"
#include "storage.h"
#include "temp_store.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Sets only id, label and the two targets; leaving a target as nullopt means no action, which is
// not the same as a target set to an empty path.
QuickAccessShortcut shortcut(const QString &id, const QString &label, std::optional<QString> doubleTap = {},
                             std::optional<QString> tripleTap = {})
{
    QuickAccessShortcut s;
    s.id = id;
    s.label = label;
    s.doubleTapTargetPath = std::move(doubleTap);
    s.tripleTapTargetPath = std::move(tripleTap);
    return s;
}

} // namespace

class TestRadialMenuState : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> temp;

    // A default ShortcutStore writes to the thread's storage that init opens.
    void put(QuickAccessShortcut s) { ShortcutStore().put(s); }

private slots:
    void init()
    {
        temp = std::make_unique<TempStore>();
        Storage::initAt(temp->path());
    }
    void cleanup()
    {
        // The thread's storage is closed before the temporary directory it lives in is removed.
        Storage::closeForThread();
        temp.reset();
    }

    void singleTapText_data()
    {
        using Path = std::optional<QString>;
        QTest::addColumn<Path>("doubleTap");
        QTest::addColumn<Path>("tripleTap");
        QTest::addColumn<QString>("text");
        // Only the part after the last separator is shown, for backslashes and slashes alike, and
        // the two actions are joined by three spaces.
        QTest::newRow("both, backslashes")
            << Path(uR"(C:\Windows\notepad.exe)"_s) << Path(uR"(C:\Users\Me\Music)"_s)
            << u"2× → notepad.exe   3× → Music"_s;
        QTest::newRow("slashes, double only")
            << Path(u"/usr/bin/gnome-calculator"_s) << Path() << u"2× → gnome-calculator"_s;
        QTest::newRow("triple only") << Path() << Path(u"/home/me/notes.txt"_s) << u"3× → notes.txt"_s;
        // Nothing follows the last backslash of a disk's root, so the name is empty but the arrow
        // stays.
        QTest::newRow("root of a disk") << Path(uR"(D:\)"_s) << Path() << u"2× → "_s;
        // Empty paths still count as set: each gives an arrow with an empty name, joined by the
        // usual three spaces.
        QTest::newRow("empty path is set") << Path(u""_s) << Path(u""_s) << u"2× →    3× → "_s;
        // This text appears only when both targets are nullopt.
        QTest::newRow("neither") << Path() << Path() << u"No actions configured — edit in Settings"_s;
    }

    void singleTapText()
    {
        using Path = std::optional<QString>;
        QFETCH(Path, doubleTap);
        QFETCH(Path, tripleTap);
        QFETCH(QString, text);
        QCOMPARE(RadialMenuState::singleTapMessage(doubleTap, tripleTap), text);
    }

    void listsLabelledShortcutsInOrderOfCreation()
    {
        RadialMenuState menu;
        QVERIFY(menu.empty());
        QSignalSpy emptiness(&menu, &RadialMenuState::emptyChanged);
        menu.load();
        QVERIFY(menu.empty());
        // Loading an empty store into an empty menu changes nothing, so emptyChanged stays silent.
        QCOMPARE(emptiness.size(), 0);

        put(shortcut(u"1"_s, u"Music"_s, std::nullopt, u"/home/me/Music"_s));
        put(shortcut(u"2"_s, u""_s, u"/bin/true"_s)); // no label: never shown
        put(shortcut(u"3"_s, u"Calc"_s, u"/usr/bin/bc"_s));
        menu.load();
        QCOMPARE(emptiness.size(), 1);
        QVERIFY(!menu.empty());
        const ShortcutListModel &tiles = *menu.model();
        // Only two tiles: shortcut 2 has no label, and the rest keep the order they were put in,
        // Music before Calc, not the order of their labels.
        QCOMPARE(tiles.rowCount(), 2);
        QCOMPARE(tiles.data(tiles.index(0), ShortcutListModel::LabelRole).toString(), u"Music"_s);
        QCOMPARE(tiles.data(tiles.index(1), ShortcutListModel::LabelRole).toString(), u"Calc"_s);

        ShortcutStore store;
        // Each shown shortcut carries the storeId the store assigned, and remove takes that id.
        for (const QuickAccessShortcut &shown : menu.shortcuts())
            store.remove(shown.storeId);
        menu.load();
        // emptyChanged fires once for each change of emptiness: empty to filled, then back to
        // empty.
        QCOMPARE(emptiness.size(), 2);
        QVERIFY(menu.empty());
    }

    // The settings page closes onto the menu, which reads the store again: an
    // edited shortcut updates its tile in place.
    void reloadAfterAnEditChangesOneTile()
    {
        put(shortcut(u"1"_s, u"Music"_s));
        put(shortcut(u"2"_s, u"Calc"_s));
        RadialMenuState menu;
        menu.load();
        // The copy keeps the storeId the load read, so the put below updates that record instead
        // of adding one.
        QuickAccessShortcut calc = menu.shortcuts().at(1);
        calc.label = u"Calculator"_s;
        put(calc);

        // The spies are attached after the edit and before the reload, so they see only what load
        // does to the model.
        QSignalSpy changed(menu.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(menu.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(menu.model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(menu.model(), &QAbstractItemModel::modelReset);
        menu.load();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QCOMPARE(changed[0][1].toModelIndex().row(), 1);
        // Together with the single dataChanged spanning row 1 to row 1, this shows the reload
        // neither rebuilt the list nor moved rows.
        QCOMPARE(inserted.size() + removed.size() + reset.size(), 0);
        QCOMPARE(menu.shortcuts().at(1).label, u"Calculator"_s);
    }

    void aFailedReadKeepsTheList()
    {
        put(shortcut(u"1"_s, u"Music"_s));
        RadialMenuState menu;
        menu.load();
        // Dropping the table inside a write makes the next load's read fail.
        Storage::forThread().db().write(
            [] { Storage::forThread().db().exec("DROP TABLE quickAccessShortcuts"); });
        menu.load();
        // After the failed read the menu still holds the shortcut from the earlier load.
        QCOMPARE(menu.shortcuts().size(), 1);
    }

    void taps()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(u"marker"_s);
        const QString script = dir.filePath(u"run.sh"_s);
        // The script writes "ran" into the marker file, which is how the test sees that a launch
        // happened; the path is single-quoted for the shell.
        writeFile(script, "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n");
        // The owner needs read and execute permission for the shell to run the script.
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner));
        put(shortcut(u"1"_s, u"Nothing"_s));
        put(shortcut(u"2"_s, u"Script"_s, std::nullopt, script));
        put(shortcut(u"3"_s, u"Empty"_s, u""_s));

        RadialMenuState menu;
        menu.load();
        QSignalSpy closes(&menu, &RadialMenuState::closeRequested);
        QSignalSpy messages(&menu, &RadialMenuState::snackBarRequested);

        // A single tap launches nothing; it posts the tile's action text, and Script has only a
        // triple target.
        menu.singleTap(1);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0][0].toString(), u"3× → run.sh"_s);

        // No target for the count: the menu stays open.
        menu.doubleTap(0);
        menu.tripleTap(0);
        // Script has no double target either, so this tap is ignored like the two before it.
        menu.doubleTap(1);
        QCOMPARE(closes.size(), 0);

        menu.tripleTap(1);
        QCOMPARE(closes.size(), 1);
        // The launch finishes after the tap returns, so the marker is polled until the script has
        // written it.
        QTRY_COMPARE(fileBytes(marker), QByteArray("ran\n"));

        // An empty target launches nothing but still closes the menu.
        menu.doubleTap(2);
        QCOMPARE(closes.size(), 2);
        // Still the one message from the single tap: an empty target posts no text of its own.
        QCOMPARE(messages.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRadialMenuState)
#include "tst_radial_menu_state.moc"
