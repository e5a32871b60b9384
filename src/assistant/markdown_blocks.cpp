#include "markdown_blocks.h"

#include <optional>

namespace {

// A fenced code block's opening line, as CommonMark reads it.
struct Fence
{
    QChar marker;        // '`' or '~'
    qsizetype length;    // how many markers opened it
    int containerColumn; // where the list item holding it begins its content (0 outside lists)
};

// Where a line's text begins: the column (tabs stop every 4) and the index.
struct Indent
{
    int column = 0;
    qsizetype index = 0;
};

Indent indentOf(QStringView line, int column = 0)
{
    Indent at{column, 0};
    for (; at.index < line.size(); ++at.index) {
        if (line[at.index] == u' ')
            ++at.column;
        else if (line[at.index] == u'\t')
            at.column += 4 - at.column % 4;
        else
            break;
    }
    return at;
}

qsizetype runLength(QStringView text, QChar marker)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == marker)
        ++n;
    return n;
}

// Three or more backticks or tildes; a backtick fence's info string holds no backtick
// (that line is inline code).
std::optional<Fence> openingFence(QStringView text, int containerColumn)
{
    const QChar marker = text.isEmpty() ? QChar() : text.front();
    if (marker != u'`' && marker != u'~')
        return std::nullopt;
    const qsizetype length = runLength(text, marker);
    if (length < 3 || (marker == u'`' && text.mid(length).contains(u'`')))
        return std::nullopt;
    return Fence{marker, length, containerColumn};
}

// The same marker, at least as many, and nothing after them but blanks.
bool closes(QStringView text, const Fence &fence)
{
    const qsizetype length = runLength(text, fence.marker);
    return length >= fence.length && text.mid(length).trimmed().isEmpty();
}

// A list item's marker ("-", "*", "+", "1." or "1)") and the blanks after it: the column
// its content begins at and that content.
struct ListItem
{
    int contentColumn;
    int textColumn; // where the text after the marker actually begins
    QStringView text;
};

std::optional<ListItem> listItem(QStringView text, int column)
{
    qsizetype markerEnd = 0;
    if (text.startsWith(u'-') || text.startsWith(u'*') || text.startsWith(u'+')) {
        markerEnd = 1;
    } else {
        while (markerEnd < text.size() && markerEnd < 9 && text[markerEnd].isDigit())
            ++markerEnd;
        if (markerEnd == 0 || markerEnd >= text.size() ||
            (text[markerEnd] != u'.' && text[markerEnd] != u')'))
            return std::nullopt;
        ++markerEnd;
    }
    const QStringView rest = text.mid(markerEnd);
    if (!rest.isEmpty() && rest.front() != u' ' && rest.front() != u'\t')
        return std::nullopt;
    const int markerColumn = column + int(markerEnd);
    const Indent after = indentOf(rest, markerColumn);
    const int spaces = after.column - markerColumn;
    // Five blanks or more: the item's content is indented code after a single blank.
    const int contentColumn =
        (rest.mid(after.index).isEmpty() || spaces > 4) ? markerColumn + 1 : after.column;
    return ListItem{contentColumn, after.column, rest.mid(after.index)};
}

} // namespace

MarkdownBlocks::MarkdownBlocks(QObject *parent) : QAbstractListModel(parent) {}

QStringList MarkdownBlocks::split(const QString &text)
{
    QStringList blocks;
    QString current;
    std::optional<Fence> fence;
    QList<int> listColumns; // content columns of the list items a line may still belong to
    const auto append = [&](QStringView line) {
        if (!current.isEmpty())
            current += u'\n';
        current += line;
    };
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const Indent at = indentOf(line);
        const QStringView body = line.mid(at.index);
        if (fence && (body.isEmpty() || at.column >= fence->containerColumn)) {
            // Code runs on, blank lines included, until its closing fence. A line less
            // indented than the list item holding the code ends the item and the code.
            if (!body.isEmpty() && at.column - fence->containerColumn <= 3 && closes(body, *fence))
                fence.reset();
            append(line);
            continue;
        }
        fence.reset();
        if (body.isEmpty()) {
            if (!current.isEmpty())
                blocks << current;
            current.clear();
            continue;
        }
        while (!listColumns.isEmpty() && listColumns.last() > at.column)
            listColumns.removeLast();
        int column = at.column;
        QStringView rest = body;
        while (const std::optional<ListItem> item = listItem(rest, column)) {
            listColumns.append(item->contentColumn);
            column = item->textColumn;
            rest = item->text;
        }
        const int container = listColumns.isEmpty() ? 0 : listColumns.last();
        // Indented four or more past its container, a fence is indented code.
        if (column - container <= 3)
            fence = openingFence(rest, container);
        append(line);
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
