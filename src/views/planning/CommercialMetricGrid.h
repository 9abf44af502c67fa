#pragma once

#include "services/BusinessGrowthPlannerService.h"

#include <QWidget>

#include <vector>

class QGridLayout;

namespace tallowmere {

class MetricCard;

// The four headline figures of a growth plan as metric cards, in as many columns of at least 170 as fit.
class CommercialMetricGrid : public QWidget {
    Q_OBJECT
public:
    explicit CommercialMetricGrid(const BusinessGrowthPlan& plan, QWidget* parent = nullptr);

    void setPlan(const BusinessGrowthPlan& plan);
    const std::vector<MetricCard*>& cards() const { return m_cards; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCards(int columns);

    QGridLayout* m_grid;
    std::vector<MetricCard*> m_cards;
    int m_columns = 0;
};

} // namespace tallowmere
