#pragma once

#include "core/UserFacingError.h"

#include <QString>

namespace tallowmere {

// Why the store could not be opened or written. The message names the store file.
class StoreError : public UserFacingError {
public:
    enum class Kind { locked, notADatabase, corrupt, readOnly, diskFull, newerSchema, symbolicLink, other };

    StoreError(Kind kind, const QString& path, const QString& detail = {});

    Kind kind() const { return m_kind; }
    const QString& path() const { return m_path; }

    // The kind of an SQLite result code (primary or extended).
    static Kind kindOfSqliteCode(int code);

private:
    Kind m_kind;
    QString m_path;
};

// An insert or change that would repeat the value of a unique field; nothing was changed.
class DuplicateValueError : public UserFacingError {
public:
    DuplicateValueError(const QString& recordType, const QString& field, const QString& value);

    const QString& recordType() const { return m_recordType; }
    const QString& field() const { return m_field; }

private:
    QString m_recordType;
    QString m_field;
};

} // namespace tallowmere
