#include "platform/WriteAll.h"

#include <QIODevice>

namespace tallowmere {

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

} // namespace tallowmere
