#pragma once

#include "viewmodels/planning/ProductBundleBuilderModel.h"

#include <QWidget>

namespace tallowmere {

class CommercialListPanel;
class FigurePanel;
class StatusBadge;

// A five-row sample bundle from a niche's products, priced at the typed packaging, discount and rate.
class ProductBundleBuilderView : public QWidget {
    Q_OBJECT
public:
    explicit ProductBundleBuilderView(QWidget* parent = nullptr);

private:
    QWidget* bundleSection();
    void refresh();

    ProductBundleBuilderModel m_model;
    StatusBadge* m_badge;
    CommercialListPanel* m_items;
    FigurePanel* m_pricing;
};

} // namespace tallowmere
