#pragma once

#include <QWidget>

class QLabel;

namespace tallowmere {

class InfoRow;
class StatusBadge;
struct SVGValidationReport;

// The "SVG Check" panel: what the validator finds in the SVG text the export would write.
class SVGCheckPanel : public QWidget {
    Q_OBJECT
public:
    explicit SVGCheckPanel(QWidget* parent = nullptr);
    void showReport(const SVGValidationReport& report);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InfoRow* m_layers;
    InfoRow* m_cutColors;
    InfoRow* m_openPaths;
    InfoRow* m_tinyElements;
    InfoRow* m_outsideCanvas;
    InfoRow* m_withoutSize;
    StatusBadge* m_weeding;
    QLabel* m_noUnsupportedContent;
    QLabel* m_unsupportedContent;
};

} // namespace tallowmere
