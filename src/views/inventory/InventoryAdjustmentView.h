#pragma once

#include "core/Enumeration.h"

#include "views/EditorSheet.h"

#include <functional>

namespace tallowmere {

class DecimalField;
class InventoryMaterial;
class ModelContext;

// The four ways a stock adjustment changes a material; the raw value is also the text shown.
enum class InventoryAdjustmentMode { restock, reserve, deduct, releaseReservation };

template <>
inline constexpr EnumCase<InventoryAdjustmentMode> enumCases<InventoryAdjustmentMode>[] = {
    {InventoryAdjustmentMode::restock, "Restock"},
    {InventoryAdjustmentMode::reserve, "Reserve"},
    {InventoryAdjustmentMode::deduct, "Deduct Used"},
    {InventoryAdjustmentMode::releaseReservation, "Release Reserve"},
};

// The sheet that restocks, reserves, deducts or releases a quantity of one material, saves the
// store and hands a one-line completion message to the screen that opened it.
class InventoryAdjustmentView : public EditorSheet {
    Q_OBJECT
public:
    InventoryAdjustmentView(ModelContext& context, InventoryMaterial* material, InventoryAdjustmentMode mode,
                            std::function<void(const QString&)> onComplete, QWidget* parent = nullptr);

protected:
    // Checks the quantity and performs the adjustment.
    bool submit() override;

private:
    ModelContext& m_context;
    InventoryMaterial* m_material;
    InventoryAdjustmentMode m_mode;
    std::function<void(const QString&)> m_onComplete;
    DecimalField* m_quantity;
    DecimalField* m_replacementUnitCost = nullptr;
};

} // namespace tallowmere
