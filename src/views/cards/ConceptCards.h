#pragma once

#include "models/AIPromptInputs.h"
#include "views/cards/CardDelegate.h"

#include <QAbstractListModel>

#include <vector>

namespace tallowmere {

// One card per concept, in the order given; display is the name.
class ConceptListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { tierRole = Qt::UserRole + 1, summaryRole, pricingNoteRole };

    using QAbstractListModel::QAbstractListModel;
    void setConcepts(std::vector<AIConceptRecommendation> concepts);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<AIConceptRecommendation> m_concepts;
};

// A concept card: the name with its tier as a blue badge, the summary, and the pricing note in the
// secondary colour.
class ConceptCardDelegate : public CardDelegate {
    Q_OBJECT
public:
    using CardDelegate::CardDelegate;

protected:
    void paintCard(QPainter* painter, const Row& row, const QRect& content) const override;
    int contentHeight() const override;
};

} // namespace tallowmere
