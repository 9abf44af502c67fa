#pragma once

#include "views/RecordListModel.h"
#include "views/proofs/ProofsPanelPieces.h"

namespace tallowmere {

class InventoryReservation;

// The rows of an order's reserved materials: one per reservation, in the order given.
class ReservedMaterialListModel : public RecordListModel<InventoryReservation> {
    Q_OBJECT
public:
    enum Role { quantityRole = Qt::UserRole + 1 };

    using RecordListModel::RecordListModel;

    // Display: the material's name as reserved; the role gives the quantity.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Draws a reservation as a label and its value: the material in the secondary colour on the leading
// side, the quantity on the trailing side. A text cut off shows whole in its tooltip. The gap to the
// row above is part of a row.
class ReservedMaterialRowDelegate : public PanelRowDelegate {
    Q_OBJECT
public:
    explicit ReservedMaterialRowDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    void paintRow(QPainter* painter, const Row& row) const override;
    struct RowGeometry;
    RowGeometry rowGeometry(const QRect& rowRect, const QModelIndex& index) const;

    int m_lineHeight;
};

} // namespace tallowmere
