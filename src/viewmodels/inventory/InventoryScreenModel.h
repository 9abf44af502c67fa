#pragma once

#include "core/Decimal.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <vector>

namespace tallowmere {

class InventoryMaterial;

// The four figures over the material table.
struct InventoryFigures {
    std::size_t materials = 0;
    std::size_t lowStock = 0;
    Decimal inventoryValue;
    Decimal reservedUnits;
};

// What the Inventory screen lists, its figures and watchlist, and which material its actions act
// on, from the store's materials, the search text and the owner's selection.
class InventoryScreenModel {
public:
    // Rows of the watchlist; further low-stock materials count in the figure only.
    static constexpr std::size_t watchlistLength = 6;

    void setMaterials(std::vector<InventoryMaterial*> materials);
    void setSearchText(const QString& searchText);

    // The owner's selection; selected materials that the search hides stay selected.
    const QSet<QUuid>& selectedIDs() const { return m_selectedIDs; }
    void select(const QUuid& id) { m_selectedIDs.insert(id); }
    void deselect(const QUuid& id) { m_selectedIDs.remove(id); }

    const std::vector<InventoryMaterial*>& materials() const { return m_materials; }
    // The materials whose name, category, colour, supplier or location contains the search text.
    const std::vector<InventoryMaterial*>& listed() const { return m_listed; }
    // The one material the actions act on: the first selected row in list order, else the first
    // selected material that the search hides; none without a selection.
    InventoryMaterial* selectedMaterial() const;
    // Every material at or below its reorder point, by name.
    std::vector<InventoryMaterial*> lowStockMaterials() const;
    // The first low-stock materials, as many as the watchlist shows.
    std::vector<InventoryMaterial*> watchlist() const;
    InventoryFigures figures() const;

private:
    void relist();

    std::vector<InventoryMaterial*> m_materials;
    QString m_searchText;
    std::vector<InventoryMaterial*> m_listed;
    QSet<QUuid> m_selectedIDs;
};

} // namespace tallowmere
