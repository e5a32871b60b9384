#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A Markdown text cut into its top-level blocks (paragraphs, lists, code blocks),
// one row each. Laying out a long answer costs a whole-document parse and layout
// on every streamed piece; split, a piece re-renders only the block it grows, and
// finished blocks are never touched again.
class MarkdownBlocks : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    enum Role
    {
        BlockRole = Qt::UserRole + 1
    }; // the block's Markdown source

    explicit MarkdownBlocks(QObject *parent = nullptr);

    // Blank lines end a block, except inside a fenced code block. Fences follow
    // CommonMark: three or more backticks or tildes, indented at most three spaces
    // (past the list item holding them), closed only by a line of the same marker,
    // at least as long, with nothing after it.
    static QStringList split(const QString &text);

    QString text() const { return m_text; }
    // Changes only the rows whose block changed: growing the last block is one
    // dataChanged, starting a new one is one insert.
    void setText(const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void textChanged();

private:
    QString m_text;
    QStringList m_blocks;
};
