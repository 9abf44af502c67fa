#pragma once

#include "core/Calendar.h"
#include "models/Customer.h"
#include "services/SaveOutcome.h"

#include <QString>

namespace tallowmere {

class ModelContext;

// What the customer editor edits.
struct CustomerForm {
    QString name;
    QString businessName;
    QString email;
    QString phoneNumber;
    QString billingAddress;
    QString shippingAddress;
    PreferredContactMethod preferredContactMethod = PreferredContactMethod::noPreference;
    CustomerType customerType = CustomerType::individual;
    QString notes;
};

// Every change the screens make to customers.
struct CustomerActions {
    static const QString blankNameMessage;

    // The editor's save: refused when the name is blank once trimmed; else the form, its name trimmed,
    // written into `edited`, or into a new customer created now when `edited` is none.
    static SaveOutcome<Customer> save(ModelContext& context, Customer* edited, const CustomerForm& form,
                                      const Clock& clock);

    // Removes the customer; its orders stay, without a customer.
    static void remove(ModelContext& context, Customer& customer);
};

} // namespace tallowmere
