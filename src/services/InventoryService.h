#pragma once

#include "core/Decimal.h"
#include "core/UserFacingError.h"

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

// Reserving and deducting stock of a material. Both change the material's fields in place, so a
// caller runs them inside ModelContext::modify; when they throw, nothing was changed.
struct InventoryService {
    static void reserve(const Decimal& quantity, InventoryMaterial& from);
    static void deduct(const Decimal& quantity, InventoryMaterial& from);
};

} // namespace tallowmere
