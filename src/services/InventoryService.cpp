/*
 * Applies the four stock changes to one InventoryMaterial and defines the errors they raise. Each
 * change first requires a quantity above zero, then checks its own limit where it has one, and
 * only then changes fields. A thrown InventoryServiceError therefore leaves the material
 * untouched. lowStockMaterials() filters by each material's own isLowStock() and sorts the result
 * by name.
 */
#include "services/InventoryService.h"

#include "core/MoneyText.h"
#include "core/TextCompare.h"
#include "models/InventoryMaterial.h"

namespace tallowmere {

InventoryServiceError::InventoryServiceError(Kind kind, const QString& message, Decimal required,
                                             Decimal present)
    : UserFacingError(message), m_kind(kind), m_required(required), m_present(present) {}

InventoryServiceError InventoryServiceError::insufficientAvailable(const Decimal& required,
                                                                   const Decimal& available) {
    // %1 receives the available amount and %2 the required one, the reverse of the parameter
    // order.
    return InventoryServiceError(Kind::insufficientAvailable,
                                 QStringLiteral("Only %1 is available, but %2 is needed.")
                                     .arg(plainNumberText(available), plainNumberText(required)),
                                 required, available);
}

InventoryServiceError InventoryServiceError::insufficientOnHand(const Decimal& required,
                                                                const Decimal& onHand) {
    return InventoryServiceError(Kind::insufficientOnHand,
                                 QStringLiteral("Only %1 is on hand, but %2 is needed.")
                                     .arg(plainNumberText(onHand), plainNumberText(required)),
                                 required, onHand);
}

InventoryServiceError InventoryServiceError::quantityMustBePositive() {
    return InventoryServiceError(Kind::quantityMustBePositive,
                                 QStringLiteral("Enter a quantity greater than zero."), Decimal(), Decimal());
}

void InventoryService::restock(const Decimal& quantity, const Decimal& replacementUnitCost,
                               const QDateTime& now, InventoryMaterial& material) {
    if (!(quantity > Decimal(0))) {
        throw InventoryServiceError::quantityMustBePositive();
    }
    material.quantityOnHand += quantity;
    material.lastPurchaseDate = now;
    // A negative replacement cost leaves the average alone. Zero or more replaces it outright
    // rather than being blended with the old value.
    if (!(replacementUnitCost < Decimal(0))) {
        material.averageUnitCost = replacementUnitCost;
    }
}

void InventoryService::reserve(const Decimal& quantity, InventoryMaterial& from) {
    if (!(quantity > Decimal(0))) {
        throw InventoryServiceError::quantityMustBePositive();
    }
    const Decimal available = from.quantityAvailable();
    // Reserving exactly the available amount is allowed; anything more throws.
    if (available < quantity) {
        throw InventoryServiceError::insufficientAvailable(quantity, available);
    }
    from.quantityReserved += quantity;
}

void InventoryService::deduct(const Decimal& quantity, InventoryMaterial& from) {
    if (!(quantity > Decimal(0))) {
        throw InventoryServiceError::quantityMustBePositive();
    }
    // The limit is on hand, not available, so reserved stock can be used. The deducted amount
    // comes off the reservation first. With 10 on hand and 4 reserved, deducting 3 leaves 7 and 1,
    // and deducting 6 leaves 4 and 0, the reservation floored at zero.
    if (from.quantityOnHand < quantity) {
        throw InventoryServiceError::insufficientOnHand(quantity, from.quantityOnHand);
    }
    from.quantityOnHand -= quantity;
    const Decimal reserved = from.quantityReserved - quantity;
    from.quantityReserved = reserved > Decimal(0) ? reserved : Decimal(0);
}

void InventoryService::releaseReservation(const Decimal& quantity, InventoryMaterial& from) {
    if (!(quantity > Decimal(0))) {
        throw InventoryServiceError::quantityMustBePositive();
    }
    // Releasing more than is reserved is not an error: with 2 reserved, releasing 5 leaves 0.
    const Decimal remaining = from.quantityReserved - quantity;
    from.quantityReserved = remaining > Decimal(0) ? remaining : Decimal(0);
}

std::vector<InventoryMaterial*>
InventoryService::lowStockMaterials(const std::vector<InventoryMaterial*>& materials) {
    std::vector<InventoryMaterial*> low;
    // Every pointer is dereferenced, so the list must hold no null entries.
    for (InventoryMaterial* material : materials) {
        if (material->isLowStock()) {
            low.push_back(material);
        }
    }
    // A stable sort keeps materials whose names compare equal, ignoring case, in their input
    // order.
    std::ranges::stable_sort(low, [](const InventoryMaterial* a, const InventoryMaterial* b) {
        return localizedCaseInsensitiveCompare(a->name, b->name) < 0;
    });
    return low;
}

} // namespace tallowmere
