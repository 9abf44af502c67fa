/*
 * Shows a list of order pointers as an eight-column table, with the Column enumerators used as
 * column indexes and columnCount_ as their count. setOrders swaps the list inside a model reset,
 * so views drop every cached row. data answers the identity, alignment, foreground and display
 * roles; every other role is empty.
 */
#include "views/orders/OrderTableModel.h"

#include "core/DateText.h"
#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "views/orders/OrderBadgeColors.h"
#include "views/shared/ShownText.h"

namespace tallowmere {

OrderTableModel::OrderTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_calendar(Calendar::current()) {}

// The model keeps the pointers as given, so the orders must stay alive while they are shown.
void OrderTableModel::setOrders(std::vector<CustomerOrder*> orders) {
    beginResetModel();
    m_orders = std::move(orders);
    endResetModel();
}

int OrderTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : int(m_orders.size());
}

int OrderTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant OrderTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Indexed by Column, so the titles must stay in the enum's order.
    static const char* const titles[] = {"Order",  "Customer", "Products", "Due",
                                         "Status", "Payment",  "Total",    "Balance"};
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount_) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return tr(titles[section]);
    }
    if (role == Qt::TextAlignmentRole && (section == total || section == balance)) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant OrderTableModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid or out-of-range indexes before m_orders is indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const CustomerOrder& row = *m_orders[std::size_t(index.row())];
    const auto column = Column(index.column());
    switch (role) {
    // Every column of a row gives the same order id.
    case identityRole:
        return row.id;
    case Qt::TextAlignmentRole:
        if (column == total || column == balance) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    case Qt::ForegroundRole:
        // Only the Status and Payment cells get a foreground colour, taken from the shared badge
        // table.
        if (column == status) {
            return badgeColor(row.status());
        }
        if (column == payment) {
            return badgeColor(row.paymentStatus());
        }
        return {};
    case Qt::DisplayRole:
        break;
    default:
        return {};
    }
    switch (column) {
    case order:
        return shownText(row.orderNumber);
    case customer:
        return row.customer ? shownText(row.customer->name) : tr("No customer");
    case products:
        return shownText(row.productSummary());
    case due:
        return abbreviatedDate(m_calendar.date(row.dueDate));
    case status:
        return rawValue(row.status());
    case payment:
        return rawValue(row.paymentStatus());
    case total:
        return currencyString(row.totalSale);
    case balance:
        return currencyString(row.remainingBalance());
    // Listed so the switch names every enumerator; it yields an empty variant.
    case columnCount_:
        break;
    }
    return {};
}

} // namespace tallowmere
