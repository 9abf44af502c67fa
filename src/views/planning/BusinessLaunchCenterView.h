#pragma once

#include "viewmodels/planning/BusinessLaunchCenterModel.h"

#include <QWidget>

namespace tallowmere {

class CommercialListPanel;
class CommercialMetricGrid;

// A 30-day launch path: the niche and the month's goals typed, the growth plan's figures, the niche's
// launch products and questions, and the plan's actions shown at once.
class BusinessLaunchCenterView : public QWidget {
    Q_OBJECT
public:
    explicit BusinessLaunchCenterView(QWidget* parent = nullptr);

private:
    QWidget* launchFocusSection();
    void refresh();

    BusinessLaunchCenterModel m_model;
    CommercialMetricGrid* m_metrics;
    CommercialListPanel* m_products;
    CommercialListPanel* m_questions;
    CommercialListPanel* m_actions;
};

} // namespace tallowmere
