#pragma once

#include "core/Calendar.h"

#include <QAbstractListModel>

#include <vector>

namespace tallowmere {

class CustomerOrder;

// The cards of one production-board column, one per order in the order given. Dragging cards carries
// their order ids as text, one per line.
class ProductionBoardColumnModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { customerRole = Qt::UserRole + 1, productsRole, dueRole, totalRole, idRole };

    explicit ProductionBoardColumnModel(QObject* parent = nullptr);

    void setOrders(std::vector<CustomerOrder*> orders);
    CustomerOrder* orderAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the order number; the other roles give the card's further texts.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction | Qt::CopyAction; }

private:
    std::vector<CustomerOrder*> m_orders;
    Calendar m_calendar;
};

} // namespace tallowmere
