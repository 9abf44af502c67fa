/*
 * Names the save-dialog filter for each text kind and turns a document's text into UTF-8 bytes and
 * back, handing the bytes to DataExportDocument to be written to disk.
 */
#include "platform/PlainTextExportDocument.h"

#include "platform/DataExportDocument.h"

#include <QStringDecoder>

namespace tallowmere {

QString nameFilter(TextContentType type) {
    switch (type) {
    case TextContentType::plainText:
        return QStringLiteral("Plain Text (*.txt)");
    case TextContentType::commaSeparatedValues:
        return QStringLiteral("CSV (*.csv)");
    case TextContentType::json:
        return QStringLiteral("JSON (*.json)");
    }
    // Reached only for a value outside the enum; it gives an empty filter.
    return {};
}

PlainTextExportDocument PlainTextExportDocument::fromFileContents(const QByteArray& contents) {
    // The decoder is stateless, so one call decodes the whole byte array and a sequence cut off at
    // the end counts as an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(contents);
    // A single invalid byte anywhere discards the whole text rather than keeping what decoded.
    if (decoder.hasError())
        return {};
    return {text};
}

QByteArray PlainTextExportDocument::fileContents() const {
    return text.toUtf8();
}

void PlainTextExportDocument::write(const QString& path) const {
    // The writing and its errors belong to DataExportDocument; only the UTF-8 bytes come from
    // here.
    DataExportDocument{fileContents()}.write(path);
}

} // namespace tallowmere
