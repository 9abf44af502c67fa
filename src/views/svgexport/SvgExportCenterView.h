#pragma once

#include <QWidget>

namespace tallowmere {

// Guidance on taking a design from the application to the cutting machine's own design software, and
// the rules a file meets before cutting. It reads no records and does nothing.
class SvgExportCenterView : public QWidget {
    Q_OBJECT
public:
    explicit SvgExportCenterView(QWidget* parent = nullptr);
};

} // namespace tallowmere
