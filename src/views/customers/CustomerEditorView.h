#pragma once

#include "core/Calendar.h"
#include "views/EditorSheet.h"

class QComboBox;
class QLineEdit;

namespace tallowmere {

class LongTextEdit;

class Customer;
class ModelContext;

// The sheet in which the owner adds a customer or changes one. It works on copies of the fields:
// nothing reaches the record until Save succeeds, and Cancel leaves it as it was.
class CustomerEditorView : public EditorSheet {
    Q_OBJECT
public:
    // `customer` is the record to edit, or none to add a new customer.
    CustomerEditorView(ModelContext& context, Clock clock, Customer* customer, QWidget* parent = nullptr);

    // The record being edited; none for a new customer.
    Customer* customer() const { return m_customer; }

protected:
    // Checks the name and writes the fields.
    bool submit() override;

private:
    ModelContext& m_context;
    const Clock m_clock;
    Customer* m_customer;
    QLineEdit* m_name;
    QLineEdit* m_businessName;
    QComboBox* m_customerType;
    QLineEdit* m_email;
    QLineEdit* m_phoneNumber;
    QComboBox* m_preferredContactMethod;
    LongTextEdit* m_billingAddress;
    LongTextEdit* m_shippingAddress;
    LongTextEdit* m_notes;
};

} // namespace tallowmere
