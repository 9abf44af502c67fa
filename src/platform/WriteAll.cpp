#include "platform/WriteAll.h"

#include "core/SystemReason.h"

#include <QIODevice>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace tallowmere {

int (*syncFileData)(int fileDescriptor) = ::fdatasync;

std::optional<QString> writeAll(QIODevice& device, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 count = device.write(bytes.constData() + written, bytes.size() - written);
        if (count < 0)
            return device.errorString();
        if (count == 0)
            return QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(bytes.size());
        written += count;
    }
    return std::nullopt;
}

std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes) {
    // Unbuffered, so a failing write is seen here and not lost in a buffer that the commit would
    // flush without a word. A save file that is not committed is dropped when it goes out of scope.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (const std::optional<QString> failure = writeAll(file, bytes))
        return failure;
    if (!file.flush())
        return file.errorString();
    // EINVAL: a file system that cannot sync at all; what it holds is as safe as it gets there.
    if (syncFileData(file.handle()) != 0 && errno != EINVAL)
        return systemReason(errno);
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tallowmere
