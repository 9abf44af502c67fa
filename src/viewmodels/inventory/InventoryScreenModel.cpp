#include "viewmodels/inventory/InventoryScreenModel.h"

#include "core/Enumeration.h"
#include "core/TextCompare.h"
#include "models/InventoryMaterial.h"
#include "services/InventoryService.h"
#include "viewmodels/FirstSelected.h"

#include <algorithm>

namespace tallowmere {

namespace {

bool matchesSearch(const InventoryMaterial& material, const QString& searchText) {
    return localizedCaseInsensitiveContains(material.name, searchText) ||
           localizedCaseInsensitiveContains(rawValue(material.category()), searchText) ||
           localizedCaseInsensitiveContains(material.color, searchText) ||
           localizedCaseInsensitiveContains(material.supplier, searchText) ||
           localizedCaseInsensitiveContains(material.storageLocation, searchText);
}

} // namespace

void InventoryScreenModel::setMaterials(std::vector<InventoryMaterial*> materials) {
    m_materials = std::move(materials);
    relist();
}

void InventoryScreenModel::setSearchText(const QString& searchText) {
    m_searchText = searchText;
    relist();
}

void InventoryScreenModel::relist() {
    m_listed = m_materials;
    if (!m_searchText.isEmpty()) {
        std::erase_if(m_listed, [&](const InventoryMaterial* material) {
            return !matchesSearch(*material, m_searchText);
        });
    }
}

InventoryMaterial* InventoryScreenModel::selectedMaterial() const {
    return firstSelected(m_listed, m_materials, m_selectedIDs);
}

std::vector<InventoryMaterial*> InventoryScreenModel::lowStockMaterials() const {
    return InventoryService::lowStockMaterials(m_materials);
}

std::vector<InventoryMaterial*> InventoryScreenModel::watchlist() const {
    std::vector<InventoryMaterial*> low = lowStockMaterials();
    low.resize(std::min(low.size(), watchlistLength));
    return low;
}

InventoryFigures InventoryScreenModel::figures() const {
    InventoryFigures figures;
    figures.materials = m_materials.size();
    figures.lowStock = lowStockMaterials().size();
    for (const InventoryMaterial* material : m_materials) {
        figures.inventoryValue += material->inventoryValue();
        figures.reservedUnits += material->quantityReserved;
    }
    return figures;
}

} // namespace tallowmere
