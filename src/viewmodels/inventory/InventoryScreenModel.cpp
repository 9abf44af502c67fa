/*
 * Derives the Inventory screen's search texts, low-stock watchlist and summary figures from the
 * materials in one searchable list. Choosing which materials are low on stock is left to
 * InventoryService. The figures add up every material, not only the listed ones.
 */
#include "viewmodels/inventory/InventoryScreenModel.h"

#include "core/Enumeration.h"
#include "models/InventoryMaterial.h"
#include "services/InventoryService.h"

#include <algorithm>

namespace tallowmere {

QStringList searchedTexts(const InventoryMaterial& material) {
    // The category is searched by its raw enum value.
    return {material.name, rawValue(material.category()), material.color, material.supplier,
            material.storageLocation};
}

InventoryScreenModel::InventoryScreenModel()
    : m_list([](const InventoryMaterial& material) { return searchedTexts(material); }) {}

std::vector<InventoryMaterial*> InventoryScreenModel::lowStockMaterials() const {
    return InventoryService::lowStockMaterials(materials());
}

std::vector<InventoryMaterial*> InventoryScreenModel::watchlist() const {
    std::vector<InventoryMaterial*> low = lowStockMaterials();
    // This only truncates: with fewer low-stock materials than the watchlist length, all of them
    // are kept.
    low.resize(std::min(low.size(), watchlistLength));
    return low;
}

InventoryFigures InventoryScreenModel::figures() const {
    InventoryFigures figures;
    figures.materials = materials().size();
    figures.lowStock = lowStockMaterials().size();
    // The value and reserved units are summed over the full material list, whatever the search
    // text is.
    for (const InventoryMaterial* material : materials()) {
        figures.inventoryValue += material->inventoryValue();
        figures.reservedUnits += material->quantityReserved;
    }
    return figures;
}

} // namespace tallowmere
