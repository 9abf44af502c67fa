/*
 * Edits one drafted order line in place. Every handler finds the draft by id in the editor's state
 * through draft() and writes into it, and emits changed when a value that feeds the figures moves.
 * showDraft pushes the whole draft into the widgets, once on construction and again after each
 * product pick. showFigures refreshes the quantity label and the line's total and cost. Picker
 * entry 0 is the custom product, and entry i stands for m_offered[i − 1].
 */
#include "views/orders/OrderLineItemEditorRow.h"

#include "core/MoneyText.h"
#include "models/Product.h"
#include "viewmodels/orders/OrderEditorModel.h"
#include "views/DecimalField.h"
#include "views/EditorFields.h"
#include "views/cards/LongTextEdit.h"
#include "views/shared/Labels.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

OrderLineItemEditorRow::OrderLineItemEditorRow(OrderEditorModel& editor, const QUuid& draftID,
                                               std::vector<Product*> products, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_draftID(draftID), m_products(std::move(products)) {
    m_product = new BoundedPicker;
    m_product->setAccessibleName(tr("Product"));
    m_product->addItem(tr("Custom Product"));
    // Only active products are offered. m_products keeps them all for pickProduct.
    for (Product* product : m_products) {
        if (product->isActive) {
            m_offered.push_back(product);
            m_product->addItem(shownText(product->name));
        }
    }

    m_nameField = new QLineEdit;
    m_nameField->setPlaceholderText(tr("Product name"));
    m_nameField->setAccessibleName(tr("Product name"));
    m_nameLabel = new ElidedLabel(QString(), TextStyle::body);
    applySecondaryStyle(m_nameLabel);

    m_quantity = new QSpinBox;
    // The spin box's range comes from the draft's own limits, narrowed to int.
    m_quantity->setRange(int(OrderLineItemDraft::minimumQuantity), int(OrderLineItemDraft::maximumQuantity));
    m_quantity->setAccessibleName(tr("Quantity"));
    m_quantityLabel = plainLabel(QString(), TextStyle::body);

    m_personalization = growingTextField(QString(), 1, 3);
    m_personalization->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_personalization->setPlaceholderText(tr("Personalization"));
    m_personalization->setAccessibleName(tr("Personalization"));
    m_materials = new QLineEdit;
    m_materials->setPlaceholderText(tr("Materials"));
    m_materials->setAccessibleName(tr("Materials"));
    m_unitRetail = new DecimalField(DecimalField::Style::money);
    m_unitRetail->setAccessibleName(tr("Unit retail"));
    m_unitCost = new DecimalField(DecimalField::Style::money);
    m_unitCost->setAccessibleName(tr("Unit cost"));
    m_lineTotal = new InfoRow(tr("Line total"), QString());
    m_lineCost = new InfoRow(tr("Line cost"), QString());

    auto* form = new QFormLayout;
    form->addRow(tr("Product"), m_product);
    form->addRow(m_nameField);
    form->addRow(m_nameLabel);
    form->addRow(m_quantityLabel, m_quantity);
    form->addRow(tr("Personalization"), m_personalization);
    form->addRow(tr("Materials"), m_materials);
    auto* prices = new QHBoxLayout;
    prices->addWidget(new QLabel(tr("Unit retail")));
    prices->addWidget(m_unitRetail);
    prices->addSpacing(12);
    prices->addWidget(new QLabel(tr("Unit cost")));
    prices->addWidget(m_unitCost);
    auto* figures = new QHBoxLayout;
    figures->addWidget(m_lineTotal);
    figures->addSpacing(24);
    figures->addWidget(m_lineCost);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(10);
    layout->addLayout(form);
    layout->addLayout(prices);
    layout->addLayout(figures);

    // Runs before any connection, so filling the widgets neither writes back into the draft nor
    // emits changed.
    showDraft();

    // activated fires only on the user's choice, not when showDraft sets the index.
    connect(m_product, &QComboBox::activated, this, &OrderLineItemEditorRow::pickProduct);
    // textEdited fires only on typing, so showDraft's setText does not come back here. The
    // materials field below relies on the same rule.
    connect(m_nameField, &QLineEdit::textEdited, this, [this](const QString& name) {
        draft().productNameSnapshot = name;
        emit changed();
    });
    // valueChanged also fires when showDraft's setValue changes the value, which writes the
    // clamped quantity back and emits changed.
    connect(m_quantity, &QSpinBox::valueChanged, this, [this](int quantity) {
        draft().quantity = quantity;
        showFigures();
        emit changed();
    });
    // Personalization and materials edits emit no changed, so they do not recompute the totals.
    connect(m_personalization, &LongTextEdit::textChanged, this,
            [this] { draft().personalization = m_personalization->text(); });
    connect(m_materials, &QLineEdit::textEdited, this,
            [this](const QString& text) { draft().materialNotes = text; });
    connect(m_unitRetail, &DecimalField::valueCommitted, this, [this](const Decimal& price) {
        draft().unitRetailPrice = price;
        showFigures();
        emit changed();
    });
    connect(m_unitCost, &DecimalField::valueCommitted, this, [this](const Decimal& cost) {
        draft().unitCost = cost;
        showFigures();
        emit changed();
    });
}

// The draft must still be among the editor's lines, because the result of find_if is dereferenced
// without a check.
OrderLineItemDraft& OrderLineItemEditorRow::draft() const {
    std::vector<OrderLineItemDraft>& lines = m_editor.state().lineItems;
    return *std::find_if(lines.begin(), lines.end(),
                         [this](const OrderLineItemDraft& line) { return line.id == m_draftID; });
}

void OrderLineItemEditorRow::pickProduct(int pickerIndex) {
    std::optional<QUuid> productID;
    // Entry 0, the custom product, leaves productID empty. Entry 2, for example, picks
    // m_offered[1].
    if (pickerIndex > 0) {
        productID = m_offered[std::size_t(pickerIndex - 1)]->id;
    }
    // Picking the line's current product again returns early, so the draft's values are not picked
    // over.
    if (productID == draft().productID) {
        return;
    }
    // Receives every product, inactive ones included, not only those the picker offers.
    draft().pickProduct(productID, m_products);
    showDraft();
    emit changed();
}

void OrderLineItemEditorRow::showDraft() {
    const OrderLineItemDraft& line = draft();
    // Finds where the draft's product sits among the offered entries. The result is end() for a
    // custom line or a product not offered.
    const auto offered = line.productID
                             ? std::find_if(m_offered.begin(), m_offered.end(),
                                            [&](const Product* p) { return p->id == *line.productID; })
                             : m_offered.end();
    if (!line.productID) {
        m_product->setCurrentIndex(0);
    } else if (offered != m_offered.end()) {
        m_product->setCurrentIndex(int(offered - m_offered.begin()) + 1);
    } else {
        // A product the picker does not offer (inactive or gone): the line keeps it and shows its name.
        m_product->setPlaceholderText(line.productNameSnapshot);
        m_product->setCurrentIndex(-1);
    }
    // A custom line edits its name. A line tied to a product only shows the snapshot of its name.
    const bool custom = !line.productID.has_value();
    m_nameField->setVisible(custom);
    m_nameLabel->setVisible(!custom);
    m_nameField->setText(line.productNameSnapshot);
    m_nameLabel->setText(line.productNameSnapshot);
    // Clamps in the draft's own type before narrowing to int, so a quantity outside the range
    // cannot overflow the cast.
    m_quantity->setValue(int(
        std::clamp(line.quantity, OrderLineItemDraft::minimumQuantity, OrderLineItemDraft::maximumQuantity)));
    // Leaves the field untouched when it already holds the draft's text.
    if (m_personalization->text() != line.personalization) {
        m_personalization->setText(line.personalization);
    }
    m_materials->setText(line.materialNotes);
    m_unitRetail->setValue(line.unitRetailPrice);
    m_unitCost->setValue(line.unitCost);
    showFigures();
}

void OrderLineItemEditorRow::showFigures() {
    const OrderLineItemDraft& line = draft();
    m_quantityLabel->setText(tr("Quantity: %1").arg(plainNumberText(line.quantity)));
    // The line's total and cost both come from the draft's totalInput.
    m_lineTotal->setValue(currencyString(line.totalInput().lineTotal()));
    m_lineCost->setValue(currencyString(line.totalInput().lineCost()));
}

} // namespace tallowmere
