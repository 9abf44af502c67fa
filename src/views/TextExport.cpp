#include "views/TextExport.h"

#include "platform/FileManager.h"

#include <QMessageBox>

namespace tallowmere {

ExportResult exportTextDocument(QWidget* parent, SaveDialog& saveDialog,
                                const PlainTextExportDocument& document, TextContentType contentType,
                                const QString& suggestedFileName, const QString& dialogTitle) {
    const std::optional<QString> path =
        saveDialog.chooseSaveLocation(parent, {dialogTitle, suggestedFileName, {nameFilter(contentType)}});
    if (!path)
        return {ExportOutcome::cancelled, {}, {}};
    try {
        document.write(*path);
        return {ExportOutcome::saved, *path, {}};
    } catch (const FileSystemError& error) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Export Failed"), QString(), QMessageBox::Ok,
                        parent);
        box.setTextFormat(Qt::PlainText);
        box.setText(QStringLiteral("The file could not be saved.\n\n") + error.description());
        box.exec();
        return {ExportOutcome::failed, *path, error.description()};
    }
}

} // namespace tallowmere
