/*
 * Implements a customer's typed accessors and the figures derived from its orders. The contact
 * method and customer type live in StoredEnum members, and the getters fall back to a fixed case
 * when the stored value cannot be read. The three aggregates walk the `orders` pointers directly,
 * so every entry must point to a live order when they are called. The declaration links `orders`
 * to CustomerOrder::customer as its inverse.
 */
#include "models/Customer.h"

#include "models/Order.h"

namespace tallowmere {

Customer::Customer(QUuid id, QString name, QString businessName, QString email, QString phoneNumber,
                   QString billingAddress, QString shippingAddress,
                   PreferredContactMethod preferredContactMethod, CustomerType customerType, QString notes,
                   QDateTime dateCreated, std::vector<CustomerOrder*> orders)
    : Record(id), name(std::move(name)), businessName(std::move(businessName)), email(std::move(email)),
      phoneNumber(std::move(phoneNumber)), billingAddress(std::move(billingAddress)),
      shippingAddress(std::move(shippingAddress)), preferredContactMethodRawValue(preferredContactMethod),
      customerTypeRawValue(customerType), notes(std::move(notes)), dateCreated(std::move(dateCreated)),
      orders(std::move(orders)) {}

PreferredContactMethod Customer::preferredContactMethod() const {
    // A stored value that does not read back as a known method gives noPreference.
    return preferredContactMethodRawValue.valueOr(PreferredContactMethod::noPreference);
}

void Customer::setPreferredContactMethod(PreferredContactMethod method) {
    preferredContactMethodRawValue = method;
}

CustomerType Customer::customerType() const {
    // A stored value that does not read back as a known type gives other.
    return customerTypeRawValue.valueOr(CustomerType::other);
}

void Customer::setCustomerType(CustomerType type) {
    customerTypeRawValue = type;
}

// Only orders that are both completed and not refunded count. For example, a completed order of
// 100, a completed order of 40 that was refunded and a pending order of 30 give a total of 100.
Decimal Customer::totalLifetimePurchases() const {
    Decimal total;
    for (const CustomerOrder* order : orders) {
        if (order->status() == OrderStatus::completed && order->paymentStatus() != PaymentStatus::refunded) {
            total += order->totalSale;
        }
    }
    return total;
}

// Counts completed orders whatever their payment status, so a refunded order counts here but adds
// nothing to totalLifetimePurchases.
qint64 Customer::completedOrderCount() const {
    return std::count_if(orders.begin(), orders.end(), [](const CustomerOrder* order) {
        return order->status() == OrderStatus::completed;
    });
}

// Nothing when there are no orders; with equal dates the first one found is kept, because the
// comparison is strict.
std::optional<QDateTime> Customer::mostRecentOrderDate() const {
    std::optional<QDateTime> latest;
    for (const CustomerOrder* order : orders) {
        if (!latest || order->orderDate > *latest) {
            latest = order->orderDate;
        }
    }
    return latest;
}

// Built once on first use; the to-many entry names CustomerOrder::customer as the other side of
// the link and uses the nullify delete rule.
const RecordDeclaration<Customer>& Customer::declaration() {
    static const auto declaration =
        RecordDeclaration<Customer>("Customer")
            .field("name", &Customer::name)
            .field("businessName", &Customer::businessName)
            .field("email", &Customer::email)
            .field("phoneNumber", &Customer::phoneNumber)
            .field("billingAddress", &Customer::billingAddress)
            .field("shippingAddress", &Customer::shippingAddress)
            .field("preferredContactMethodRawValue", &Customer::preferredContactMethodRawValue)
            .field("customerTypeRawValue", &Customer::customerTypeRawValue)
            .field("notes", &Customer::notes)
            .field("dateCreated", &Customer::dateCreated)
            .toMany("orders", &Customer::orders, DeleteRule::nullify, &CustomerOrder::customer);
    return declaration;
}

} // namespace tallowmere
