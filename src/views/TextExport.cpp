/*
 * Runs a save dialog, writes a document to the chosen path and reports the outcome as an
 * ExportResult, which exportStatusMessage turns into a status-line text. The two public export
 * functions differ only in the document type and content type; both hand a write callback to one
 * shared helper. That helper maps a dismissed dialog to cancelled, a FileSystemError to failed
 * after a warning box, and a normal return to saved.
 */
#include "views/TextExport.h"

#include "core/SingleLineText.h"
#include "platform/FileManager.h"

#include <QFileInfo>
#include <QMessageBox>

#include <functional>

namespace tallowmere {

namespace {

// write receives the chosen path; only a FileSystemError it throws is caught here, and any other
// exception leaves this function.
ExportResult exportFile(QWidget* parent, SaveDialog& saveDialog, const QString& nameFilter,
                        const QString& suggestedFileName, const QString& dialogTitle,
                        const std::function<void(const QString&)>& write) {
    const std::optional<QString> path =
        saveDialog.chooseSaveLocation(parent, {dialogTitle, suggestedFileName, {nameFilter}});
    if (!path)
        return {ExportOutcome::cancelled, {}, {}};
    try {
        write(*path);
        return {ExportOutcome::saved, *path, {}};
    } catch (const FileSystemError& error) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Export Failed"), QString(), QMessageBox::Ok,
                        parent);
        // Plain text keeps the error description from being read as rich-text markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(QStringLiteral("The file could not be saved.\n\n") + error.description());
        box.exec();
        // exec() is modal, so the result returns only after the owner dismisses the box.
        return {ExportOutcome::failed, *path, error.description()};
    }
}

} // namespace

std::optional<QString> exportStatusMessage(const ExportResult& result) {
    switch (result.outcome) {
    case ExportOutcome::saved:
        // Only the file name goes into the message, not the folder it was saved in.
        return QStringLiteral("Exported ") + fileNameInMessage(QFileInfo(result.path).fileName()) + u'.';
    case ExportOutcome::failed:
        return QStringLiteral("Export failed: ") + result.failure;
    case ExportOutcome::cancelled:
        break;
    }
    return std::nullopt;
}

ExportResult exportTextDocument(QWidget* parent, SaveDialog& saveDialog,
                                const PlainTextExportDocument& document, TextContentType contentType,
                                const QString& suggestedFileName, const QString& dialogTitle) {
    return exportFile(parent, saveDialog, nameFilter(contentType), suggestedFileName, dialogTitle,
                      [&](const QString& path) { document.write(path); });
}

ExportResult exportDataDocument(QWidget* parent, SaveDialog& saveDialog, const DataExportDocument& document,
                                DataContentType contentType, const QString& suggestedFileName,
                                const QString& dialogTitle) {
    return exportFile(parent, saveDialog, nameFilter(contentType), suggestedFileName, dialogTitle,
                      [&](const QString& path) { document.write(path); });
}

} // namespace tallowmere
