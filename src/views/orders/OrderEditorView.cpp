/*
 * Builds the order editor sheet from four sections. Each widget writes straight into the
 * OrderEditorModel's state through a signal lambda; the view keeps no copy of the values. The
 * totals rows are bound to OrderTotalsResult fields by member pointer, and showTotals refills them
 * from m_editor.totals() after a discount, deposit or line change. Product lines sit in m_rows,
 * one OrderLineItemEditorRow per drafted line, each finding its draft by id. submit passes the
 * inputs, state and clock to OrderActions::save.
 */
#include "views/orders/OrderEditorView.h"

#include "core/MoneyText.h"
#include "models/Customer.h"
#include "services/OrderActions.h"
#include "views/DateField.h"
#include "views/DecimalField.h"
#include "views/EditorFields.h"
#include "views/Symbols.h"
#include "views/cards/LongTextEdit.h"
#include "views/orders/OrderLineItemEditorRow.h"
#include "views/shared/Labels.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// An orange, word-wrapped body label that tells the owner what must exist before saving.
QLabel* hint(const QString& text) {
    QLabel* label = plainLabel(text, TextStyle::body);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(namedColor(NamedColor::orange).name()));
    label->setWordWrap(true);
    return label;
}

// Captures the state field by reference, so the field must outlive the picker. Here it lives in
// m_editor, a member of the view that owns the picker. chosenCase reads back the picker's current
// case.
template <typename E> void bindPicker(QComboBox* picker, E& value) {
    QObject::connect(picker, &QComboBox::currentIndexChanged, picker,
                     [picker, &value] { value = chosenCase<E>(picker); });
}

} // namespace

OrderEditorView::OrderEditorView(ModelContext& context, Clock clock, OrderEditorInputs inputs,
                                 QWidget* parent)
    : EditorSheet(inputs.order ? tr("Edit Order") : tr("New Order"), QSize(680, 760), parent),
      m_context(context), m_clock(std::move(clock)), m_editor(std::move(inputs), m_clock) {
    // The pricing section fills m_totals, so showTotals must run after every section is added.
    addSection(orderSection());
    addSection(productsSection());
    addSection(notesSection());
    addSection(pricingSection());
    showTotals();
}

QWidget* OrderEditorView::orderSection() {
    QFormLayout* form = nullptr;
    QGroupBox* section = formSection(tr("Order"), form);
    OrderEditorState& state = m_editor.state();
    const std::vector<Customer*>& customers = m_editor.inputs().customers;
    // Without customers no picker is built and m_customer stays nullptr.
    if (customers.empty()) {
        form->addRow(hint(tr("Add a customer before saving an order.")));
    } else {
        m_customer = new BoundedPicker;
        for (const Customer* customer : customers) {
            m_customer->addItem(shownText(customer->name), customer->id);
        }
        // With no selected customer, or an id the list lacks (findData gives −1), the picker
        // starts empty and shows the placeholder.
        m_customer->setCurrentIndex(state.selectedCustomerID ? m_customer->findData(*state.selectedCustomerID)
                                                             : -1);
        m_customer->setPlaceholderText(tr("Choose a customer"));
        connect(m_customer, &QComboBox::currentIndexChanged, this,
                [this] { m_editor.state().selectedCustomerID = m_customer->currentData().toUuid(); });
        form->addRow(tr("Customer"), m_customer);
    }

    auto* dueDate = new DateField(state.dueDate.toLocalTime().date());
    connect(dueDate, &QDateEdit::dateChanged, this, [this](QDate date) {
        QDateTime& due = m_editor.state().dueDate;
        // Replaces only the date and keeps the due time's local time of day.
        due = QDateTime(date, due.toLocalTime().time());
    });
    form->addRow(tr("Due date"), dueDate);

    // casePicker starts at the state's current case, and bindPicker writes each new choice back.
    // The same pairing repeats for every status below.
    QComboBox* fulfillment = casePicker(state.fulfillmentMethod);
    bindPicker(fulfillment, state.fulfillmentMethod);
    form->addRow(tr("Pickup or shipping"), fulfillment);
    QComboBox* status = casePicker(state.status);
    bindPicker(status, state.status);
    form->addRow(tr("Order status"), status);
    QComboBox* payment = casePicker(state.paymentStatus);
    bindPicker(payment, state.paymentStatus);
    form->addRow(tr("Payment status"), payment);
    QComboBox* proof = casePicker(state.proofApprovalStatus);
    bindPicker(proof, state.proofApprovalStatus);
    form->addRow(tr("Proof approval"), proof);

    auto* tracking = new QLineEdit(state.shippingTrackingNumber);
    connect(tracking, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_editor.state().shippingTrackingNumber = text; });
    form->addRow(tr("Shipping tracking number"), tracking);
    return section;
}

