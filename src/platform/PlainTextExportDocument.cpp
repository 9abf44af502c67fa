#include "platform/PlainTextExportDocument.h"

#include "platform/FileManager.h"

#include <QSaveFile>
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
    return {};
}

PlainTextExportDocument PlainTextExportDocument::fromFileContents(const QByteArray& contents) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(contents);
    if (decoder.hasError())
        return {};
    return {text};
}

QByteArray PlainTextExportDocument::fileContents() const {
    return text.toUtf8();
}

void PlainTextExportDocument::write(const QString& path) const {
    QSaveFile file(path);
    const QByteArray bytes = fileContents();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileSystemError(QStringLiteral("Could not save \"%1\": %2").arg(path, file.errorString()));
}

} // namespace tallowmere
