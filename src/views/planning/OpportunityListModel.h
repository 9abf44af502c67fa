#pragma once

#include "services/planning/ProductOpportunityService.h"

#include <QAbstractListModel>

#include <vector>

namespace tallowmere {

// The finder's offers, one row each: the concept as display text, the pitch, the score and the five
// figures a card shows.
class OpportunityListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        problemSolvedRole = Qt::UserRole + 1,
        scoreRole,   // the score as a plain whole number
        figuresRole, // QStringList of "label", "value" pairs: Retail, Gross profit, Margin, Labor, Channel
    };

    using QAbstractListModel::QAbstractListModel;

    void setOpportunities(std::vector<ProductOpportunity> opportunities);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<ProductOpportunity> m_opportunities;
};

} // namespace tallowmere
