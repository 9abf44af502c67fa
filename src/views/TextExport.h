#pragma once

#include "platform/DataExportDocument.h"
#include "platform/PlainTextExportDocument.h"
#include "platform/SaveDialog.h"

#include <QString>

#include <optional>

class QWidget;

namespace tallowmere {

enum class ExportOutcome { saved, cancelled, failed };

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::cancelled;
    QString path;    // the chosen file, when one was chosen
    QString failure; // what went wrong, naming the path and the reason
};

// What a status line says after an export: "Exported <file name>." (a long name shortened before its
// extension) or "Export failed: <reason>"; nothing after a cancel.
std::optional<QString> exportStatusMessage(const ExportResult& result);

// Lets the owner choose where to save a text document and writes it there. A cancel stays
// silent; a write that fails is told to the owner in a message naming the file and the reason.
ExportResult exportTextDocument(QWidget* parent, SaveDialog& saveDialog,
                                const PlainTextExportDocument& document, TextContentType contentType,
                                const QString& suggestedFileName,
                                const QString& dialogTitle = QStringLiteral("Export"));

// The same for a document of bytes (an SVG file, a proof image).
ExportResult exportDataDocument(QWidget* parent, SaveDialog& saveDialog, const DataExportDocument& document,
                                DataContentType contentType, const QString& suggestedFileName,
                                const QString& dialogTitle = QStringLiteral("Export"));

} // namespace tallowmere
