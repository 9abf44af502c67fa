/*
 * Holds the finder's opportunities in a vector and shows them as rows of a flat list.
 * setOpportunities swaps the whole vector inside a model reset, so attached views drop and re-read
 * every row. data turns one ProductOpportunity into text for each role, formatting money,
 * percentages and numbers when they are read.
 */
#include "views/planning/OpportunityListModel.h"

#include "core/MoneyText.h"

namespace tallowmere {

void OpportunityListModel::setOpportunities(std::vector<ProductOpportunity> opportunities) {
    beginResetModel();
    m_opportunities = std::move(opportunities);
    endResetModel();
}

int OpportunityListModel::rowCount(const QModelIndex& parent) const {
    // Only the root has children; any valid parent gets no rows, which keeps the list flat.
    return parent.isValid() ? 0 : static_cast<int>(m_opportunities.size());
}

QVariant OpportunityListModel::data(const QModelIndex& index, int role) const {
    // Drops indexes from other models, indexes outside the row range and child indexes before the
    // row is used to index the vector.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProductOpportunity& offer = m_opportunities[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return offer.conceptTitle;
    case problemSolvedRole:
        return offer.problemSolved;
    case scoreRole:
        return plainNumberText(offer.score);
    case figuresRole:
        // Ten strings, each label followed by its value; the card delegate reads them two at a
        // time in this order.
        return QStringList{
            QStringLiteral("Retail"),       currencyString(offer.suggestedRetailPrice),
            QStringLiteral("Gross profit"), currencyString(offer.grossProfit),
            QStringLiteral("Margin"),       percentageText(offer.grossMarginPercentage),
            QStringLiteral("Labor"),        plainNumberText(offer.laborMinutes) + QStringLiteral(" min"),
            QStringLiteral("Channel"),      rawValue(offer.recommendedChannel)};
    default:
        return {};
    }
}

} // namespace tallowmere
