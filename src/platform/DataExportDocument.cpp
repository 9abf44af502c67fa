#include "platform/DataExportDocument.h"

#include "platform/FileManager.h"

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw FileSystemError(QStringLiteral("Could not save \"%1\": %2").arg(path, file.errorString()));
}

} // namespace tallowmere
