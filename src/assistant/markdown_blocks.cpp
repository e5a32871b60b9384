#include "markdown_blocks.h"

MarkdownBlocks::MarkdownBlocks(QObject *parent) : QAbstractListModel(parent) {}

QStringList MarkdownBlocks::split(const QString &text)
{
    QStringList blocks;
    QString current;
    QString fence; // the open fence's marker, empty outside code
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const QString trimmed = line.trimmed();
        if (fence.isEmpty() && (trimmed.startsWith(QLatin1String("```")) || trimmed.startsWith(QLatin1String("~~~"))))
            fence = trimmed.left(3);
        else if (!fence.isEmpty() && trimmed.startsWith(fence))
            fence.clear();
        else if (fence.isEmpty() && trimmed.isEmpty()) {
            if (!current.isEmpty())
                blocks << current;
            current.clear();
            continue;
        }
        if (!current.isEmpty())
            current += u'\n';
        current += line;
    }
    if (!current.isEmpty())
        blocks << current;
    return blocks;
}

void MarkdownBlocks::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    const QStringList blocks = split(text);
    const qsizetype common = std::min(blocks.size(), m_blocks.size());
    qsizetype first = 0;
    while (first < common && blocks[first] == m_blocks[first])
        ++first;
    qsizetype last = common - 1;
    while (last >= first && blocks[last] == m_blocks[last])
        --last;
    if (first <= last) {
        for (qsizetype i = first; i <= last; ++i)
            m_blocks[i] = blocks[i];
        emit dataChanged(index(int(first)), index(int(last)), {BlockRole});
    }
    if (blocks.size() > m_blocks.size()) {
        beginInsertRows({}, int(m_blocks.size()), int(blocks.size() - 1));
        m_blocks = blocks;
        endInsertRows();
    } else if (blocks.size() < m_blocks.size()) {
        beginRemoveRows({}, int(blocks.size()), int(m_blocks.size() - 1));
        m_blocks = blocks;
        endRemoveRows();
    }
    emit textChanged();
}

int MarkdownBlocks::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_blocks.size());
}

QVariant MarkdownBlocks::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == BlockRole || role == Qt::DisplayRole)
        return m_blocks[index.row()];
    return {};
}

QHash<int, QByteArray> MarkdownBlocks::roleNames() const
{
    return {{BlockRole, "block"}};
}
