#pragma once

#include "views/ScreenEnvironment.h"

#include <QWidget>

#include <memory>

class QScrollArea;

namespace tallowmere {

class DashboardSummary;
class OrderSnapshot;

// The business dashboard: metric cards, bar charts and the status, low-stock, goal and product
// profit panels, all read from a fresh DashboardSummary of the store's orders, materials and first
// settings record. It redraws when any of them changes; while hidden it only notes that it must.
// "New Order" (or Ctrl+N) asks the window for the order editor.
class DashboardView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardView(ScreenEnvironment& environment, QWidget* parent = nullptr);

private:
    void redraw();
    QWidget* makeBody(const DashboardSummary& summary) const;

    ModelContext& m_context;
    const Clock m_clock;
    QScrollArea* m_bodyArea;
    // The orders as the figures read them, brought up to date by each change of orders.
    std::shared_ptr<OrderSnapshot> m_orders;
};

} // namespace tallowmere