QWidget* OrderEditorView::productsSection() {
    auto* section = new QGroupBox(tr("Products"));
    auto* layout = new QVBoxLayout(section);
    if (m_editor.inputs().products.empty()) {
        layout->addWidget(hint(tr("Add at least one product before saving an order.")));
    }
    m_rows = new QVBoxLayout;
    layout->addLayout(m_rows);
    // One row per existing draft line, in the draft's order.
    for (const OrderLineItemDraft& line : m_editor.state().lineItems) {
        addRow(line);
    }
    auto* add = new QPushButton(Symbols::icon(QStringLiteral("plus")), tr("Add Product Line"));
    // Keeps this button from becoming the default button that Enter presses while the sheet is
    // open.
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &OrderEditorView::addLine);
    layout->addWidget(add, 0, Qt::AlignLeft);
    return section;
}

QWidget* OrderEditorView::notesSection() {
    QFormLayout* form = nullptr;
    QGroupBox* section = formSection(tr("Notes"), form);
    LongTextEdit* customerNotes = growingTextField(m_editor.state().customerNotes, 2, 4);
    connect(customerNotes, &LongTextEdit::textChanged, this,
            [this, customerNotes] { m_editor.state().customerNotes = customerNotes->text(); });
    form->addRow(tr("Personal note for the customer"), customerNotes);
    LongTextEdit* internalNotes = growingTextField(m_editor.state().internalProductionNotes, 2, 5);
    connect(internalNotes, &LongTextEdit::textChanged, this,
            [this, internalNotes] { m_editor.state().internalProductionNotes = internalNotes->text(); });
    form->addRow(tr("Internal production notes"), internalNotes);
    return section;
}

QWidget* OrderEditorView::pricingSection() {
    QFormLayout* form = nullptr;
    QGroupBox* section = formSection(tr("Pricing"), form);
    m_discount = decimalField(DecimalField::Style::money, m_editor.state().discount);
    // Discount and deposit reach the state only when the field commits a value, and each commit
    // recomputes the totals.
    connect(m_discount, &DecimalField::valueCommitted, this, [this](const Decimal& discount) {
        m_editor.state().discount = discount;
        showTotals();
    });
    form->addRow(tr("Discount"), m_discount);
    m_deposit = decimalField(DecimalField::Style::money, m_editor.state().depositAmount);
    connect(m_deposit, &DecimalField::valueCommitted, this, [this](const Decimal& deposit) {
        m_editor.state().depositAmount = deposit;
        showTotals();
    });
    form->addRow(tr("Deposit paid"), m_deposit);
    // Each label pairs with the totals field it shows. The rows are appended to m_totals in this
    // order, and showTotals reads each field through its member pointer.
    const std::pair<const char*, Decimal OrderTotalsResult::*> rows[] = {
        {"Subtotal", &OrderTotalsResult::subtotal},
        {"Taxable subtotal", &OrderTotalsResult::taxableSubtotal},
        {"Sales tax", &OrderTotalsResult::salesTax},
        {"Customer total", &OrderTotalsResult::customerTotal},
        {"Total cost", &OrderTotalsResult::totalCost},
        {"Expected gross profit", &OrderTotalsResult::expectedGrossProfit},
        {"Remaining balance", &OrderTotalsResult::remainingBalance},
    };
    for (const auto& [label, field] : rows) {
        auto* row = new InfoRow(tr(label), QString());
        form->addRow(row);
        m_totals.emplace_back(row, field);
    }
    return section;
}

void OrderEditorView::addRow(const OrderLineItemDraft& line) {
    // The row gets the editor and the line's id rather than a copy, so its edits land in the
    // draft. Its changed signal recomputes the totals.
    auto* row = new OrderLineItemEditorRow(m_editor, line.id, m_editor.inputs().products);
    connect(row, &OrderLineItemEditorRow::changed, this, &OrderEditorView::showTotals);
    // Puts a divider before every row but the first. The count includes earlier dividers, which
    // does not change the test.
    if (m_rows->count() > 0) {
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Sunken);
        m_rows->addWidget(divider);
    }
    m_rows->addWidget(row);
}

void OrderEditorView::addLine() {
    // The editor appends the new draft, so back() is that line.
    m_editor.addLine();
    addRow(m_editor.state().lineItems.back());
    showTotals();
}

void OrderEditorView::showTotals() {
    const OrderTotalsResult totals = m_editor.totals();
    for (const auto& [row, field] : m_totals) {
        row->setValue(currencyString(totals.*field));
    }
}

// A failed save shows its refusal and returns false. Only a success returns true.
bool OrderEditorView::submit() {
    const SaveOutcome<CustomerOrder> outcome =
        OrderActions::save(m_context, m_editor.inputs(), m_editor.state(), m_clock);
    if (!outcome.succeeded()) {
        refuse(outcome.refusal);
    }
    return outcome.succeeded();
}

} // namespace tallowmere
