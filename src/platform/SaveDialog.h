#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tallowmere {

struct SaveRequest {
    QString title;
    QString suggestedFileName;
    // Dialog filters such as "CSV (*.csv)"; the first is chosen at the start.
    QStringList nameFilters;
};

// Asks the owner where to save a file. Only chooses the place: the caller writes the file.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    // The chosen path, or nothing when the owner cancels.
    virtual std::optional<QString> chooseSaveLocation(QWidget* parent, const SaveRequest& request) = 0;
};

} // namespace tallowmere
