#pragma once

#include "views/ScreenEnvironment.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace tallowmere {

class ChangeSet;
class DashboardSummary;

// The business dashboard: metric cards, bar charts and the status, low-stock, goal and product
// profit panels, all read from a fresh DashboardSummary of the store's orders, materials and first
// settings record. It redraws when any of them changes; while hidden it only notes that it must.
class DashboardView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardView(ScreenEnvironment& environment, QWidget* parent = nullptr);

signals:
    // The owner asked for a new order ("New Order" or Ctrl+N).
    void newOrderRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void storeChanged(const ChangeSet& changes);
    void redraw();
    QWidget* makeBody(const DashboardSummary& summary) const;

    ModelContext& m_context;
    QVBoxLayout* m_pageLayout;
    QWidget* m_body = nullptr;
    bool m_stale = false;
};

} // namespace tallowmere
