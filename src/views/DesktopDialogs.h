#pragma once

#include "platform/FolderChooser.h"
#include "platform/SaveDialog.h"

namespace tallowmere {

// The toolkit's file dialogs behind the platform interfaces.
class FileSaveDialog : public SaveDialog {
public:
    std::optional<QString> chooseSaveLocation(QWidget* parent, const SaveRequest& request) override;
};

class FileFolderChooser : public FolderChooser {
public:
    std::optional<QString> chooseFolder(QWidget* parent, const FolderRequest& request) override;
};

} // namespace tallowmere
