#pragma once

#include <QString>
#include <stdexcept>

// Raised by every store operation that fails. It carries the file and a cause
// in the program's own words, so the one place that reports it (start-up, or the
// page that wrote) can tell the user exactly what is wrong and where.
class StoreError : public std::runtime_error
{
public:
    StoreError(QString file, QString cause, int sqliteCode = 0);

    const QString &file() const { return m_file; }
    const QString &cause() const { return m_cause; }
    int sqliteCode() const { return m_sqliteCode; }

    // "Pawlet cannot use its data file “…”: <cause>."
    QString message() const;

    // True when a unique id index refused the write.
    bool isDuplicateId() const;

private:
    QString m_file;
    QString m_cause;
    int m_sqliteCode;
};
