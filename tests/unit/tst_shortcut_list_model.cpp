// The shortcut list that the menu and the settings section show: what each row
// holds, and that a reload reports only the rows that changed, never a reset.
#include "shortcut_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Shortcuts = QList<QuickAccessShortcut>;
using Path = std::optional<QString>;

QuickAccessShortcut shortcut(qint64 storeId, const QString &label, Path doubleTap = {}, Path tripleTap = {},
                             const QString &icon = u"star"_s)
{
    QuickAccessShortcut s;
    s.storeId = storeId;
    s.id = QString::number(storeId);
    s.label = label;
    s.iconName = icon;
    s.doubleTapTargetPath = std::move(doubleTap);
    s.tripleTapTargetPath = std::move(tripleTap);
    return s;
}

QVariant shown(const ShortcutListModel &model, int row, const QByteArray &roleName)
{
    return model.data(model.index(row), model.roleNames().key(roleName, -1));
}

// Every change signal of a model, as "removed 1-1", "changed 0 label,icon", ….
struct ChangeLog
{
    explicit ChangeLog(ShortcutListModel &model)
        : model(model), removed(&model, &QAbstractItemModel::rowsRemoved),
          moved(&model, &QAbstractItemModel::rowsMoved), inserted(&model, &QAbstractItemModel::rowsInserted),
          changed(&model, &QAbstractItemModel::dataChanged), reset(&model, &QAbstractItemModel::modelReset),
          layout(&model, &QAbstractItemModel::layoutChanged)
    {
    }

    QStringList events() const
    {
        QStringList out;
        for (const QList<QVariant> &args : removed)
            out << u"removed %1-%2"_s.arg(args[1].toInt()).arg(args[2].toInt());
        for (const QList<QVariant> &args : moved)
            out << u"moved %1 to %2"_s.arg(args[1].toInt()).arg(args[4].toInt());
        for (const QList<QVariant> &args : inserted)
            out << u"inserted %1-%2"_s.arg(args[1].toInt()).arg(args[2].toInt());
        for (const QList<QVariant> &args : changed) {
            QStringList roles;
            for (int role : args[2].value<QList<int>>())
                roles << QString::fromLatin1(model.roleNames().value(role));
            const int first = args[0].toModelIndex().row(), last = args[1].toModelIndex().row();
            const QString rows = first == last ? QString::number(first) : u"%1-%2"_s.arg(first).arg(last);
            out << u"changed %1 %2"_s.arg(rows, roles.join(u','));
        }
        if (!reset.isEmpty() || !layout.isEmpty())
            out << u"reset"_s;
        return out;
    }

    ShortcutListModel &model;
    QSignalSpy removed, moved, inserted, changed, reset, layout;
};

} // namespace

class TestShortcutListModel : public QObject
{
    Q_OBJECT

private slots:
    void icon_data()
    {
        QTest::addColumn<QString>("iconName");
        QTest::addColumn<QString>("icon");
        QTest::newRow("calculate") << u"calculate"_s << u"calculator"_s;
        QTest::newRow("folder") << u"folder"_s << u"folder"_s;
        QTest::newRow("chat") << u"chat"_s << u"chat-bubble"_s;
        QTest::newRow("games") << u"games"_s << u"game-controller"_s;
        QTest::newRow("music_note") << u"music_note"_s << u"music-note"_s;
        QTest::newRow("web") << u"web"_s << u"globe"_s;
        QTest::newRow("code") << u"code"_s << u"code-brackets"_s;
        QTest::newRow("terminal") << u"terminal"_s << u"terminal-prompt"_s;
        QTest::newRow("unknown") << u"rocket"_s << u"star"_s;
        QTest::newRow("case differs") << u"Folder"_s << u"star"_s;
        QTest::newRow("empty") << u""_s << u"star"_s;
    }

    void icon()
    {
        QFETCH(QString, iconName);
        QFETCH(QString, icon);
        QCOMPARE(ShortcutListModel::iconFor(iconName), icon);
    }

