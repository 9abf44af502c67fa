/*
 * Builds stock material records and describes them to the record layer: the constructor fills
 * every stored member, the category and unit getters turn the stored enum values back into cases
 * with a fallback, and declaration() lists the persisted members once for the whole program.
 */
#include "models/InventoryMaterial.h"

namespace tallowmere {

// The id goes to the Record base rather than to a member, and the category and unit are turned
// into their stored form on entry; members are initialised in their declaration order, which this
// list follows.
InventoryMaterial::InventoryMaterial(QUuid id, QString name, InventoryCategory category, QString color,
                                     QString brand, QString supplier, QString supplierItemNumber,
                                     UnitOfMeasure unitOfMeasure, Decimal quantityOnHand,
                                     Decimal quantityReserved, Decimal averageUnitCost, Decimal reorderPoint,
                                     Decimal reorderQuantity, QString storageLocation,
                                     std::optional<QDateTime> lastPurchaseDate, QString notes)
    : Record(id), name(std::move(name)), categoryRawValue(category), color(std::move(color)),
      brand(std::move(brand)), supplier(std::move(supplier)),
      supplierItemNumber(std::move(supplierItemNumber)), unitOfMeasureRawValue(unitOfMeasure),
      quantityOnHand(quantityOnHand), quantityReserved(quantityReserved), averageUnitCost(averageUnitCost),
      reorderPoint(reorderPoint), reorderQuantity(reorderQuantity),
      storageLocation(std::move(storageLocation)), lastPurchaseDate(std::move(lastPurchaseDate)),
      notes(std::move(notes)) {}

// A stored value that gives no category case reads as Other.
InventoryCategory InventoryMaterial::category() const {
    return categoryRawValue.valueOr(InventoryCategory::other);
}

void InventoryMaterial::setCategory(InventoryCategory category) {
    categoryRawValue = category;
}

// The same fallback pattern for the unit: a stored value that gives no unit case reads as Each.
UnitOfMeasure InventoryMaterial::unitOfMeasure() const {
    return unitOfMeasureRawValue.valueOr(UnitOfMeasure::each);
}

void InventoryMaterial::setUnitOfMeasure(UnitOfMeasure unit) {
    unitOfMeasureRawValue = unit;
}

const RecordDeclaration<InventoryMaterial>& InventoryMaterial::declaration() {
    using M = InventoryMaterial;
    // Built on the first call only (a function-local static, initialised once even when first
    // calls race) and shared by every later caller; the id is not listed because it lives in the
    // Record base, and the quoted strings are the names the fifteen stored members are registered
    // under.
    static const auto declaration = RecordDeclaration<M>("InventoryMaterial")
                                        .field("name", &M::name)
                                        .field("categoryRawValue", &M::categoryRawValue)
                                        .field("color", &M::color)
                                        .field("brand", &M::brand)
                                        .field("supplier", &M::supplier)
                                        .field("supplierItemNumber", &M::supplierItemNumber)
                                        .field("unitOfMeasureRawValue", &M::unitOfMeasureRawValue)
                                        .field("quantityOnHand", &M::quantityOnHand)
                                        .field("quantityReserved", &M::quantityReserved)
                                        .field("averageUnitCost", &M::averageUnitCost)
                                        .field("reorderPoint", &M::reorderPoint)
                                        .field("reorderQuantity", &M::reorderQuantity)
                                        .field("storageLocation", &M::storageLocation)
                                        .field("lastPurchaseDate", &M::lastPurchaseDate)
                                        .field("notes", &M::notes);
    return declaration;
}

} // namespace tallowmere
