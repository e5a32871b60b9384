// An answer cut into Markdown blocks, and the smallest change as it grows.
#include "markdown_blocks.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestMarkdownBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Rows give an answer's text and the blocks it must split into, without the blank lines
    // between them.
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("blocks");
        // An empty text gives no blocks, not one empty block.
        QTest::newRow("empty") << QString() << QStringList{};
        // A single newline keeps both lines in one block.
        QTest::newRow("one paragraph over two lines") << u"a\nb"_s << QStringList{u"a\nb"_s};
        // Any run of blank lines is one separator, and the trailing newline is dropped.
        QTest::newRow("blank lines part paragraphs") << u"a\n\n\nb\n"_s << QStringList{u"a"_s, u"b"_s};
        // The blank line inside the fence does not split; "after" follows the closing fence with
        // no blank line, so it joins that block.
        QTest::newRow("blank line inside a code fence")
            << u"Code:\n\n```\nx = 1\n\ny = 2\n```\nafter"_s
            << QStringList{u"Code:"_s, u"```\nx = 1\n\ny = 2\n```\nafter"_s};
        // The ``` line inside a ~~~ fence is content and does not close it.
        QTest::newRow("tilde fence, closed only by its own kind")
            << u"~~~\n```\n\n~~~\n\nend"_s << QStringList{u"~~~\n```\n\n~~~"_s, u"end"_s};
        // With no closing fence, every later blank line is code, so the rest is one block.
        QTest::newRow("unclosed fence runs to the end") << u"```\na\n\nb"_s << QStringList{u"```\na\n\nb"_s};
        // A line of spaces and tabs counts as blank.
        QTest::newRow("whitespace-only line parts blocks") << u"a\n  \t\nb"_s << QStringList{u"a"_s, u"b"_s};
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, blocks);
        QCOMPARE(MarkdownBlocks::split(text), blocks);
    }

    // Where a code fence opens and closes, as CommonMark has it.
    void fences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("blocks");
        // A closing fence must be at least as long as the opening: ``` inside ```` is content.
        QTest::newRow("a shorter fence inside a longer one is code")
            << u"````md\n```\n\nx\n```\n````\n\nafter"_s
            << QStringList{u"````md\n```\n\nx\n```\n````"_s, u"after"_s};
        // A fence line with an info string does not close; the next plain ``` does.
        QTest::newRow("a fence with an info string does not close")
            << u"```\na\n```python\n\nb\n```\n\nafter"_s
            << QStringList{u"```\na\n```python\n\nb\n```"_s, u"after"_s};
        // ````` closes a ``` fence because it is at least as long.
        QTest::newRow("a longer closing fence closes")
            << u"```\na\n\n`````\n\nafter"_s << QStringList{u"```\na\n\n`````"_s, u"after"_s};
        // Spaces and tabs may follow a closing fence, and they stay in the block.
        QTest::newRow("trailing blanks after a closing fence")
            << u"~~~\na\n\n~~~  \t\n\nafter"_s << QStringList{u"~~~\na\n\n~~~  \t"_s, u"after"_s};
        QTest::newRow("the other marker does not close")
            << u"```\n~~~\n\n```\n\nafter"_s << QStringList{u"```\n~~~\n\n```"_s, u"after"_s};
        // Up to three spaces of indent still opens a fence, and a closing fence indented two
        // spaces still closes it.
        QTest::newRow("opening indented three spaces")
            << u"   ```\na\n\n  ```\n\nafter"_s << QStringList{u"   ```\na\n\n  ```"_s, u"after"_s};
        // With four spaces the line is not a fence, so the blank line after it splits.
        QTest::newRow("indented four spaces is indented code, not a fence")
            << u"    ```\n\nb"_s << QStringList{u"    ```"_s, u"b"_s};
        // A closing line indented four spaces is content; the unindented ``` closes.
        QTest::newRow("a closing fence indented four spaces is code")
            << u"```\na\n    ```\n\nb\n```\n\nafter"_s
            << QStringList{u"```\na\n    ```\n\nb\n```"_s, u"after"_s};
        // A fence needs at least three markers, so the blank line splits.
        QTest::newRow("two backticks open nothing") << u"``\n\nb"_s << QStringList{u"``"_s, u"b"_s};
        // A backtick in a backtick fence's info string makes the line no fence, so the blank line
        // splits.
        QTest::newRow("a backtick in the info string makes inline code")
            << u"```a`b\n\nc"_s << QStringList{u"```a`b"_s, u"c"_s};
        // Tilde fences accept backticks in the info string, so the fence stays open over the blank
        // line.
        QTest::newRow("a tilde fence's info string may hold backticks")
            << u"~~~ a`b\nx\n\ny\n~~~"_s << QStringList{u"~~~ a`b\nx\n\ny\n~~~"_s};
        // "*   " gives the item content an indent of four, so the fence indented four is in the
        // item, not indented code.
        QTest::newRow("a fence in a list item, indented to its content")
            << u"*   Run:\n    ```sh\n    a\n\n    b\n    ```\n\nafter"_s
            << QStringList{u"*   Run:\n    ```sh\n    a\n\n    b\n    ```"_s, u"after"_s};
        // The blank line after "Run:" splits; the fence indented three ("1. " wide) belongs to the
        // item and keeps its blank line.
        QTest::newRow("a fence in a list item after a blank line")
            << u"1. Run:\n\n   ```\n   a\n\n   ```\n\nafter"_s
            << QStringList{u"1. Run:"_s, u"   ```\n   a\n\n   ```"_s, u"after"_s};
        // "b" is not indented to the item's content, so it ends the item and the fence; the blank
        // line after it then splits.
        QTest::newRow("code ends with its list item")
            << u"- ```\n  a\nb\n\nc"_s << QStringList{u"- ```\n  a\nb"_s, u"c"_s};
    }
    void fences()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, blocks);
        QCOMPARE(MarkdownBlocks::split(text), blocks);
    }

    // Growing the last block changes that row alone; a new block is one insert;
    // earlier blocks are never touched.
    void growingChangesOnlyTheGrowingBlock()
    {
        MarkdownBlocks model;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        // The first text on an empty model arrives as a single insert of both rows.
        model.setText(u"# Title\n\nFirst par"_s);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(inserted.size(), 1);

        // Only row 1 changes: the signal's top-left and bottom-right are both row 1.
        model.setText(u"# Title\n\nFirst paragraph."_s);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QCOMPARE(changed[0][1].toModelIndex().row(), 1);

        // The count of dataChanged stays one, as row 1's text is unchanged; only row 2 is
        // inserted.
        model.setText(u"# Title\n\nFirst paragraph.\n\n- item"_s);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(model.data(model.index(2), MarkdownBlocks::BlockRole).toString(), u"- item"_s);

        // A new text altogether (the list cleared) shrinks it.
        model.setText(u"Other"_s);
        // Three rows become one through a single removal, and no reset.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(resets.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMarkdownBlocks)
#include "tst_markdown_blocks.moc"
