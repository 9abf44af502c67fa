#pragma once

#include "viewmodels/planning/PricingProfitModel.h"

#include <QWidget>

namespace tallowmere {

class FigurePanel;
class StatusBadge;

// A one-product quote: five figures typed, the recommended prices at the target margin shown at once.
class PricingProfitView : public QWidget {
    Q_OBJECT
public:
    explicit PricingProfitView(QWidget* parent = nullptr);

private:
    void refresh();

    PricingProfitModel m_model;
    StatusBadge* m_badge;
    FigurePanel* m_pricing;
};

} // namespace tallowmere
