#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tallowmere {

// The kinds of file a data document declares, in this order.
enum class DataContentType { data, svg, png, jpeg, pdf };

// The save dialog filter of a kind, such as "PNG image (*.png)".
QString nameFilter(DataContentType type);

// The bytes of an exported file (an SVG text's UTF-8, a proof image), handed to the save dialog. The
// chosen name and type never change the bytes.
struct DataExportDocument {
    QByteArray data;

    // The file's contents byte for byte; empty for a folder or anything that cannot be read.
    static DataExportDocument fromFile(const QString& path);
    // Replaces the file at `path` at once (atomically); empty data gives an empty file. Throws
    // FileSystemError naming the path and the reason when the file cannot be written.
    void write(const QString& path) const;
};

} // namespace tallowmere
