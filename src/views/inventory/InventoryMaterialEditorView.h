#pragma once

#include "views/EditorSheet.h"

class QComboBox;
class QLineEdit;

namespace tallowmere {

class LongTextEdit;

class DecimalField;
class InventoryMaterial;
class ModelContext;

// The sheet in which the owner adds a stock material or changes one. It works on copies of the
// fields; Save checks them, writes the record, saves the store and closes.
class InventoryMaterialEditorView : public EditorSheet {
    Q_OBJECT
public:
    // `material` is the record to edit, or none to add a new material.
    InventoryMaterialEditorView(ModelContext& context, InventoryMaterial* material,
                                QWidget* parent = nullptr);

protected:
    // Checks the fields, writes the record and saves the store.
    bool submit() override;

private:
    ModelContext& m_context;
    InventoryMaterial* m_material;
    QLineEdit* m_name;
    QComboBox* m_category;
    QLineEdit* m_color;
    QLineEdit* m_brand;
    QLineEdit* m_storageLocation;
    QLineEdit* m_supplier;
    QLineEdit* m_supplierItemNumber;
    QComboBox* m_unitOfMeasure;
    DecimalField* m_quantityOnHand;
    DecimalField* m_quantityReserved;
    DecimalField* m_averageUnitCost;
    DecimalField* m_reorderPoint;
    DecimalField* m_reorderQuantity;
    LongTextEdit* m_notes;
};

} // namespace tallowmere
