#pragma once

#include "core/Calendar.h"
#include "services/InventoryActions.h"
#include "views/EditorSheet.h"

#include <functional>

namespace tallowmere {

class DecimalField;
class InventoryMaterial;
class ModelContext;

// The sheet that restocks, reserves, deducts or releases a quantity of one material through
// InventoryActions and hands the one-line completion message to the screen that opened it.
class InventoryAdjustmentView : public EditorSheet {
    Q_OBJECT
public:
    InventoryAdjustmentView(ModelContext& context, Clock clock, InventoryMaterial* material,
                            InventoryAdjustmentMode mode, std::function<void(const QString&)> onComplete,
                            QWidget* parent = nullptr);

protected:
    // Checks the quantity and performs the adjustment.
    bool submit() override;

private:
    ModelContext& m_context;
    const Clock m_clock;
    InventoryMaterial* m_material;
    InventoryAdjustmentMode m_mode;
    std::function<void(const QString&)> m_onComplete;
    DecimalField* m_quantity;
    DecimalField* m_replacementUnitCost = nullptr;
};

} // namespace tallowmere
