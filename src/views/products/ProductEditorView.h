#pragma once

#include "core/Calendar.h"
#include "views/EditorSheet.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tallowmere {

class LongTextEdit;

class DecimalField;
class ModelContext;
class Product;

// The sheet in which the owner adds a catalogue product or changes one. It works on copies of the
// fields: nothing reaches the record until Save succeeds, and Cancel leaves it as it was.
class ProductEditorView : public EditorSheet {
    Q_OBJECT
public:
    // `product` is the record to edit, or none to add a new product to `context`.
    ProductEditorView(ModelContext& context, Clock clock, Product* product, QWidget* parent = nullptr);

    // Fills both prices from the costs, labour time and margin through the pricing calculator.
    void applySuggestedPricing();

protected:
    // Checks the name and writes the fields.
    bool submit() override;

private:
    ModelContext& m_context;
    const Clock m_clock;
    Product* m_product;
    QLineEdit* m_name;
    QComboBox* m_category;
    LongTextEdit* m_productDescription;
    QCheckBox* m_isActive;
    DecimalField* m_blankProductCost;
    DecimalField* m_standardMaterialCost;
    DecimalField* m_standardLaborMinutes;
    DecimalField* m_packagingCost;
    DecimalField* m_overheadAllowance;
    DecimalField* m_defaultProfitMarginPercent;
    DecimalField* m_suggestedRetailPrice;
    DecimalField* m_wholesalePrice;
    QLineEdit* m_supplier;
    QLineEdit* m_supplierItemNumber;
    QSpinBox* m_currentQuantity;
    QSpinBox* m_reorderPoint;
};

} // namespace tallowmere
