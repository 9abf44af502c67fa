#include "platform/DataExportDocument.h"

#include "platform/FileManager.h"
#include "platform/WriteAll.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tallowmere {

QString nameFilter(DataContentType type) {
    switch (type) {
    case DataContentType::data:
        return QStringLiteral("All files (*)");
    case DataContentType::svg:
        return QStringLiteral("SVG image (*.svg)");
    case DataContentType::png:
        return QStringLiteral("PNG image (*.png)");
    case DataContentType::jpeg:
        return QStringLiteral("JPEG image (*.jpg *.jpeg)");
    case DataContentType::pdf:
        return QStringLiteral("PDF document (*.pdf)");
    }
    return {};
}

DataExportDocument DataExportDocument::fromFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {file.readAll()};
}

void DataExportDocument::write(const QString& path) const {
    // A file not written whole is never committed: the save file then drops it, and the path keeps what
    // it held before.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileSystemError(QStringLiteral("Could not save \"%1\": %2").arg(path, file.errorString()));
    if (const std::optional<QString> failure = writeAll(file, data))
        throw FileSystemError(QStringLiteral("Could not save \"%1\": %2").arg(path, *failure));
    if (!file.commit())
        throw FileSystemError(QStringLiteral("Could not save \"%1\": %2").arg(path, file.errorString()));
}

} // namespace tallowmere
