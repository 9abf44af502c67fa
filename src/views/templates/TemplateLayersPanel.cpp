/*
 * Lists a template's design elements as rows under a "Design Layers" heading. showTemplate empties
 * the row layout and rebuilds it from the elements. Each element gets one row with an icon, its
 * name, its kind and its fill colour text; when there are none, a single secondary line appears
 * instead. The panel paints its own background.
 */
#include "views/templates/TemplateLayersPanel.h"

#include "models/DesignTemplate.h"
#include "viewmodels/designer/DesignerElements.h"
#include "views/Symbols.h"
#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

QWidget* layerRow(const DesignElementDTO& element) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel;
    const int side = QFontMetrics(textStyleFont(TextStyle::callout)).height();
    // Ellipses take the "oval" symbol and every other kind uses the symbol kindSymbol gives, drawn
    // as a square the height of a callout line.
    icon->setPixmap(Symbols::icon(element.kind == DesignElementKind::ellipse ? QStringLiteral("oval")
                                                                             : kindSymbol(element.kind))
                        .pixmap(side, side));
    layout->addWidget(icon);
    auto* name = new ElidedLabel(element.name, TextStyle::callout);
    layout->addWidget(name, 1);
    layout->addWidget(plainLabel(kindText(element.kind), TextStyle::callout));
    auto* color = new ElidedLabel(element.fillColorHex, TextStyle::caption);
    // The colour text uses the system fixed-width font at the caption label's point size, so hex
    // values line up from row to row.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(color->font().pointSizeF());
    color->setFont(mono);
    layout->addWidget(color);
    return row;
}

} // namespace

TemplateLayersPanel::TemplateLayersPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);
    layout->addWidget(plainLabel(tr("Design Layers"), TextStyle::headline));
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(10);
    layout->addLayout(m_rows);
}

void TemplateLayersPanel::showTemplate(const DesignTemplate& designTemplate) {
    // takeAt(0) returns null once the layout is empty. Both the widget and its layout item must be
    // deleted, or the old rows would stay on the panel.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<DesignElementDTO> elements = designTemplate.designElements();
    if (elements.empty()) {
        QLabel* none = plainLabel(tr("No layers saved with this template."), TextStyle::body);
        applySecondaryStyle(none);
        m_rows->addWidget(none);
    }
    for (const DesignElementDTO& element : elements)
        m_rows->addWidget(layerRow(element));
}

void TemplateLayersPanel::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

} // namespace tallowmere
