#pragma once

#include "core/Decimal.h"
#include "core/UserFacingError.h"

#include <QDateTime>

#include <vector>

namespace tallowmere {

class InventoryMaterial;

// A stock rule that was broken; the material was left unchanged.
class InventoryServiceError : public UserFacingError {
public:
    enum class Kind { insufficientAvailable, insufficientOnHand, quantityMustBePositive };

    static InventoryServiceError insufficientAvailable(const Decimal& required, const Decimal& available);
    static InventoryServiceError insufficientOnHand(const Decimal& required, const Decimal& onHand);
    static InventoryServiceError quantityMustBePositive();

    Kind kind() const { return m_kind; }
    const Decimal& required() const { return m_required; }
    // The quantity that was available or on hand.
    const Decimal& present() const { return m_present; }

    friend bool operator==(const InventoryServiceError& a, const InventoryServiceError& b) {
        return a.m_kind == b.m_kind && a.m_required == b.m_required && a.m_present == b.m_present;
    }

private:
    InventoryServiceError(Kind kind, const QString& message, Decimal required, Decimal present);

    Kind m_kind;
    Decimal m_required;
    Decimal m_present;
};

// Restocking, reserving, deducting and releasing stock of a material. Each changes the material's
// fields in place, so a caller runs it inside ModelContext::modify; when one throws, nothing was
// changed.
struct InventoryService {
    // Adds the quantity on hand and notes the purchase at `now`; a replacement unit cost that is not
    // negative becomes the average unit cost.
    static void restock(const Decimal& quantity, const Decimal& replacementUnitCost, const QDateTime& now,
                        InventoryMaterial& material);
    static void reserve(const Decimal& quantity, InventoryMaterial& from);
    static void deduct(const Decimal& quantity, InventoryMaterial& from);
    // Releases up to the quantity from the reservation; the reservation never drops below zero.
    static void releaseReservation(const Decimal& quantity, InventoryMaterial& from);

    // The materials at or below their reorder point, by name (locale-aware, ties in the given order).
    static std::vector<InventoryMaterial*>
    lowStockMaterials(const std::vector<InventoryMaterial*>& materials);
};

} // namespace tallowmere
