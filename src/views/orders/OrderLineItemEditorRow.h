#pragma once

#include <QUuid>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tallowmere {

class LongTextEdit;

class DecimalField;
class ElidedLabel;
class InfoRow;
class OrderEditorModel;
class Product;
struct OrderLineItemDraft;

// Edits one drafted line of the order editor in place: the product (or a custom product and its
// name), the quantity, personalization, materials and unit prices, with the line's total and cost.
class OrderLineItemEditorRow : public QWidget {
    Q_OBJECT
public:
    // `draftID` names the draft among the editor's lines; `products` are the editor's products, of
    // which the picker offers the active ones.
    OrderLineItemEditorRow(OrderEditorModel& editor, const QUuid& draftID, std::vector<Product*> products,
                           QWidget* parent = nullptr);

signals:
    // The draft changed; the totals need a new look.
    void changed();

private:
    OrderLineItemDraft& draft() const;
    void pickProduct(int pickerIndex);
    void showDraft();
    void showFigures();

    OrderEditorModel& m_editor;
    QUuid m_draftID;
    std::vector<Product*> m_products;
    std::vector<Product*> m_offered; // the picker's entries after "Custom Product"
    QComboBox* m_product;
    QLineEdit* m_nameField;
    ElidedLabel* m_nameLabel;
    QLabel* m_quantityLabel;
    QSpinBox* m_quantity;
    LongTextEdit* m_personalization;
    QLineEdit* m_materials;
    DecimalField* m_unitRetail;
    DecimalField* m_unitCost;
    InfoRow* m_lineTotal;
    InfoRow* m_lineCost;
};

} // namespace tallowmere
