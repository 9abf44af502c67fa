/*
 * Builds the add-or-edit sheet for one inventory material and saves it through
 * InventoryActions::save. The constructor fills every field from the material, or from a
 * default-constructed InventoryMaterial when adding, and lays the fields out in four titled
 * sections. submit gathers the field values into an InventoryMaterialForm and hands it to the save
 * action, together with the material pointer, which is null for a new material.
 */
#include "views/inventory/InventoryMaterialEditorView.h"

#include "core/Enumeration.h"
#include "models/InventoryMaterial.h"
#include "services/InventoryActions.h"
#include "views/DecimalField.h"
#include "views/EditorFields.h"
#include "views/cards/LongTextEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace tallowmere {

InventoryMaterialEditorView::InventoryMaterialEditorView(ModelContext& context, InventoryMaterial* material,
                                                         QWidget* parent)
    : EditorSheet(material ? tr("Edit Material") : tr("Add Material"), QSize(600, 640), parent),
      m_context(context), m_material(material) {

    // A default-constructed material supplies the starting text and numbers when adding, so each
    // field below reads from one source either way.
    const InventoryMaterial blank;
    const InventoryMaterial& source = material ? *material : blank;

    m_name = new QLineEdit(source.name);
    // For a new material the pickers start at other and each, whatever the blank record would
    // hold.
    m_category = casePicker(material ? material->category() : InventoryCategory::other);
    m_color = new QLineEdit(source.color);
    m_brand = new QLineEdit(source.brand);
    m_storageLocation = new QLineEdit(source.storageLocation);
    m_supplier = new QLineEdit(source.supplier);
    m_supplierItemNumber = new QLineEdit(source.supplierItemNumber);
    m_unitOfMeasure = casePicker(material ? material->unitOfMeasure() : UnitOfMeasure::each);
    m_quantityOnHand = decimalField(DecimalField::Style::number, source.quantityOnHand);
    m_quantityReserved = decimalField(DecimalField::Style::number, source.quantityReserved);
    m_averageUnitCost = decimalField(DecimalField::Style::money, source.averageUnitCost);
    m_reorderPoint = decimalField(DecimalField::Style::number, source.reorderPoint);
    m_reorderQuantity = decimalField(DecimalField::Style::number, source.reorderQuantity);
    m_notes = growingTextField(source.notes);

    // formSection builds each titled group and points form at that group's layout, so the rows
    // added after each call land in that group.
    QFormLayout* form = nullptr;
    auto* materialSection = formSection(tr("Material"), form);
    form->addRow(tr("Name"), m_name);
    form->addRow(tr("Category"), m_category);
    form->addRow(tr("Color"), m_color);
    form->addRow(tr("Brand"), m_brand);
    form->addRow(tr("Storage location"), m_storageLocation);

    auto* supplierSection = formSection(tr("Supplier"), form);
    form->addRow(tr("Supplier"), m_supplier);
    form->addRow(tr("Supplier item number"), m_supplierItemNumber);

    auto* stockSection = formSection(tr("Stock"), form);
    form->addRow(tr("Unit"), m_unitOfMeasure);
    form->addRow(tr("Quantity on hand"), m_quantityOnHand);
    form->addRow(tr("Quantity reserved"), m_quantityReserved);
    form->addRow(tr("Average unit cost"), m_averageUnitCost);
    form->addRow(tr("Reorder point"), m_reorderPoint);
    form->addRow(tr("Reorder quantity"), m_reorderQuantity);

    auto* notesSection = formSection(tr("Notes"), form);
    form->addRow(tr("Notes"), m_notes);

    // The sections appear in the sheet in the order they are added here.
    addSection(materialSection);
    addSection(supplierSection);
    addSection(stockSection);
    addSection(notesSection);
}

bool InventoryMaterialEditorView::submit() {
    // The braced list fills InventoryMaterialForm in its member order, not the on-screen order.
    // Storage location comes after reorder quantity here, so any change to the form struct's
    // member order must be matched in this list.
    const InventoryMaterialForm form{m_name->text(),
                                     chosenCase<InventoryCategory>(m_category),
                                     m_color->text(),
                                     m_brand->text(),
                                     m_supplier->text(),
                                     m_supplierItemNumber->text(),
                                     chosenCase<UnitOfMeasure>(m_unitOfMeasure),
                                     m_quantityOnHand->value(),
                                     m_quantityReserved->value(),
                                     m_averageUnitCost->value(),
                                     m_reorderPoint->value(),
                                     m_reorderQuantity->value(),
                                     m_storageLocation->text(),
                                     m_notes->text()};
    // A failed save keeps the change in memory; the store tells the owner and retries.
    const SaveOutcome<InventoryMaterial> outcome = InventoryActions::save(m_context, m_material, form);
    // A refused save shows the reason and returns false; a successful one returns true.
    if (!outcome.succeeded()) {
        refuse(outcome.refusal);
    }
    return outcome.succeeded();
}

} // namespace tallowmere
