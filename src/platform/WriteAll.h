#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

namespace tallowmere {

// Writes every byte of `bytes` to `device`. A short write is followed by another try for the rest, so
// a disk that fills up half way reports its own reason instead of a file cut off without a word.
// Returns why the bytes could not all be written, or nothing when they were.
std::optional<QString> writeAll(QIODevice& device, const QByteArray& bytes);

// Replaces the file at `path` with `bytes` at once. Every file the application writes outside its store
// goes through here: the bytes go to a new file beside it, written straight to the file system, synced
// to the disk and only then given the name. When any step fails the earlier file stays as it was, no new
// file is left behind, and the reason is returned; nothing is returned when the file was replaced.
std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes);

// How a written file's data is made to reach the disk: fdatasync, unless a test puts in one that fails.
// Answers as fdatasync does: 0, or -1 with errno set.
extern int (*syncFileData)(int fileDescriptor);

} // namespace tallowmere
