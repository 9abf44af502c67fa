#pragma once

#include "core/Calendar.h"
#include "views/ItemIdentity.h"

#include <QAbstractTableModel>
#include <QUuid>

#include <vector>

namespace tallowmere {

class CustomerOrder;

// The rows of the order table: one per order, in the order given. The Status and Payment cells carry
// their badge colour as the foreground; money is aligned to the right.
class OrderTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { order, customer, products, due, status, payment, total, balance, columnCount_ };

    explicit OrderTableModel(QObject* parent = nullptr);

    void setOrders(std::vector<CustomerOrder*> orders);
    const std::vector<CustomerOrder*>& orders() const { return m_orders; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<CustomerOrder*> m_orders;
    Calendar m_calendar;
};

} // namespace tallowmere
