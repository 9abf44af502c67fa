#pragma once

#include "views/ItemIdentity.h"

#include <QAbstractTableModel>

#include <vector>

namespace tallowmere {

class InventoryMaterial;

// The rows of the material table, one per material in the order given; column titles and cells as
// the screen shows them, numbers right-aligned.
class InventoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { material, category, color, onHand, reserved, available, value, location, stock, columns };

    using QAbstractTableModel::QAbstractTableModel;

    void setMaterials(std::vector<InventoryMaterial*> materials);
    const std::vector<InventoryMaterial*>& materials() const { return m_materials; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<InventoryMaterial*> m_materials;
};

} // namespace tallowmere
