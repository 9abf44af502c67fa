#pragma once

#include "views/RecordListModel.h"
#include "views/proofs/ProofsPanelPieces.h"

namespace tallowmere {

class OrderLineItem;

// The rows of an order's lines on its production sheet: one per line, in the order given.
class OrderLineListModel : public RecordListModel<OrderLineItem> {
    Q_OBJECT
public:
    enum Role { personalizationRole = Qt::UserRole + 1, materialNotesRole };

    using RecordListModel::RecordListModel;

    // Display: "2x Mug"; the roles give the personalization and the material notes, or the words
    // that say there are none.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Draws a line: the quantity and product over the personalization and the material notes, each
// wrapped to the width of the list, so a row is as tall as its texts.
class OrderLineRowDelegate : public PanelRowDelegate {
    Q_OBJECT
public:
    using PanelRowDelegate::PanelRowDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintRow(QPainter* painter, const Row& row) const override;
};

} // namespace tallowmere
