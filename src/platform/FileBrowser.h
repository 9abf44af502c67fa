#pragma once

#include <QString>

namespace tallowmere {

// Shows a folder in the desktop's file manager.
class FileBrowser {
public:
    virtual ~FileBrowser() = default;
    virtual void revealFolder(const QString& folder) = 0;
};

class SystemFileBrowser : public FileBrowser {
public:
    void revealFolder(const QString& folder) override;
};

} // namespace tallowmere
