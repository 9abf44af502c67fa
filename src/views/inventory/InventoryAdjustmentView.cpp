#include "views/inventory/InventoryAdjustmentView.h"

#include "core/MoneyText.h"
#include "models/InventoryMaterial.h"
#include "services/InventoryService.h"
#include "store/ModelContext.h"
#include "views/DecimalField.h"
#include "views/SharedViews.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>

namespace tallowmere {

InventoryAdjustmentView::InventoryAdjustmentView(ModelContext& context, InventoryMaterial* material,
                                                 InventoryAdjustmentMode mode,
                                                 std::function<void(const QString&)> onComplete,
                                                 QWidget* parent)
    : EditorSheet(rawValue(mode), QSize(460, 360), parent, QDialogButtonBox::Apply), m_context(context),
      m_material(material), m_mode(mode), m_onComplete(std::move(onComplete)) {

    auto* section = new QGroupBox(rawValue(mode));
    auto* form = new QFormLayout(section);
    form->addRow(new InfoRow(tr("Material"), material->name));
    form->addRow(new InfoRow(tr("On hand"), numberText(material->quantityOnHand)));
    form->addRow(new InfoRow(tr("Reserved"), numberText(material->quantityReserved)));
    form->addRow(new InfoRow(tr("Available"), numberText(material->quantityAvailable())));
    m_quantity = new DecimalField(DecimalField::Style::number);
    m_quantity->setObjectName(QStringLiteral("quantity"));
    m_quantity->setValue(1);
    form->addRow(tr("Quantity"), m_quantity);
    if (mode == InventoryAdjustmentMode::restock) {
        // Starts at the present cost, so a restock left untouched keeps it.
        m_replacementUnitCost = new DecimalField(DecimalField::Style::money);
        m_replacementUnitCost->setObjectName(QStringLiteral("replacementUnitCost"));
        m_replacementUnitCost->setValue(material->averageUnitCost);
        form->addRow(tr("New average unit cost"), m_replacementUnitCost);
    }

    addSection(section);
}

bool InventoryAdjustmentView::submit() {
    const Decimal quantity = m_quantity->value();
    if (!(quantity > 0)) {
        refuse(InventoryServiceError::quantityMustBePositive().message());
        return false;
    }

    try {
        switch (m_mode) {
        case InventoryAdjustmentMode::restock: {
            const Decimal cost = m_replacementUnitCost->value();
            const QDateTime now = QDateTime::currentDateTimeUtc();
            m_context.modify(m_material, [&](InventoryMaterial& material) {
                InventoryService::restock(quantity, cost, now, material);
            });
            break;
        }
        case InventoryAdjustmentMode::reserve:
            m_context.modify(m_material, [&](InventoryMaterial& material) {
                InventoryService::reserve(quantity, material);
            });
            break;
        case InventoryAdjustmentMode::deduct:
            m_context.modify(m_material, [&](InventoryMaterial& material) {
                InventoryService::deduct(quantity, material);
            });
            break;
        case InventoryAdjustmentMode::releaseReservation:
            m_context.modify(m_material, [&](InventoryMaterial& material) {
                InventoryService::releaseReservation(quantity, material);
            });
            break;
        }
    } catch (const InventoryServiceError& error) {
        refuse(error.message());
        return false;
    }

    // A failed save keeps the change in memory; the store tells the owner and retries.
    m_context.save();
    m_onComplete(rawValue(m_mode) + tr(" applied to ") + m_material->name + QStringLiteral("."));
    return true;
}

} // namespace tallowmere
