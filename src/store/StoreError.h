#pragma once

#include "core/UserFacingError.h"

#include <QString>

namespace tallowmere {

// Why the store could not be opened or written. The message names the store file.
class StoreError : public UserFacingError {
public:
    enum class Kind {
        // Another copy of the application holds the store's lock file.
        locked,
        // Another program holds a lock on the store file itself, such as an open write in an SQLite shell.
        lockedByAnotherProgram,
        notADatabase,
        corrupt,
        readOnly,
        diskFull,
        diskError,
        newerSchema,
        symbolicLink,
        lockFileInTheWay,
        lockFileOfAnotherUser,
        other
    };

    StoreError(Kind kind, const QString& path, const QString& detail = {});

    Kind kind() const { return m_kind; }
    const QString& path() const { return m_path; }
    // What went wrong in plain words, such as "the disk is full"; the technical detail is added only
    // where the kind alone says nothing.
    QString reason() const;
    // The same error said of the store at `path`: of the store a copy was made from.
    StoreError forStoreAt(const QString& path) const { return StoreError(m_kind, path, m_detail); }
    // Whether the opening that failed had made a new, empty store under the store's name first.
    bool madeNewStore() const { return m_madeNewStore; }
    // The same error, of an opening that had made a new, empty store first.
    StoreError afterMakingNewStore() const {
        StoreError error = *this;
        error.m_madeNewStore = true;
        return error;
    }

    // The kind of an SQLite result code (primary or extended) and the system's error number that came
    // with it (0 when none): a full disk is told from a failing one also when a sync reports it.
    static Kind kindOfSqliteCode(int code, int systemError = 0);

private:
    Kind m_kind;
    QString m_path;
    QString m_detail;
    bool m_madeNewStore = false;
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
