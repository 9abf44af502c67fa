/*
 * Maps export kinds to save dialog filters, reads a file's bytes into a document, and writes them
 * back through replaceFile.
 */
#include "platform/DataExportDocument.h"

#include "platform/FileManager.h"
#include "platform/WriteAll.h"

#include <QFile>
#include <QFileInfo>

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
    // Reached only for a value outside the enum's five cases, giving an empty filter.
    return {};
}

DataExportDocument DataExportDocument::fromFile(const QString& path) {
    // A folder or a missing path gives empty data before any open is tried.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {file.readAll()};
}

void DataExportDocument::write(const QString& path) const {
    // replaceFile returns the failure's reason, or nothing on success.
    if (const std::optional<QString> failure = replaceFile(path, data))
        throw FileSystemError(QStringLiteral("Could not save \"%1\": %2").arg(path, *failure));
}

} // namespace tallowmere
