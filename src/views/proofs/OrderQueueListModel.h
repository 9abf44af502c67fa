#pragma once

#include "core/Calendar.h"

#include <QAbstractListModel>
#include <QUuid>

#include <vector>

namespace tallowmere {

class CustomerOrder;

// The rows of the proofs screen's order queue, one per order in the order given.
class OrderQueueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        statusRole = Qt::UserRole + 1,
        statusColorRole,
        customerRole,
        productsRole,
        dueRole,
        totalRole
    };

    explicit OrderQueueListModel(QObject* parent = nullptr);

    void setOrders(std::vector<CustomerOrder*> orders);
    CustomerOrder* orderAt(int row) const;
    // The row of the order with `id`, or -1.
    int rowOf(const QUuid& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the order number; the other roles give the row's further texts and the badge colour.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<CustomerOrder*> m_orders;
    Calendar m_calendar;
};

} // namespace tallowmere
