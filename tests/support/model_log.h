#pragma once

#include <QAbstractItemModel>
#include <QStringList>

// What a view of the model was told, one line per signal: "changed 1 paused",
// "inserted 2", "removed 0", "moved 2 to 0", "reset", "layout". Roles are named
// as QML reads them.
class ModelLog : public QObject
{
public:
    explicit ModelLog(QAbstractItemModel *model)
    {
        using M = QAbstractItemModel;
        connect(model, &M::dataChanged, this,
                [this, model](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    QStringList names;
                    for (int role : roles)
                        names << QString::fromUtf8(model->roleNames().value(role));
                    events << range(QStringLiteral("changed"), from.row(), to.row()) + u' ' +
                                  names.join(u',');
                });
        connect(model, &M::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            events << range(QStringLiteral("inserted"), first, last);
        });
        connect(model, &M::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            events << range(QStringLiteral("removed"), first, last);
        });
        connect(model, &M::rowsMoved, this,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                    events << range(QStringLiteral("moved"), first, last) + QStringLiteral(" to %1").arg(to);
                });
        connect(model, &M::modelReset, this, [this] { events << QStringLiteral("reset"); });
        connect(model, &M::layoutChanged, this, [this] { events << QStringLiteral("layout"); });
    }

    QStringList events;

private:
    static QString range(const QString &what, int first, int last)
    {
        return first == last ? QStringLiteral("%1 %2").arg(what).arg(first)
                             : QStringLiteral("%1 %2-%3").arg(what).arg(first).arg(last);
    }
};
