/*
 * Builds a sheet for one inventory adjustment mode and applies it through
 * InventoryActions::adjust. The constructor shows the material's current figures and a quantity
 * field, plus a unit cost field for restock only. submit reads the fields and, on failure, refuses
 * with the action's reason. On success it passes the action's message to onComplete.
 */
#include "views/inventory/InventoryAdjustmentView.h"

#include "core/MoneyText.h"
#include "models/InventoryMaterial.h"
#include "views/DecimalField.h"
#include "views/shared/Labels.h"

#include <QFormLayout>
#include <QGroupBox>

namespace tallowmere {

InventoryAdjustmentView::InventoryAdjustmentView(ModelContext& context, Clock clock,
                                                 InventoryMaterial* material, InventoryAdjustmentMode mode,
                                                 std::function<void(const QString&)> onComplete,
                                                 QWidget* parent)
    : EditorSheet(rawValue(mode), QSize(460, 360), parent, QDialogButtonBox::Apply), m_context(context),
      m_clock(std::move(clock)), m_material(material), m_mode(mode), m_onComplete(std::move(onComplete)) {

    auto* section = new QGroupBox(rawValue(mode));
    auto* form = new QFormLayout(section);
    form->addRow(new InfoRow(tr("Material"), material->name));
    // The On hand, Reserved and Available rows are text captured once here, and they do not follow
    // later changes to the material.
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
    // Modes other than restock have no cost field, so they pass a default Decimal as the cost.
    const Decimal cost = m_replacementUnitCost ? m_replacementUnitCost->value() : Decimal();
    const AdjustmentOutcome outcome =
        InventoryActions::adjust(m_context, *m_material, m_mode, m_quantity->value(), cost, m_clock);
    // On refusal the reason is shown through refuse and false is returned; onComplete is not
    // called.
    if (!outcome.succeeded()) {
        refuse(outcome.refusal);
        return false;
    }
    // Only a successful adjustment reaches the screen's callback, which receives the action's
    // one-line message.
    m_onComplete(outcome.message);
    return true;
}

} // namespace tallowmere
