#pragma once

#include "record_id.h"

#include <QString>
#include <optional>

class SqliteStatement;

// One tile of the quick-access menu.
struct QuickAccessShortcut
{
    qint64 storeId = autoIncrementId;
    QString id = QStringLiteral(""); // unique in the collection, case-sensitive
    QString label = QStringLiteral("");
    QString iconName = QStringLiteral("star");
    std::optional<QString> doubleTapTargetPath;
    std::optional<QString> tripleTapTargetPath;

    // The primary key the store assigns, whatever the record calls it.
    qint64 &storeKey() { return storeId; }
    static constexpr const char *table = "quickAccessShortcuts";
    static constexpr const char *columns =
        "storeId, id, label, iconName, doubleTapTargetPath, tripleTapTargetPath";
    static QuickAccessShortcut fromRow(const SqliteStatement &row);
    void bindTo(SqliteStatement &statement) const;

    bool operator==(const QuickAccessShortcut &) const = default;
};

// Its members are all relocatable, so lists grow by memcpy instead of copying each record.
Q_DECLARE_TYPEINFO(QuickAccessShortcut, Q_RELOCATABLE_TYPE);
