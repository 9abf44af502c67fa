/*
 * Shows one SVGValidationReport as six counted rows, a weeding badge and a note about unsupported
 * SVG content. showReport rewrites every part on each call, so nothing carries over between
 * reports. Until the first report arrives, the rows have empty values and the badge has empty
 * text.
 */
#include "views/designer/SVGCheckPanel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "services/SVGValidator.h"
#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tallowmere {

SVGCheckPanel::SVGCheckPanel(QWidget* parent) : QWidget(parent) {
    m_layers = new InfoRow(tr("Layers"), QString());
    m_cutColors = new InfoRow(tr("Cut colors"), QString());
    m_openPaths = new InfoRow(tr("Open paths"), QString());
    m_tinyElements = new InfoRow(tr("Tiny elements"), QString());
    m_outsideCanvas = new InfoRow(tr("Outside canvas"), QString());
    m_withoutSize = new InfoRow(tr("Zero or negative sizes"), QString());
    m_weeding = new StatusBadge(QString(), QColor());
    // Two labels share one place: the grey all-clear note and the red list of problems. showReport
    // makes exactly one of them visible.
    m_noUnsupportedContent = plainLabel(tr("No unsupported SVG content found."), TextStyle::callout);
    applySecondaryStyle(m_noUnsupportedContent);
    m_noUnsupportedContent->setWordWrap(true);
    m_unsupportedContent = plainLabel(QString(), TextStyle::callout);
    m_unsupportedContent->setWordWrap(true);
    QPalette palette = m_unsupportedContent->palette();
    palette.setColor(QPalette::WindowText, namedColor(NamedColor::red));
    m_unsupportedContent->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    layout->addWidget(plainLabel(tr("SVG Check"), TextStyle::headline));
    for (InfoRow* row : {m_layers, m_cutColors, m_openPaths, m_tinyElements, m_outsideCanvas, m_withoutSize})
        layout->addWidget(row);
    layout->addWidget(m_weeding, 0, Qt::AlignLeft);
    layout->addWidget(m_noUnsupportedContent);
    layout->addWidget(m_unsupportedContent);
}

void SVGCheckPanel::showReport(const SVGValidationReport& report) {
    m_layers->setValue(plainNumberText(report.layerCount));
    m_cutColors->setValue(plainNumberText(report.cutColorCount));
    m_openPaths->setValue(plainNumberText(report.openPathCount));
    m_tinyElements->setValue(plainNumberText(report.verySmallElementCount));
    m_outsideCanvas->setValue(plainNumberText(report.elementsOutsideCanvasCount));
    m_withoutSize->setValue(plainNumberText(report.shapesWithoutSizeCount));
    // Only easy weeding is green, and any other difficulty is orange. The badge text is the
    // difficulty's raw value.
    const bool easy = report.weedingDifficulty == WeedingDifficulty::easy;
    m_weeding->setBadge(rawValue(report.weedingDifficulty),
                        namedColor(easy ? NamedColor::green : NamedColor::orange));
    m_noUnsupportedContent->setVisible(report.unsupportedContent.isEmpty());
    // Each unsupported item goes on its own line.
    m_unsupportedContent->setText(report.unsupportedContent.join(QLatin1Char('\n')));
    m_unsupportedContent->setVisible(!report.unsupportedContent.isEmpty());
}

void SVGCheckPanel::paintEvent(QPaintEvent*) {
    // Paints only the shared panel background. The child rows and labels draw themselves on top of
    // it.
    paintPanelBackground(this);
}

} // namespace tallowmere
