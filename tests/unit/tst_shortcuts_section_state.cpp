// The shortcuts editor against a real store: its list, the add/edit form, the
// limit of six, deletion and a failing write.
#include "shortcut_store.h"
#include "shortcuts_section_state.h"
#include "storage.h"
#include "temp_store.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QStringList subtitles(ShortcutsSectionState &section)
{
    const ShortcutListModel &model = *section.model();
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row), ShortcutListModel::LabelRole).toString() + u": "_s +
                   model.data(model.index(row), ShortcutListModel::SubtitleRole).toString();
    return out;
}

QUrl local(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

} // namespace

class TestShortcutsSectionState : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> temp;
    std::unique_ptr<ShortcutsSectionState> section;

    void add(const QString &label)
    {
        section->startAdd();
        section->setLabelText(label);
        section->save();
    }

private slots:
    void init()
    {
        temp = std::make_unique<TempStore>();
        Storage::initAt(temp->path());
        section = std::make_unique<ShortcutsSectionState>();
        section->setClock([] { return qint64(1'765'000'000'000); });
        section->load();
    }
    void cleanup()
    {
        section.reset();
        Storage::closeForThread();
        temp.reset();
    }

    void addingStoresTrimmedValues()
    {
        QSignalSpy rebuilds(section.get(), &ShortcutsSectionState::changed);
        section->startAdd();
        QCOMPARE(rebuilds.size(), 1);
        QVERIFY(section->formOpen());
        QCOMPARE(section->formTitle(), u"New Shortcut"_s);
        QCOMPARE(section->labelText(), u""_s);
        QCOMPARE(section->iconText(), u"star"_s);
        QCOMPARE(section->doubleTapTargetText(), u"Not set"_s);
        QVERIFY(!section->addButtonShown());

        section->setLabelText(u"  Calc  "_s);
        section->setIconText(u"  "_s);
        section->choosePath(true, local(u"/usr/bin/bc"_s));
        section->choosePath(false, QUrl()); // a cancelled picker
        QCOMPARE(section->doubleTapTargetText(), u"bc"_s);
        QCOMPARE(section->tripleTapTargetText(), u"Not set"_s);
        section->save();

        QVERIFY(!section->formOpen());
        QuickAccessShortcut expected;
        expected.id = u"1765000000000"_s;
        expected.label = u"Calc"_s;
        expected.iconName = u"star"_s;
        expected.doubleTapTargetPath = u"/usr/bin/bc"_s;
        const QList<QuickAccessShortcut> stored = ShortcutStore().labelled();
        QCOMPARE(stored.size(), 1);
        expected.storeId = stored[0].storeId;
        QCOMPARE(stored[0], expected);
        QCOMPARE(section->shortcuts(), stored);
        QCOMPARE(subtitles(*section), QStringList{u"Calc: 2×: bc   3×: —"_s});
    }

    void blankLabelSavesNothing()
    {
        section->startAdd();
        section->setLabelText(u" \t "_s);
        section->save();
        QVERIFY(section->formOpen());
        QVERIFY(ShortcutStore().labelled().isEmpty());
    }

    void iconIsStoredAsTyped()
    {
        section->startAdd();
        section->setLabelText(u"Docs"_s);
        section->setIconText(u" Folder "_s);
        section->save();
        QCOMPARE(ShortcutStore().labelled().value(0).iconName, u"Folder"_s);
    }

    void savesInOneMillisecondGetDifferentIds()
    {
        add(u"One"_s);
        add(u"Two"_s);
        const QList<QuickAccessShortcut> stored = ShortcutStore().labelled();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].id, u"1765000000000"_s);
        QCOMPARE(stored[1].id, u"1765000000001"_s);
    }

    void editingKeepsIdentity()
    {
        add(u"Music"_s);
        add(u"Other"_s);
        const QuickAccessShortcut before = section->shortcuts().at(0);
        section->startEdit(0);
        QCOMPARE(section->formTitle(), u"Edit Shortcut"_s);
        QCOMPARE(section->labelText(), u"Music"_s);
        section->setLabelText(u"Tunes"_s);
        section->choosePath(false, local(u"/home/me/Music"_s));
        section->save();

        const QuickAccessShortcut after = ShortcutStore().labelled().at(0);
        QCOMPARE(after.storeId, before.storeId);
        QCOMPARE(after.id, before.id);
        QCOMPARE(after.tripleTapTargetPath, std::optional<QString>(u"/home/me/Music"_s));
        QCOMPARE(subtitles(*section),
                 (QStringList{u"Tunes: 2×: —   3×: Music"_s, u"Other: 2×: —   3×: —"_s}));
    }

    void editingSwitchesAndCancelDiscards()
    {
        add(u"A"_s);
        section->startAdd();
        section->setLabelText(u"typed"_s);
        section->choosePath(true, local(u"/tmp"_s));
        section->startEdit(0); // switches and drops what was typed
        QCOMPARE(section->labelText(), u"A"_s);
        QCOMPARE(section->doubleTapPath(), std::nullopt);
        section->choosePath(true, local(u"/tmp"_s));
        section->cancelForm();
        QCOMPARE(ShortcutStore().labelled().at(0).doubleTapTargetPath, std::nullopt);
        section->startAdd();
        QCOMPARE(section->doubleTapTargetText(), u"Not set"_s);
        QCOMPARE(section->tripleTapTargetText(), u"Not set"_s);
    }

    void limitOfSix()
    {
        for (int i = 1; i <= 5; ++i)
            add(QString::number(i));
        QVERIFY(section->addEnabled());
        QVERIFY(!section->limitNoteShown());
        add(u"6"_s);
        QVERIFY(!section->addEnabled());
        QVERIFY(section->addButtonShown());
        QVERIFY(section->limitNoteShown());

        // The form hides both; an edit is still possible at six.
        section->startEdit(5);
        QVERIFY(!section->addButtonShown());
        QVERIFY(!section->limitNoteShown());
        section->setLabelText(u"six"_s);
        section->save();
        QCOMPARE(section->shortcuts().at(5).label, u"six"_s);

        section->deleteShortcut(0);
        QCOMPARE(section->shortcuts().size(), 5);
        QVERIFY(section->addEnabled());
        QVERIFY(!section->limitNoteShown());
    }

    // Each edit touches one row of the list, so the settings page keeps its place.
    void theListChangesOneRowAtATime()
    {
        add(u"A"_s);
        add(u"B"_s);
        add(u"C"_s);
        QAbstractItemModelTester tester(section->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(section->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(section->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(section->model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(section->model(), &QAbstractItemModel::modelReset);
        // rowsInserted / rowsRemoved carry (parent, first, last).
        const auto range = [](const QSignalSpy &spy) {
            return spy.size() == 1 ? QPair(spy[0][1].toInt(), spy[0][2].toInt()) : QPair(-1, -1);
        };

        section->startEdit(1);
        section->choosePath(true, local(u"/usr/bin/bc"_s));
        section->save();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QCOMPARE(changed[0][1].toModelIndex().row(), 1);
        QCOMPARE(changed[0][2].value<QList<int>>(),
                 (QList<int>{ShortcutListModel::DoubleTapSetRole, ShortcutListModel::SubtitleRole}));

        section->deleteShortcut(1);
        QCOMPARE(range(removed), QPair(1, 1));
        add(u"D"_s);
        QCOMPARE(range(inserted), QPair(2, 2));

        QCOMPARE(changed.size(), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(subtitles(*section),
                 (QStringList{u"A: 2×: —   3×: —"_s, u"C: 2×: —   3×: —"_s, u"D: 2×: —   3×: —"_s}));
    }

    void deletingLeavesTheFormAlone()
    {
        add(u"A"_s);
        add(u"B"_s);
        section->startEdit(1);
        section->setLabelText(u"half typed"_s);
        section->deleteShortcut(0);
        QVERIFY(section->formOpen());
        QCOMPARE(section->labelText(), u"half typed"_s);
        QCOMPARE(section->formTitle(), u"Edit Shortcut"_s);
        QCOMPARE(subtitles(*section), QStringList{u"B: 2×: —   3×: —"_s});
    }

    void targetNames_data()
    {
        using Path = std::optional<QString>;
        QTest::addColumn<Path>("doubleTap");
        QTest::addColumn<Path>("tripleTap");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("triple only") << Path() << Path(uR"(C:\Tools\calc.exe)"_s)
                                     << u"2×: —   3×: calc.exe"_s;
        QTest::newRow("root of a disk") << Path(uR"(D:\)"_s) << Path(u"/srv/share/"_s) << u"2×:    3×: "_s;
    }

    void targetNames()
    {
        using Path = std::optional<QString>;
        QFETCH(Path, doubleTap);
        QFETCH(Path, tripleTap);
        QFETCH(QString, subtitle);
        QuickAccessShortcut s;
        s.id = u"x"_s;
        s.label = u"T"_s;
        s.doubleTapTargetPath = doubleTap;
        s.tripleTapTargetPath = tripleTap;
        ShortcutStore().put(s);
        section->load();
        QCOMPARE(subtitles(*section), QStringList{u"T: "_s + subtitle});
        section->startEdit(0);
        QCOMPARE(section->tripleTapTargetText(), ShortcutsSectionState::basename(*tripleTap));
    }

    void aFailedWriteKeepsTheForm()
    {
        add(u"A"_s);
        add(u"B"_s);
        section->startEdit(0);
        // Another writer takes A's id for B, so putting A back breaks the unique index.
        Storage &store = Storage::forThread();
        store.db().write([&] {
            store.db().exec("UPDATE quickAccessShortcuts SET id = 'moved' WHERE label = 'A'");
            store.db().exec("UPDATE quickAccessShortcuts SET id = '1765000000000' WHERE label = 'B'");
        });
        section->setLabelText(u"A renamed"_s);
        section->save();
        QVERIFY(section->formOpen());
        QCOMPARE(section->labelText(), u"A renamed"_s);
        const QStringList labels = {ShortcutStore(store.db()).labelled().at(0).label,
                                    ShortcutStore(store.db()).labelled().at(1).label};
        QCOMPARE(labels, (QStringList{u"A"_s, u"B"_s}));
    }
};

QTEST_GUILESS_MAIN(TestShortcutsSectionState)
#include "tst_shortcuts_section_state.moc"
