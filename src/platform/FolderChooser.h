#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tallowmere {

struct FolderRequest {
    QString title;
    QString message;
    QString confirmButtonText;
    // Where the dialog starts; empty for the dialog's own default.
    QString startFolder;
};

// Asks the owner for a folder; new folders can be made in the dialog.
class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // The chosen folder, or nothing when the owner cancels.
    virtual std::optional<QString> chooseFolder(QWidget* parent, const FolderRequest& request) = 0;
};

} // namespace tallowmere
