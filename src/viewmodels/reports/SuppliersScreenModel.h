#pragma once

#include "core/Decimal.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tallowmere {

class InventoryMaterial;

// The materials bought from one supplier and the value of their stock on hand.
struct SupplierRow {
    QString name; // the supplier text as stored, or "Unassigned Supplier"
    std::int64_t count = 0;
    Decimal value; // quantity on hand times average unit cost, summed unrounded

    friend bool operator==(const SupplierRow&, const SupplierRow&) = default;
};

// The suppliers screen without its widgets: every material grouped under its supplier's name.
class SuppliersScreenModel {
public:
    // Every stored material, sorted by supplier.
    void setInventory(const std::vector<InventoryMaterial*>& inventory);

    // One row per supplier text, exactly as stored (case and surrounding spaces make separate rows);
    // a blank text counts as "Unassigned Supplier". Sorted by name in the locale's case-insensitive
    // order; rows whose names compare equal keep the order in which their first material came.
    const std::vector<SupplierRow>& supplierRows() const { return m_rows; }
    // "4 suppliers"; the word stays the same for every count.
    QString badgeText() const;

private:
    std::vector<SupplierRow> m_rows;
};

} // namespace tallowmere
