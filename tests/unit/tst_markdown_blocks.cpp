// An answer cut into Markdown blocks, and the smallest change as it grows.
#include "markdown_blocks.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestMarkdownBlocks : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("one paragraph over two lines") << u"a\nb"_s << QStringList{u"a\nb"_s};
        QTest::newRow("blank lines part paragraphs") << u"a\n\n\nb\n"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("blank line inside a code fence")
            << u"Code:\n\n```\nx = 1\n\ny = 2\n```\nafter"_s << QStringList{u"Code:"_s, u"```\nx = 1\n\ny = 2\n```\nafter"_s};
        QTest::newRow("tilde fence, closed only by its own kind")
            << u"~~~\n```\n\n~~~\n\nend"_s << QStringList{u"~~~\n```\n\n~~~"_s, u"end"_s};
        QTest::newRow("unclosed fence runs to the end") << u"```\na\n\nb"_s << QStringList{u"```\na\n\nb"_s};
        QTest::newRow("whitespace-only line parts blocks") << u"a\n  \t\nb"_s << QStringList{u"a"_s, u"b"_s};
    }
    void split()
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

        model.setText(u"# Title\n\nFirst par"_s);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(inserted.size(), 1);

        model.setText(u"# Title\n\nFirst paragraph."_s);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QCOMPARE(changed[0][1].toModelIndex().row(), 1);

        model.setText(u"# Title\n\nFirst paragraph.\n\n- item"_s);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(model.data(model.index(2), MarkdownBlocks::BlockRole).toString(), u"- item"_s);

        // A new text altogether (the list cleared) shrinks it.
        model.setText(u"Other"_s);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(resets.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMarkdownBlocks)
#include "tst_markdown_blocks.moc"