    void rowsShowWhatTheShortcutHolds()
    {
        ShortcutListModel model;
        model.setShortcuts({shortcut(7, u"Music"_s, {}, u"/home/me/Music"_s, u"music_note"_s),
                            shortcut(9, u"Calc"_s, uR"(C:\Tools\calc.exe)"_s)});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(shown(model, 0, "label").toString(), u"Music"_s);
        QCOMPARE(shown(model, 0, "icon").toString(), u"music-note"_s);
        QCOMPARE(shown(model, 0, "doubleTapSet").toBool(), false);
        QCOMPARE(shown(model, 0, "tripleTapSet").toBool(), true);
        QCOMPARE(shown(model, 0, "subtitle").toString(), u"2×: —   3×: Music"_s);
        QCOMPARE(shown(model, 1, "icon").toString(), u"star"_s);
        QCOMPARE(shown(model, 1, "doubleTapSet").toBool(), true);
        QCOMPARE(shown(model, 1, "tripleTapSet").toBool(), false);
        QCOMPARE(shown(model, 1, "subtitle").toString(), u"2×: calc.exe   3×: —"_s);
        QVERIFY(!shown(model, 2, "label").isValid());
        QCOMPARE(model.at(2), nullptr);
        QCOMPARE(model.at(-1), nullptr);
    }

    void reloadChangesOnlyWhatDiffers_data()
    {
        QTest::addColumn<Shortcuts>("before");
        QTest::addColumn<Shortcuts>("after");
        QTest::addColumn<QStringList>("events");
        const auto a = shortcut(1, u"A"_s), b = shortcut(2, u"B"_s), c = shortcut(3, u"C"_s),
                   d = shortcut(4, u"D"_s);
        QTest::newRow("first load") << Shortcuts{} << Shortcuts{a, b, c} << QStringList{u"inserted 0-2"_s};
        QTest::newRow("nothing changed") << Shortcuts{a, b} << Shortcuts{a, b} << QStringList{};
        QTest::newRow("label edited") << Shortcuts{a, b, c} << Shortcuts{a, shortcut(2, u"X"_s), c}
                                      << QStringList{u"changed 1 label"_s};
        QTest::newRow("target set") << Shortcuts{a, b} << Shortcuts{a, shortcut(2, u"B"_s, u"/usr/bin/bc"_s)}
                                    << QStringList{u"changed 1 doubleTapSet,subtitle"_s};
        QTest::newRow("icon edited") << Shortcuts{a} << Shortcuts{shortcut(1, u"A"_s, {}, {}, u"web"_s)}
                                     << QStringList{u"changed 0 icon"_s};
        // Nothing on screen differs, yet the row must open the new targets.
        QTest::newRow("same picture, same file name")
            << Shortcuts{shortcut(1, u"A"_s, u"/a/notes.txt"_s)}
            << Shortcuts{shortcut(1, u"A"_s, u"/b/notes.txt"_s, {}, u"rocket"_s)} << QStringList{};
        QTest::newRow("middle deleted")
            << Shortcuts{a, b, c} << Shortcuts{a, c} << QStringList{u"removed 1-1"_s};
        QTest::newRow("both ends deleted")
            << Shortcuts{a, b, c, d} << Shortcuts{b, c} << QStringList{u"removed 3-3"_s, u"removed 0-0"_s};
        QTest::newRow("all deleted") << Shortcuts{a, b} << Shortcuts{} << QStringList{u"removed 0-1"_s};
        QTest::newRow("added at the end")
            << Shortcuts{a, b} << Shortcuts{a, b, c} << QStringList{u"inserted 2-2"_s};
        QTest::newRow("added between")
            << Shortcuts{a, d} << Shortcuts{a, b, c, d} << QStringList{u"inserted 1-2"_s};
        QTest::newRow("delete, edit and add at once")
            << Shortcuts{a, b, c} << Shortcuts{a, shortcut(3, u"X"_s), d}
            << QStringList{u"removed 1-1"_s, u"inserted 2-2"_s, u"changed 1 label"_s};
        QTest::newRow("same label, another shortcut") << Shortcuts{a} << Shortcuts{shortcut(5, u"A"_s)}
                                                      << QStringList{u"removed 0-0"_s, u"inserted 0-0"_s};
        QTest::newRow("moved") << Shortcuts{a, b, c} << Shortcuts{c, a, b} << QStringList{u"moved 2 to 0"_s};
    }

    void reloadChangesOnlyWhatDiffers()
    {
        QFETCH(Shortcuts, before);
        QFETCH(Shortcuts, after);
        QFETCH(QStringList, events);
        ShortcutListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setShortcuts(before);
        ChangeLog log(model);
        model.setShortcuts(after);
        QCOMPARE(log.events(), events);
        QCOMPARE(model.shortcuts(), after);
    }
};

QTEST_GUILESS_MAIN(TestShortcutListModel)
#include "tst_shortcut_list_model.moc"
