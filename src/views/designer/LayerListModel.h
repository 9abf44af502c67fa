#pragma once

#include "views/ItemIdentity.h"
#include "views/RowDelegate.h"

#include <QAbstractListModel>

namespace tallowmere {

class DesignerScreenModel;

// The designer's layers, one row per element of the design in list order. Rows can be dragged to a new
// place: the move goes straight into the design.
class LayerListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { kindTextRole = Qt::UserRole + 1, isLockedRole, isHiddenRole };

    LayerListModel(DesignerScreenModel& design, QObject* parent = nullptr);

    // After elements were added, removed or reordered elsewhere.
    void reload();
    // After fields of the listed elements changed.
    void refreshRows();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

private:
    DesignerScreenModel& m_design;
};

// A layer row: the kind's symbol (dimmed when hidden), the name over the kind, and lock and hidden marks.
class LayerRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using RowDelegate::RowDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintRow(QPainter* painter, const Row& row) const override;
};

} // namespace tallowmere
