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

} // namespace tallowmere
