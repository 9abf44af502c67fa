/*
 * Helpers shared by the customer view tests that put customers and orders straight into a test
 * store. Each helper inserts through the given ModelContext, returns the stored pointer, and fills
 * every field a test does not pass with fixed defaults.
 */
#pragma once

#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "store/StoreTestSupport.h"

namespace tallowmere::customers_testing {

using testing::TemporaryStore;
using testing::utc;

inline Decimal money(const char* text) {
    return testing::dec(text);
}

inline Customer* addCustomer(ModelContext& context, const QString& name,
                             CustomerType type = CustomerType::individual,
                             const QDateTime& created = utc("2025-01-01T00:00:00.000Z")) {
    // Each customer gets a fresh id, empty contact and address fields, and no preferred contact
    // method.
    return context.insert(Customer(QUuid::createUuid(), name, {}, {}, {}, {}, {},
                                   PreferredContactMethod::noPreference, type, {}, created));
}

inline CustomerOrder* addOrder(ModelContext& context, Customer* customer, const QString& number,
                               const QDateTime& orderDate, OrderStatus status = OrderStatus::completed,
                               const Decimal& total = Decimal(0), std::vector<OrderLineItem*> lines = {}) {
    // The order gets a fresh id, a second date seven days after the order date, and paid, approved
    // and pickup settings. The given total is its only amount that can be non-zero.
    return context.insert(CustomerOrder(
        QUuid::createUuid(), number, customer, orderDate, orderDate.addDays(7), FulfillmentMethod::pickup,
        status, PaymentStatus::paid, Decimal(0), {}, {}, ProofApprovalStatus::approved, {}, Decimal(0),
        Decimal(0), total, Decimal(0), Decimal(0), std::move(lines), {}));
}

} // namespace tallowmere::customers_testing
