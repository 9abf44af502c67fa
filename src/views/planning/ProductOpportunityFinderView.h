#pragma once

#include "viewmodels/planning/ProductOpportunityFinderModel.h"

#include <QWidget>

class QComboBox;

namespace tallowmere {

class CardGrid;
class OpportunityListModel;

// Scored product offers for an idea, a category, a customer and a price, listed live in the chosen order.
class ProductOpportunityFinderView : public QWidget {
    Q_OBJECT
public:
    explicit ProductOpportunityFinderView(QWidget* parent = nullptr);

    const CardGrid* cards() const { return m_cards; }

private:
    QWidget* inputsSection();
    void refresh();

    ProductOpportunityFinderModel m_model;
    QComboBox* m_category = nullptr;
    OpportunityListModel* m_opportunities;
    CardGrid* m_cards;
};

} // namespace tallowmere
