#include "views/orders/ProductionBoardColumnModel.h"

#include "core/DateText.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "viewmodels/orders/ProductionBoard.h"

#include <QMimeData>

#include <algorithm>

namespace tallowmere {

ProductionBoardColumnModel::ProductionBoardColumnModel(QObject* parent)
    : QAbstractListModel(parent), m_calendar(Calendar::current()) {}

void ProductionBoardColumnModel::setOrders(std::vector<CustomerOrder*> orders) {
    beginResetModel();
    m_orders = std::move(orders);
    endResetModel();
}

CustomerOrder* ProductionBoardColumnModel::orderAt(int row) const {
    return row >= 0 && row < int(m_orders.size()) ? m_orders[std::size_t(row)] : nullptr;
}

int ProductionBoardColumnModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_orders.size());
}

QVariant ProductionBoardColumnModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const CustomerOrder& order = *m_orders[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return order.orderNumber;
    case customerRole:
        return order.customer ? order.customer->name : tr("No customer");
    case productsRole:
        return order.productSummary();
    case dueRole:
        return abbreviatedDate(m_calendar.date(order.dueDate));
    case totalRole:
        return currencyString(order.totalSale);
    case idRole:
        return order.id;
    default:
        return {};
    }
}

Qt::ItemFlags ProductionBoardColumnModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractListModel::flags(index);
    return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

QStringList ProductionBoardColumnModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

QMimeData* ProductionBoardColumnModel::mimeData(const QModelIndexList& indexes) const {
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && !rows.contains(index.row())) {
            rows.append(index.row());
        }
    }
    std::sort(rows.begin(), rows.end());
    QStringList ids;
    for (int row : rows) {
        ids.append(ProductionBoard::dragText(*m_orders[std::size_t(row)]));
    }
    auto* mime = new QMimeData;
    mime->setText(ids.join(u'\n'));
    return mime;
}

} // namespace tallowmere
