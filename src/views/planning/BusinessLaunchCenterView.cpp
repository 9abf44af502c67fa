/*
 * Builds the launch page: a form of launch-focus inputs, beside or above a results column that
 * holds the plan's metric grid and three lists. Each edit in the form writes straight into the
 * model this view owns, then calls refresh. refresh computes the growth plan once and hands it,
 * with the lists that depend on the category, to the panels that already exist, without building
 * new ones.
 */
#include "views/planning/BusinessLaunchCenterView.h"

#include "views/commercial/CommercialListPanel.h"
#include "views/planning/AdaptiveColumns.h"
#include "views/planning/CommercialMetricGrid.h"
#include "views/planning/PlanningNumberField.h"
#include "views/planning/PlanningPanels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace tallowmere {

BusinessLaunchCenterView::BusinessLaunchCenterView(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* page = scrollingPageLayout(this);
    page->addWidget(new PageHeader(
        QStringLiteral("Business Launch Center"),
        QStringLiteral("Build a practical 30-day path from product focus to sales targets."),
        new StatusBadge(QStringLiteral("Phase 1 Architecture"), namedColor(NamedColor::blue))));

    // One plan feeds both the metric grid and the action list, so the two always show the same
    // figures.
    const BusinessGrowthPlan plan = m_model.growthPlan();
    auto* resultsColumn = new QWidget;
    auto* results = new QVBoxLayout(resultsColumn);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(14);
    m_metrics = new CommercialMetricGrid(plan);
    m_products =
        new CommercialListPanel(QStringLiteral("First Five Launch Products"), m_model.launchProducts());
    m_questions = new CommercialListPanel(QStringLiteral("Category Questions"), m_model.categoryQuestions());
    m_actions = new CommercialListPanel(QStringLiteral("30-Day Actions"), plan.actionPlan);
    // The casts give the initializer list a single element type.
    for (QWidget* part : {static_cast<QWidget*>(m_metrics), static_cast<QWidget*>(m_products),
                          static_cast<QWidget*>(m_questions), static_cast<QWidget*>(m_actions)})
        results->addWidget(part);

    QWidget* focus = launchFocusSection();
    focus->setMinimumWidth(340);
    focus->setMaximumWidth(420);
    // The threshold is 340 + 16 + 320 = 676; any narrower and the results go under the form. The
    // form has stretch 0 and the results 1, so extra width goes to the results.
    page->addWidget(new AdaptiveColumns(focus, 0, resultsColumn, 1, 16, 340 + 16 + 320));
    page->addStretch(1);
}

QWidget* BusinessLaunchCenterView::launchFocusSection() {
    auto* section = new FormSection(QStringLiteral("Launch Focus"));
    auto* category = enumPicker(QStringLiteral("Primary category"), m_model.selectedCategory);
    // Reads the picked category back from the combo box before refreshing, so the launch products
    // and questions follow it.
    connect(category, &QComboBox::currentIndexChanged, this, [this, category] {
        m_model.selectedCategory = pickedCase<CommercialBusinessCategory>(category);
        refresh();
    });
    section->form()->addRow(QStringLiteral("Primary category"), category);
    // A pointer to a Decimal member lets one helper bind any figure: the field starts at the
    // model's value, and each edit writes back through the same member. The member pointer is
    // captured by value because the edit handler outlives this helper.
    const auto addField = [&](const QString& label, Decimal BusinessLaunchCenterModel::*figure) {
        auto* field = new PlanningNumberField(m_model.*figure);
        field->setAccessibleName(label);
        connect(field, &PlanningNumberField::valueEdited, this, [this, figure](const Decimal& value) {
            m_model.*figure = value;
            refresh();
        });
        section->form()->addRow(label, field);
    };
    addField(QStringLiteral("Monthly revenue goal"), &BusinessLaunchCenterModel::monthlyRevenueGoal);
    addField(QStringLiteral("Monthly profit goal"), &BusinessLaunchCenterModel::monthlyProfitGoal);
    auto* workdays =
        new PlanningNumberField(m_model.availableWorkdays, PlanningNumberField::Kind::wholeNumber);
    workdays->setAccessibleName(QStringLiteral("Available workdays"));
    // Workdays are held as a whole number, so edits go through clampedInt64 rather than through
    // addField.
    connect(workdays, &PlanningNumberField::valueEdited, this, [this](const Decimal& value) {
        m_model.availableWorkdays = value.clampedInt64();
        refresh();
    });
    section->form()->addRow(QStringLiteral("Available workdays"), workdays);
    addField(QStringLiteral("Production hours"), &BusinessLaunchCenterModel::availableHours);
    addField(QStringLiteral("Average order value"), &BusinessLaunchCenterModel::averageOrderValue);
    return section;
}

// Only updates the existing panels; no widget is created or removed.
void BusinessLaunchCenterView::refresh() {
    const BusinessGrowthPlan plan = m_model.growthPlan();
    m_metrics->setPlan(plan);
    m_products->setItems(m_model.launchProducts());
    m_questions->setItems(m_model.categoryQuestions());
    m_actions->setItems(plan.actionPlan);
}

} // namespace tallowmere
