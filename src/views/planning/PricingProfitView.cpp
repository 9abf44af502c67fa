/*
 * Builds a quote page around one PricingProfitModel. Five PlanningNumberFields are each tied to
 * one Decimal member of the model by a pointer-to-member; an edit writes that member and calls
 * refresh. refresh turns the badge orange when the model needs review and green otherwise, and
 * gives the FigurePanel new values for labels fixed when it was built.
 */
#include "views/planning/PricingProfitView.h"

#include "views/planning/PlanningNumberField.h"
#include "views/planning/PlanningPanels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace tallowmere {

PricingProfitView::PricingProfitView(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* page = scrollingPageLayout(this);
    m_badge = new StatusBadge(QString(), QColor());
    page->addWidget(new PageHeader(
        QStringLiteral("Pricing and Profit"),
        QStringLiteral("Use Decimal-based pricing rules to protect margin before quoting."), m_badge));

    auto* inputs = new FormSection(QStringLiteral("Inputs"));
    // One lambda wires every field. The outer lambda captures by reference and lives only during
    // the constructor, so the inner handler copies the member pointer and this by value.
    const auto addField = [&](const QString& label, Decimal PricingProfitModel::*figure) {
        auto* field = new PlanningNumberField(m_model.*figure);
        field->setAccessibleName(label);
        connect(field, &PlanningNumberField::valueEdited, this, [this, figure](const Decimal& value) {
            m_model.*figure = value;
            refresh();
        });
        inputs->form()->addRow(label, field);
    };
    addField(QStringLiteral("Blank cost"), &PricingProfitModel::blankCost);
    addField(QStringLiteral("Material cost"), &PricingProfitModel::materialCost);
    addField(QStringLiteral("Labor minutes"), &PricingProfitModel::laborMinutes);
    addField(QStringLiteral("Labor rate"), &PricingProfitModel::laborRate);
    addField(QStringLiteral("Target margin"), &PricingProfitModel::targetMargin);
    page->addWidget(inputs);

    // The panel's labels come from this first pricingRows call; later calls must give the same
    // labels in the same order.
    m_pricing = new FigurePanel(QStringLiteral("Recommended Pricing"), m_model.pricingRows());
    page->addWidget(m_pricing);
    page->addStretch(1);
    // Needed at the start: the badge is created with no text and no valid colour.
    refresh();
}

void PricingProfitView::refresh() {
    m_badge->setBadge(m_model.badgeText(),
                      namedColor(m_model.needsReview() ? NamedColor::orange : NamedColor::green));
    m_pricing->setRows(m_model.pricingRows());
}

} // namespace tallowmere
