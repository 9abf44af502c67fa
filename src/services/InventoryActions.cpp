/*
 * Checks the inventory editors' input and applies it to materials held in a ModelContext. save()
 * validates the form, then writes it through one lambda shared by the edit and insert paths.
 * adjust() leaves the stock arithmetic to InventoryService inside context.modify and turns its
 * errors into refusal text. remove() deletes the material. save() and adjust() end with
 * context.save(); remove() does not call it.
 */
#include "services/InventoryActions.h"

#include "core/SingleLineText.h"
#include "services/InventoryService.h"
#include "store/ModelContext.h"

namespace tallowmere {

const QString InventoryActions::blankNameMessage = QStringLiteral("Enter a material name.");
const QString InventoryActions::negativeValueMessage =
    QStringLiteral("Quantities, costs, and reorder values cannot be negative.");

SaveOutcome<InventoryMaterial> InventoryActions::save(ModelContext& context, InventoryMaterial* edited,
                                                      const InventoryMaterialForm& form) {
    const QString name = form.name.trimmed();
    if (name.isEmpty()) {
        return {nullptr, blankNameMessage};
    }
    // The five numbers are checked in this order, and the first negative one refuses the save with
    // nothing written; text fields are not checked.
    for (const Decimal* value : {&form.quantityOnHand, &form.quantityReserved, &form.averageUnitCost,
                                 &form.reorderPoint, &form.reorderQuantity}) {
        if (*value < 0) {
            return {nullptr, negativeValueMessage};
        }
    }
    // Reserved is capped at on hand: 5 on hand with 8 reserved stores 5 reserved. The form itself
    // is not changed.
    const Decimal reserved =
        form.quantityOnHand < form.quantityReserved ? form.quantityOnHand : form.quantityReserved;
    // One writer for both paths keeps edit and insert storing the same fields. lastPurchaseDate is
    // not among them, so an edit keeps the material's purchase date.
    auto write = [&](InventoryMaterial& material) {
        material.name = name;
        material.setCategory(form.category);
        material.color = form.color;
        material.brand = form.brand;
        material.supplier = form.supplier;
        material.supplierItemNumber = form.supplierItemNumber;
        material.setUnitOfMeasure(form.unitOfMeasure);
        material.quantityOnHand = form.quantityOnHand;
        material.quantityReserved = reserved;
        material.averageUnitCost = form.averageUnitCost;
        material.reorderPoint = form.reorderPoint;
        material.reorderQuantity = form.reorderQuantity;
        material.storageLocation = form.storageLocation;
        material.notes = form.notes;
    };
    InventoryMaterial* saved = edited;
    if (edited) {
        context.modify(edited, write);
    } else {
        InventoryMaterial material;
        material.id = QUuid::createUuid();
        write(material);
        material.lastPurchaseDate = std::nullopt;
        saved = context.insert(std::move(material));
    }
    context.save();
    return {saved, {}};
}

AdjustmentOutcome InventoryActions::adjust(ModelContext& context, InventoryMaterial& material,
                                           InventoryAdjustmentMode mode, const Decimal& quantity,
                                           const Decimal& replacementUnitCost, const Clock& clock) {
    // Checked here first, so a refused quantity never opens a modify.
    if (!(quantity > 0)) {
        return {{}, InventoryServiceError::quantityMustBePositive().message()};
    }
    // Every InventoryService operation throws before changing a field, so a caught error leaves
    // the material as it was.
    try {
        context.modify(&material, [&](InventoryMaterial& changed) {
            switch (mode) {
            case InventoryAdjustmentMode::restock:
                InventoryService::restock(quantity, replacementUnitCost, clock(), changed);
                break;
            case InventoryAdjustmentMode::reserve:
                InventoryService::reserve(quantity, changed);
                break;
            case InventoryAdjustmentMode::deduct:
                InventoryService::deduct(quantity, changed);
                break;
            case InventoryAdjustmentMode::releaseReservation:
                InventoryService::releaseReservation(quantity, changed);
                break;
            }
        });
    } catch (const InventoryServiceError& error) {
        return {{}, error.message()};
    }
    context.save();
    // rawValue gives the mode's listed text, such as "Deduct Used".
    return {rawValue(mode) + QStringLiteral(" applied to ") + titleInMessage(material.name) + u'.', {}};
}

QString InventoryActions::remove(ModelContext& context, InventoryMaterial& material) {
    // The name is read before removal, since the material is not used after context.remove.
    const QString message = QStringLiteral("Deleted ") + titleInMessage(material.name) + u'.';
    context.remove(&material);
    return message;
}

} // namespace tallowmere
