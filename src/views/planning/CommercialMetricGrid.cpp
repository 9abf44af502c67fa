/*
 * Shows a growth plan's metrics as cards in a grid whose column count follows the widget's width.
 * setPlan replaces every card. placeCards re-adds the cards row by row, but only when the column
 * count really changes; m_columns remembers the current count.
 */
#include "views/planning/CommercialMetricGrid.h"

#include "viewmodels/planning/BusinessLaunchCenterModel.h"
#include "views/shared/MetricCard.h"
#include "views/shared/Typography.h"

#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>

namespace tallowmere {

namespace {

constexpr int minimumColumnWidth = 170;
constexpr int spacing = 12;
// Each card takes its tint by position in the metric list.
constexpr NamedColor tints[] = {NamedColor::blue, NamedColor::green, NamedColor::indigo, NamedColor::purple};

} // namespace

CommercialMetricGrid::CommercialMetricGrid(const BusinessGrowthPlan& plan, QWidget* parent)
    : QWidget(parent), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(spacing);
    setPlan(plan);
}

void CommercialMetricGrid::setPlan(const BusinessGrowthPlan& plan) {
    for (MetricCard* card : m_cards)
        delete card;
    m_cards.clear();
    const std::vector<GrowthMetric> metrics = growthMetrics(plan);
    for (std::size_t i = 0; i < metrics.size(); ++i)
        m_cards.push_back(new MetricCard(metrics[i].title, metrics[i].value, metrics[i].symbol,
                                         namedColor(tints[i]), this));
    // Resetting m_columns makes placeCards lay out the new cards even at an unchanged count. The
    // first plan, with no count yet, starts from 4.
    const int columns = m_columns;
    m_columns = 0;
    placeCards(columns > 0 ? columns : 4);
}

void CommercialMetricGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Example: a width of 400 gives 412 / 182 = 2 columns.
    placeCards(std::max(1, (event->size().width() + spacing) / (minimumColumnWidth + spacing)));
}

void CommercialMetricGrid::placeCards(int columns) {
    // There are never more columns than cards; with 3 cards, 4 columns become 3.
    columns = std::min<int>(columns, static_cast<int>(m_cards.size()));
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (MetricCard* card : m_cards)
        m_grid->removeWidget(card);
    for (int i = 0; i < static_cast<int>(m_cards.size()); ++i)
        m_grid->addWidget(m_cards[static_cast<std::size_t>(i)], i / columns, i % columns);
    // Only the used columns stretch, so they share the width equally and unused columns get none.
    for (int column = 0; column < 4; ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
}

} // namespace tallowmere
