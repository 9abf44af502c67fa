/*
 * Runs the toolkit's QFileDialog modally behind the platform save and folder interfaces. Each
 * chooser returns the first selected path, or nullopt when the dialog is cancelled or nothing was
 * selected.
 */
#include "views/DesktopDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tallowmere {

namespace {

// "CSV (*.csv)" gives "csv".
QString firstSuffix(const QStringList& nameFilters) {
    // An empty list, or a first filter with no "*.ext", gives an empty suffix, so no suffix is
    // added.
    if (nameFilters.isEmpty())
        return {};
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.([A-Za-z0-9]+))"));
    return pattern.match(nameFilters.first()).captured(1);
}

} // namespace

std::optional<QString> FileSaveDialog::chooseSaveLocation(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.nameFilters.isEmpty())
        dialog.setNameFilters(request.nameFilters);
    // The dialog adds this suffix when the typed name has none.
    dialog.setDefaultSuffix(firstSuffix(request.nameFilters));
    // It opens in the documents folder, with the suggested name already filled in.
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(request.suggestedFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> FileFolderChooser::chooseFolder(QWidget* parent, const FolderRequest& request) {
    QFileDialog dialog(parent, request.title);
    // The toolkit's own dialog, so the message can be shown inside it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!request.confirmButtonText.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.confirmButtonText);
    if (!request.startFolder.isEmpty())
        dialog.setDirectory(request.startFolder);
    // The message is added only when the dialog's layout is a grid. It goes in a new row that
    // spans every column, below the rest.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        grid != nullptr && !request.message.isEmpty()) {
        auto* message = new QLabel(&dialog);
        // Plain text, so any markup-like characters in the message show as written.
        message->setTextFormat(Qt::PlainText);
        message->setText(request.message);
        message->setWordWrap(true);
        grid->addWidget(message, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace tallowmere
