#pragma once

#include "viewmodels/reports/SuppliersScreenModel.h"
#include "views/ItemIdentity.h"
#include "views/RowDelegate.h"

#include <QAbstractListModel>

#include <vector>

namespace tallowmere {

// One card per supplier, in the order given: the name, the number of materials and the stock value.
class SupplierListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { materialCountRole = Qt::UserRole + 1, inventoryValueRole };

    explicit SupplierListModel(QObject* parent = nullptr);

    void setRows(std::vector<SupplierRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<SupplierRow> m_rows;
};

// A supplier's card on the thin material: the name in headline type over two rows, "Materials" and
// "Inventory value", each a secondary label with its value on the trailing side.
class SupplierCardDelegate : public RowDelegate {
    Q_OBJECT
public:
    explicit SupplierCardDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const override;
    void paintRow(QPainter* painter, const Row& row) const override;
};

} // namespace tallowmere
