#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tallowmere {

// The kinds of text file a document is read from and written as, in this order.
enum class TextContentType { plainText, commaSeparatedValues, json };

// The save dialog filter of a kind, such as "CSV (*.csv)".
QString nameFilter(TextContentType type);

// A finished text handed to the save dialog: CSV lists, JSON, proofs, packets, sheets.
struct PlainTextExportDocument {
    QString text;

    // Never fails: contents that are not valid UTF-8 give an empty document.
    static PlainTextExportDocument fromFileContents(const QByteArray& contents);
    // The text's UTF-8 bytes: no byte-order mark, line endings as they are.
    QByteArray fileContents() const;
    // Replaces the file at `path` at once (atomically). Throws FileSystemError naming the
    // path and the reason when the file cannot be written.
    void write(const QString& path) const;
};

} // namespace tallowmere
