#include "quick_access_shortcut.h"

#include "sqlite_database.h"

QuickAccessShortcut QuickAccessShortcut::fromRow(const SqliteStatement &row)
{
    QuickAccessShortcut s;
    s.storeId = row.int64(0);
    s.id = row.text(1);
    s.label = row.text(2);
    s.iconName = row.text(3);
    s.doubleTapTargetPath = row.optionalText(4);
    s.tripleTapTargetPath = row.optionalText(5);
    return s;
}

void QuickAccessShortcut::bindTo(SqliteStatement &s) const
{
    s.bind(":id", id)
        .bind(":label", label)
        .bind(":iconName", iconName)
        .bind(":doubleTapTargetPath", doubleTapTargetPath)
        .bind(":tripleTapTargetPath", tripleTapTargetPath);
}
