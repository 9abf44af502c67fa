/*
 * Builds the add-or-edit customer sheet and turns it into a save request. The constructor fills
 * the fields from the given customer. For a new customer it uses a default-constructed Customer,
 * with no preferred contact and the individual type. It then groups the fields into customer,
 * contact, address and notes sections, and the notes section gets the spare height. submit reads
 * every field into a CustomerForm and hands it, with the record, context and clock, to
 * CustomerActions::save. On refusal it passes the refusal to refuse and returns false.
 */
#include "views/customers/CustomerEditorView.h"

#include "core/Enumeration.h"
#include "models/Customer.h"
#include "services/CustomerActions.h"
#include "views/EditorFields.h"
#include "views/cards/LongTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

QLineEdit* textField(const QString& placeholder, const QString& text) {
    auto* field = new QLineEdit(text);
    field->setPlaceholderText(placeholder);
    return field;
}

// A multi-line field that grows with its text from two to four lines, wrapped lines included.
LongTextEdit* addressField(const QString& placeholder, const QString& text) {
    auto* field = new LongTextEdit;
    field->setText(text);
    field->setPlaceholderText(placeholder);
    field->setTabChangesFocus(true);
    // The plain-text layout gives the document's height in lines.
    auto fit = [field](const QSizeF& size) {
        // The size is clamped to two to four lines; for example, a five-line address is fitted to
        // 4 lines and a one-line address to 2.
        const int lines = std::clamp(int(size.height()), 2, 4);
        const QMargins contents = field->contentsMargins();
        // For example, a document margin of 4, contents margins of 1 and 1, and the extra 2 give 8
        // + 2 + 2 = 12; three lines at a line spacing of 17 then make 3 * 17 + 12 = 63 pixels.
        const int margins =
            int(field->document()->documentMargin() * 2) + contents.top() + contents.bottom() + 2;
        field->setFixedHeight(lines * field->fontMetrics().lineSpacing() + margins);
    };
    QAbstractTextDocumentLayout* layout = field->document()->documentLayout();
    // The field is the context object, so the connection ends with the field, and every change in
    // the text's size refits the height.
    QObject::connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, field, fit);
    // setText ran before the connection existed, so the starting text is fitted once here by hand.
    fit(layout->documentSize());
    return field;
}

} // namespace

CustomerEditorView::CustomerEditorView(ModelContext& context, Clock clock, Customer* customer,
                                       QWidget* parent)
    : EditorSheet(customer ? tr("Edit Customer") : tr("Add Customer"), QSize(560, 620), parent),
      m_context(context), m_clock(std::move(clock)), m_customer(customer) {

    // A new customer takes its starting texts from a blank record, so every field starts with that
    // record's values.
    const Customer blank;
    const Customer& source = customer ? *customer : blank;
    const auto contactMethod =
        customer ? customer->preferredContactMethod() : PreferredContactMethod::noPreference;
    const auto customerType = customer ? customer->customerType() : CustomerType::individual;

    m_name = textField(tr("Customer name"), source.name);
    m_businessName = textField(tr("Business name"), source.businessName);
    m_customerType = casePicker(customerType);
    m_email = textField(tr("Email"), source.email);
    m_phoneNumber = textField(tr("Phone"), source.phoneNumber);
    m_preferredContactMethod = casePicker(contactMethod);
    m_billingAddress = addressField(tr("Billing address"), source.billingAddress);
    m_shippingAddress = addressField(tr("Shipping address"), source.shippingAddress);
    m_notes = new LongTextEdit;
    m_notes->setText(source.notes);
    m_notes->setMinimumHeight(90);
    m_notes->setTabChangesFocus(true);

    // formSection points form at the new section's layout, so each addRow goes into the most
    // recently made section; the order of the calls below matters.
    QFormLayout* form = nullptr;
    auto* customerSection = formSection(tr("Customer"), form);
    form->addRow(tr("Customer name"), m_name);
    form->addRow(tr("Business name"), m_businessName);
    form->addRow(tr("Customer type"), m_customerType);
    auto* contactSection = formSection(tr("Contact"), form);
    form->addRow(tr("Email"), m_email);
    form->addRow(tr("Phone"), m_phoneNumber);
    form->addRow(tr("Preferred contact"), m_preferredContactMethod);
    auto* addressSection = formSection(tr("Addresses"), form);
    form->addRow(tr("Billing address"), m_billingAddress);
    form->addRow(tr("Shipping address"), m_shippingAddress);
    auto* notesSection = new QGroupBox(tr("Notes"));
    (new QVBoxLayout(notesSection))->addWidget(m_notes);

    addSection(customerSection);
    addSection(contactSection);
    addSection(addressSection);
    // Stretch 1 gives the notes section whatever height the other sections leave.
    addSection(notesSection, 1);
}

bool CustomerEditorView::submit() {
    const CustomerForm form{m_name->text(),
                            m_businessName->text(),
                            m_email->text(),
                            m_phoneNumber->text(),
                            m_billingAddress->text(),
                            m_shippingAddress->text(),
                            chosenCase<PreferredContactMethod>(m_preferredContactMethod),
                            chosenCase<CustomerType>(m_customerType),
                            m_notes->text()};
    // m_customer is null for a new customer, and CustomerActions::save receives it as is.
    const SaveOutcome<Customer> outcome = CustomerActions::save(m_context, m_customer, form, m_clock);
    if (!outcome.succeeded()) {
        refuse(outcome.refusal);
    }
    return outcome.succeeded();
}

} // namespace tallowmere
