#pragma once

#include "core/Calendar.h"
#include "views/RecordListModel.h"

namespace tallowmere {

class CustomerOrder;

// Orders one row each, in the order given, with the texts every order card shows: the order number as
// display text, then the customer, the products, the due date and the total.
class OrderCardListModel : public RecordListModel<CustomerOrder> {
    Q_OBJECT
public:
    enum Role { customerRole = Qt::UserRole + 1, productsRole, dueRole, totalRole, firstOwnRole };

    explicit OrderCardListModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    Calendar m_calendar;
};

} // namespace tallowmere
