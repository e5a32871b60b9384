#pragma once

#include <QAbstractListModel>
#include <QList>
#include <algorithm>

// A list model whose rows carry a key (a store id). A fresh reading reaches the
// view as the smallest change that turns the shown list into it: gone rows are
// removed and new ones inserted (one signal per run of neighbours), a row found
// elsewhere is moved, and a changed row reports only the roles whose value
// differs. A view keeps its delegates and its scroll position; nothing resets.
class KeyedListModel : public QAbstractListModel
{
protected:
    using QAbstractListModel::QAbstractListModel;

    // `keyOf(row)` tells rows apart; `valueOf(row, role)` is what a role shows,
    // for roles from `firstRole` to `lastRole`. A row whose shown values are all
    // equal is still replaced (fields no role shows stay current), silently.
    template<class Row, class KeyOf, class ValueOf>
    void syncRows(QList<Row> &rows, const QList<Row> &fresh, KeyOf keyOf, ValueOf valueOf, int firstRole,
                  int lastRole)
    {
        const auto rowOf = [&](const auto &key, int from) {
            for (int i = from; i < rows.size(); ++i)
                if (keyOf(rows[i]) == key)
                    return i;
            return -1;
        };
        const auto inFresh = [&](const Row &row) {
            return std::any_of(fresh.cbegin(), fresh.cend(),
                               [&](const Row &f) { return keyOf(f) == keyOf(row); });
        };
        // From the end, so the rows still to look at keep their positions.
        for (int last = int(rows.size()) - 1; last >= 0; --last) {
            if (inFresh(rows[last]))
                continue;
            int first = last;
            while (first > 0 && !inFresh(rows[first - 1]))
                --first;
            beginRemoveRows({}, first, last);
            rows.remove(first, last - first + 1);
            endRemoveRows();
            last = first;
        }
        // Rows before `row` now match `fresh`; the rest are shown rows still to place.
        for (int row = 0; row < fresh.size(); ++row) {
            const int shown = rowOf(keyOf(fresh[row]), row);
            if (shown < 0) {
                int end = row + 1;
                while (end < fresh.size() && rowOf(keyOf(fresh[end]), row) < 0)
                    ++end;
                beginInsertRows({}, row, end - 1);
                for (int added = row; added < end; ++added)
                    rows.insert(added, fresh[added]);
                endInsertRows();
                row = end - 1;
                continue;
            }
            if (shown != row) {
                beginMoveRows({}, shown, shown, {}, row);
                rows.move(shown, row);
                endMoveRows();
            }
            QList<int> changed;
            for (int role = firstRole; role <= lastRole; ++role)
                if (valueOf(rows[row], role) != valueOf(fresh[row], role))
                    changed << role;
            rows[row] = fresh[row];
            if (!changed.isEmpty())
                emit dataChanged(index(row), index(row), changed);
        }
    }
};
