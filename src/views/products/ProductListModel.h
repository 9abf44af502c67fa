#pragma once

#include "views/RecordListModel.h"
#include "views/RowDelegate.h"

#include <vector>

namespace tallowmere {

class Product;

// The rows of the product list: one per product, in the order given.
class ProductListModel : public RecordListModel<Product> {
    Q_OBJECT
public:
    enum Role {
        categoryRole = Qt::UserRole + 1,
        retailPriceRole,   // "Retail $12.50"
        activityBadgeRole, // "Active" or "Inactive"
        stockBadgeRole,    // "Low Stock" or "6 on hand"
        lowStockRole,
        activeRole,
    };

    using RecordListModel::RecordListModel;

    // Display: the name; the roles give the texts of the row's other lines and badges.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Draws a product row: the name with the activity badge, the category, and the retail price with
// the stock badge.
class ProductRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using RowDelegate::RowDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintRow(QPainter* painter, const Row& row) const override;
};

} // namespace tallowmere
