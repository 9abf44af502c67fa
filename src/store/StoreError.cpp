/*
 * Builds the messages of the store's user-facing errors. A StoreError keeps a kind, the store's
 * path and an optional detail. Its full message names the path and the kind's plain-language
 * cause, with the detail in parentheses; reason() gives only the cause. kindOfSqliteCode maps a
 * SQLite result code, together with the system error number behind it, to one of these kinds.
 * DuplicateValueError names the record type, field and value already taken.
 */
#include "store/StoreError.h"

#include <sqlite3.h>

#include <cerrno>

namespace tallowmere {

namespace {

// Each phrase is lowercase with no full stop, because messageFor places it after "cannot be
// used:". Kind::other, or any value outside the listed kinds, falls through to the generic phrase.
QString describe(StoreError::Kind kind) {
    switch (kind) {
    case StoreError::Kind::locked:
        return QStringLiteral("it is in use by another copy of the application");
    case StoreError::Kind::lockedByAnotherProgram:
        return QStringLiteral("it is locked by another program");
    case StoreError::Kind::notADatabase:
        return QStringLiteral("it is not a Tallowmere store");
    case StoreError::Kind::corrupt:
        return QStringLiteral("the file is damaged");
    case StoreError::Kind::readOnly:
        return QStringLiteral("the file or its folder cannot be written");
    case StoreError::Kind::diskFull:
        return QStringLiteral("the disk is full");
    case StoreError::Kind::diskError:
        return QStringLiteral("the disk reported an error");
    case StoreError::Kind::newerSchema:
        return QStringLiteral("it was written by a newer version of the application");
    case StoreError::Kind::symbolicLink:
        return QStringLiteral("it is a symbolic link; only the store file itself is opened");
    case StoreError::Kind::lockFileInTheWay:
        return QStringLiteral("something else stands where its lock file belongs");
    case StoreError::Kind::lockFileOfAnotherUser:
        return QStringLiteral("its lock file belongs to another user");
    case StoreError::Kind::other:
        break;
    }
    return QStringLiteral("an unexpected error occurred");
}

QString messageFor(StoreError::Kind kind, const QString& path, const QString& detail) {
    // Example: kind diskFull, path store.db and detail "disk I/O error" give: The store “store.db”
    // cannot be used: the disk is full. (disk I/O error)
    QString message = QStringLiteral("The store “%1” cannot be used: %2.").arg(path, describe(kind));
    if (!detail.isEmpty()) {
        message += QStringLiteral(" (%1)").arg(detail);
    }
    return message;
}

} // namespace

StoreError::StoreError(Kind kind, const QString& path, const QString& detail)
    : UserFacingError(messageFor(kind, path, detail)), m_kind(kind), m_path(path), m_detail(detail) {}

QString StoreError::reason() const {
    // Only the generic kind appends its detail, since its phrase says nothing of the cause; the
    // other phrases stand alone.
    if (m_kind == Kind::other && !m_detail.isEmpty()) {
        return QStringLiteral("%1 (%2)").arg(describe(m_kind), m_detail);
    }
    return describe(m_kind);
}

StoreError::Kind StoreError::kindOfSqliteCode(int code, int systemError) {
    // The low byte of an extended result code is its primary code; e.g. SQLITE_IOERR_FSYNC masks
    // to SQLITE_IOERR.
    switch (code & 0xff) {
    // The lock file keeps every other copy of the application out, so the store file is locked by
    // some other program.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Kind::lockedByAnotherProgram;
    case SQLITE_NOTADB:
        return Kind::notADatabase;
    case SQLITE_CORRUPT:
        return Kind::corrupt;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    // A file that cannot be opened is reported as unwritable, the same as a permission or
    // read-only failure.
    case SQLITE_CANTOPEN:
        return Kind::readOnly;
    case SQLITE_FULL:
        return Kind::diskFull;
    case SQLITE_IOERR:
        // A full disk met while syncing or growing a file comes as an I/O error.
        return systemError == ENOSPC || systemError == EDQUOT ? Kind::diskFull : Kind::diskError;
    default:
        return Kind::other;
    }
}

// The value appears only in the message; the error keeps just the record type and field.
DuplicateValueError::DuplicateValueError(const QString& recordType, const QString& field,
                                         const QString& value)
    : UserFacingError(QStringLiteral("Another %1 already has the %2 “%3”.").arg(recordType, field, value)),
      m_recordType(recordType), m_field(field) {}

} // namespace tallowmere
