#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"
#include "core/Enumeration.h"
#include "models/InventoryMaterial.h"
#include "services/SaveOutcome.h"

#include <QString>

namespace tallowmere {

class ModelContext;

// What the material editor edits.
struct InventoryMaterialForm {
    QString name;
    InventoryCategory category = InventoryCategory::other;
    QString color;
    QString brand;
    QString supplier;
    QString supplierItemNumber;
    UnitOfMeasure unitOfMeasure = UnitOfMeasure::each;
    Decimal quantityOnHand;
    Decimal quantityReserved;
    Decimal averageUnitCost;
    Decimal reorderPoint;
    Decimal reorderQuantity;
    QString storageLocation;
    QString notes;
};

// The four ways a stock adjustment changes a material; the raw value is also the text shown.
enum class InventoryAdjustmentMode { restock, reserve, deduct, releaseReservation };

template <>
inline constexpr EnumCase<InventoryAdjustmentMode> enumCases<InventoryAdjustmentMode>[] = {
    {InventoryAdjustmentMode::restock, "Restock"},
    {InventoryAdjustmentMode::reserve, "Reserve"},
    {InventoryAdjustmentMode::deduct, "Deduct Used"},
    {InventoryAdjustmentMode::releaseReservation, "Release Reserve"},
};

// How an adjustment ended: the completion line, or why nothing changed.
struct AdjustmentOutcome {
    QString message;
    QString refusal;
    bool succeeded() const { return refusal.isEmpty(); }
};

// Every change the screens make to inventory materials. Each saves; a failed save keeps the change
// for the next save and the store tells the owner.
struct InventoryActions {
    static const QString blankNameMessage;
    static const QString negativeValueMessage;

    // The editor's save: refused when the name is blank once trimmed or a quantity, cost or reorder
    // value is negative; else the form, its name trimmed, written into `edited`, or into a new material
    // never purchased when `edited` is none. More than is on hand is never stored as reserved.
    static SaveOutcome<InventoryMaterial> save(ModelContext& context, InventoryMaterial* edited,
                                               const InventoryMaterialForm& form);

    // Restocks (purchased now; a replacement unit cost that is not negative becomes the average unit
    // cost), reserves, deducts or releases the quantity through InventoryService. Refused, with nothing
    // changed, when the quantity is not above zero or a stock rule is broken; else "<mode> applied to
    // <name>.".
    static AdjustmentOutcome adjust(ModelContext& context, InventoryMaterial& material,
                                    InventoryAdjustmentMode mode, const Decimal& quantity,
                                    const Decimal& replacementUnitCost, const Clock& clock);

    // Removes the material. Returns "Deleted <name>.".
    static QString remove(ModelContext& context, InventoryMaterial& material);
};

} // namespace tallowmere
