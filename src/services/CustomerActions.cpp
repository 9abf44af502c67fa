/*
 * Applies the customer editor's form through ModelContext. A name that is blank once trimmed
 * returns the message and no customer; otherwise one write step fills either the edited customer
 * inside context.modify or a new customer, which gets a fresh id and creation time before
 * insertion.
 */
#include "services/CustomerActions.h"

#include "store/ModelContext.h"

namespace tallowmere {

const QString CustomerActions::blankNameMessage = QStringLiteral("Enter a customer name before saving.");

SaveOutcome<Customer> CustomerActions::save(ModelContext& context, Customer* edited, const CustomerForm& form,
                                            const Clock& clock) {
    const QString name = form.name.trimmed();
    if (name.isEmpty()) {
        return {nullptr, blankNameMessage};
    }
    // Only the name is trimmed; every other field is stored exactly as typed.
    auto write = [&](Customer& customer) {
        customer.name = name;
        customer.businessName = form.businessName;
        customer.email = form.email;
        customer.phoneNumber = form.phoneNumber;
        customer.billingAddress = form.billingAddress;
        customer.shippingAddress = form.shippingAddress;
        customer.setPreferredContactMethod(form.preferredContactMethod);
        customer.setCustomerType(form.customerType);
        customer.notes = form.notes;
    };
    if (edited) {
        context.modify(edited, write);
        return {edited, {}};
    }
    Customer customer;
    customer.id = QUuid::createUuid();
    // Set only for new customers, so editing keeps the original creation time.
    customer.dateCreated = clock();
    write(customer);
    return {context.insert(std::move(customer)), {}};
}

void CustomerActions::remove(ModelContext& context, Customer& customer) {
    context.remove(&customer);
}

} // namespace tallowmere
