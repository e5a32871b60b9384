#include "store_error.h"

#include <QCoreApplication>
#include <sqlite3.h>

StoreError::StoreError(QString file, QString cause, int sqliteCode)
    : std::runtime_error(QStringLiteral("%1: %2").arg(file, cause).toStdString()), m_file(std::move(file)),
      m_cause(std::move(cause)), m_sqliteCode(sqliteCode)
{
}

QString StoreError::message() const
{
    return QCoreApplication::translate("StoreError", "Pawlet cannot use its data file “%1”: %2.")
        .arg(m_file, m_cause);
}

bool StoreError::isDuplicateId() const
{
    return m_sqliteCode == SQLITE_CONSTRAINT_UNIQUE;
}
