/*
 * Builds the bundle page around one ProductBundleBuilderModel. A form section holds a category
 * picker and three Decimal fields; below it, an items list and a pricing panel sit in
 * AdaptiveColumns. Every input writes into the model and calls refresh. refresh rebuilds the badge
 * text, the item lines and the pricing values, so changing the category changes the listed items
 * as well as the figures.
 */
#include "views/planning/ProductBundleBuilderView.h"

#include "views/commercial/CommercialListPanel.h"
#include "views/planning/AdaptiveColumns.h"
#include "views/planning/PlanningNumberField.h"
#include "views/planning/PlanningPanels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace tallowmere {

ProductBundleBuilderView::ProductBundleBuilderView(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* page = scrollingPageLayout(this);
    m_badge = new StatusBadge(QString(), namedColor(NamedColor::blue));
    page->addWidget(new PageHeader(
        QStringLiteral("Product Bundles"),
        QStringLiteral("Package related products, price the set, and plan production capacity."), m_badge));
    page->addWidget(bundleSection());

    m_items = new CommercialListPanel(QStringLiteral("Bundle Items"), m_model.itemLines());
    m_pricing = new FigurePanel(QStringLiteral("Bundle Pricing"), m_model.pricingRows());
    // Both panels get weight 1 and a 16-px gap. The last argument works out to 616, two 300-px
    // columns plus that gap.
    page->addWidget(new AdaptiveColumns(m_items, 1, m_pricing, 1, 16, 2 * 300 + 16));
    page->addStretch(1);
    // Fills the badge, which was created with no text.
    refresh();
}

QWidget* ProductBundleBuilderView::bundleSection() {
    auto* section = new FormSection(QStringLiteral("Bundle"));
    auto* category = enumPicker(QStringLiteral("Category"), m_model.selectedCategory);
    connect(category, &QComboBox::currentIndexChanged, this, [this, category] {
        m_model.selectedCategory = pickedCase<CommercialBusinessCategory>(category);
        refresh();
    });
    section->form()->addRow(QStringLiteral("Category"), category);
    // Same wiring as the quote page: the inner handler copies the member pointer, because the
    // outer lambda's reference captures end when this method returns.
    const auto addField = [&](const QString& label, Decimal ProductBundleBuilderModel::*figure) {
        auto* field = new PlanningNumberField(m_model.*figure);
        field->setAccessibleName(label);
        connect(field, &PlanningNumberField::valueEdited, this, [this, figure](const Decimal& value) {
            m_model.*figure = value;
            refresh();
        });
        section->form()->addRow(label, field);
    };
    addField(QStringLiteral("Packaging cost"), &ProductBundleBuilderModel::packagingCost);
    addField(QStringLiteral("Bundle discount"), &ProductBundleBuilderModel::discount);
    addField(QStringLiteral("Labor rate"), &ProductBundleBuilderModel::laborRate);
    return section;
}

void ProductBundleBuilderView::refresh() {
    // The badge stays blue; only its text follows the model.
    m_badge->setBadge(m_model.badgeText(), namedColor(NamedColor::blue));
    m_items->setItems(m_model.itemLines());
    m_pricing->setRows(m_model.pricingRows());
}

} // namespace tallowmere
