#pragma once

#include "core/Decimal.h"
#include "viewmodels/SearchableList.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <vector>

namespace tallowmere {

class InventoryMaterial;

// What the search looks in: a material's name, category, colour, supplier and storage location.
QStringList searchedTexts(const InventoryMaterial& material);

// The four figures over the material table.
struct InventoryFigures {
    std::size_t materials = 0;
    std::size_t lowStock = 0;
    Decimal inventoryValue;
    Decimal reservedUnits;
};

// What the Inventory screen lists, its figures and watchlist, and which material its actions act
// on, from the store's materials, the search text and the owner's selection (one searchable list).
class InventoryScreenModel {
public:
    // Rows of the watchlist; further low-stock materials count in the figure only.
    static constexpr std::size_t watchlistLength = 6;

    InventoryScreenModel();

    void setMaterials(std::vector<InventoryMaterial*> materials) { m_list.setRecords(std::move(materials)); }
    void setSearchText(const QString& searchText) { m_list.setSearchText(searchText); }

    // The owner's selection; selected materials that the search hides stay selected.
    const QSet<QUuid>& selectedIDs() const { return m_list.selectedIDs(); }
    void select(const QUuid& id) { m_list.select(id); }
    void deselect(const QUuid& id) { m_list.deselect(id); }

    const std::vector<InventoryMaterial*>& materials() const { return m_list.records(); }
    // The materials whose searched texts contain the search text, in the order given.
    const std::vector<InventoryMaterial*>& listed() const { return m_list.listed(); }
    // The one material the actions act on: the first selected row in list order, else the first
    // selected material that the search hides; none without a selection.
    InventoryMaterial* selectedMaterial() const { return m_list.firstSelected(); }
    // Every material at or below its reorder point, by name.
    std::vector<InventoryMaterial*> lowStockMaterials() const;
    // The first low-stock materials, as many as the watchlist shows.
    std::vector<InventoryMaterial*> watchlist() const;
    InventoryFigures figures() const;

private:
    SearchableList<InventoryMaterial> m_list;
};

} // namespace tallowmere
