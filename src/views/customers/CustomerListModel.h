#pragma once

#include "views/RecordListModel.h"
#include "views/RowDelegate.h"

#include <vector>

namespace tallowmere {

class Customer;

// The rows of the customer list: one per customer, in the order given.
class CustomerListModel : public RecordListModel<Customer> {
    Q_OBJECT
public:
    enum Role { businessNameRole = Qt::UserRole + 1, customerTypeRole, lifetimeSalesRole };

    using RecordListModel::RecordListModel;

    // Display: the name; the other roles give the texts of the row's second and third lines.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Draws a customer row: the name, the business name when there is one, and the customer type
// badge with the lifetime sales. Every row is as tall as one with a business name.
class CustomerRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    explicit CustomerRowDelegate(QObject* parent = nullptr);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintRow(QPainter* painter, const Row& row) const override;

    // Line heights, measured once. Every row has the same height, so the list lays out thousands of
    // rows without asking each for its size.
    int m_nameHeight;
    int m_businessNameHeight;
    int m_badgeHeight;
    int m_bottomLineHeight;
    int m_rowHeight;
};

} // namespace tallowmere
