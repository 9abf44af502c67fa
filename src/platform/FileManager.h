#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tallowmere {

// A file-system operation that failed; what() holds a readable description
// naming the path and the reason.
class FileSystemError : public std::runtime_error {
public:
    explicit FileSystemError(const QString& description);
    QString description() const { return QString::fromUtf8(what()); }
};

// An item that is there, or may be, but cannot be read or looked at: the source of a copy that cannot be
// read, or a path that cannot be looked at because a folder on the way cannot be searched. Nothing
// written elsewhere is the cause, and a failed write never gives one.
class UnreadableItemError : public FileSystemError {
public:
    using FileSystemError::FileSystemError;
};

// A copy that stands whole under its name, but whose folder could not then be synced to the disk: a power
// cut before the disk catches up may lose the name. Nothing of the copy is removed. The description
// names the copy, the folder and the system's reason.
class UnsyncedCopyError : public FileSystemError {
public:
    UnsyncedCopyError(const QString& description, QStringList leftOut);
    // What the copy left out, as copyItem() returns it.
    const QStringList& leftOut() const { return m_leftOut; }

private:
    QStringList m_leftOut;
};

// A move that failed but stands at its destination all the same: its folder could not be synced to the
// disk, and it could not be moved back. The description says so, with the system's reasons for both, and
// that the item is at the destination.
class UnsyncedMoveError : public FileSystemError {
public:
    UnsyncedMoveError(const QString& moveFailure, const QString& destination, const QString& whyNotBack);
    // The move's failure with the folder's reason alone, without where the item stayed: what still holds
    // once the item has been moved on from there.
    const QString& moveFailure() const { return m_moveFailure; }
    const QString& destination() const { return m_destination; }

private:
    QString m_moveFailure;
    QString m_destination;
};

// The file-system access the start-up migration goes through. The real one works on
// the disk; tests derive from it to make a chosen operation fail.
class FileManager {
public:
    virtual ~FileManager() = default;

    // The current user's home folder.
    virtual QString homeDirectory() const;
    // The folder that holds the application's own data (the object store); empty
    // when the platform reports none.
    virtual QString applicationSupportDirectory() const;

    // The names of the folder's direct entries, hidden ones (".name") left out, links included; none where
    // nothing is at the path, or no folder. A look at the folder that fails, or a listing of it, throws
    // FileSystemError with the system's reason: what cannot be looked at is never taken for empty.
    virtual QStringList visibleEntryNames(const QString& folder) const;
    // True when anything is at the path, a dangling link included; false where nothing is there (also
    // where a file stands where a folder on the way should be). A look that fails otherwise throws
    // FileSystemError with the system's reason: it is never taken for an answer.
    virtual bool itemExists(const QString& path) const;
    // The same, but what cannot be told is named as out of reach: throws UnreadableItemError, with the
    // system's reason, when a folder on the way cannot be searched or a folder at the path cannot be listed.
    virtual bool lookForItem(const QString& path) const;
    // Creates the folder and every missing parent.
    virtual void createDirectory(const QString& path);
    // Copies a file, or a folder with its contents, to a destination where nothing
    // exists yet. A link to a file is copied as that file, and only when the file lies
    // inside `confinedTo`; other links are left out. Returns the paths left out. A file is
    // written under a hidden name beside its destination, synced to the disk, given its
    // name, and then its folder is synced. What cannot be read throws UnreadableItemError.
    // A folder that cannot be synced once a file has its name in it leaves the file there and
    // the copy goes on; the copy then throws UnsyncedCopyError, for the first such folder.
    virtual QStringList copyItem(const QString& source, const QString& destination,
                                 const QString& confinedTo);
    // Renames an item to a destination where nothing exists yet, never over anything there,
    // then syncs the folder that holds it to the disk. A move that fails leaves the item where
    // it was: one whose folder cannot be synced is renamed back. Where that fails too, it throws
    // UnsyncedMoveError.
    virtual void moveItem(const QString& source, const QString& destination);
    // Removes the hidden files that copies cut short (by a crash, a power cut) left in the
    // folder; one that a copy is still writing stays.
    virtual void removeUnfinishedCopies(const QString& folder);
    // Removes a file or a folder with its contents; nothing happens when nothing is there. What cannot be
    // looked at or removed throws FileSystemError, naming it and the system's reason; what was removed
    // before it stays removed.
    virtual void removeItem(const QString& path);
    // Removes the folder when it is empty; nothing happens otherwise.
    virtual void removeEmptyFolder(const QString& path);
};

} // namespace tallowmere
