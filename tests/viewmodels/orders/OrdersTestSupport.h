/*
 * Helpers that insert customers, products, line items, orders and settings into a ModelContext,
 * one call each, with fixed values for everything a test does not pass. Each helper returns the
 * stored object's pointer, so tests can link these objects to each other and change them later.
 */
#pragma once

#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "models/Product.h"
#include "store/ModelContext.h"
#include "store/StoreTestSupport.h"

#include <vector>

// Small shops for the order tests: customers, products and orders made in one line each.
namespace tallowmere::orders_testing {

using testing::dec;
using testing::TemporaryStore;
using testing::utc;

// Only the name varies. The id is new each call, the contact method and customer type are fixed,
// and the creation time is fixed.
inline Customer* addCustomer(ModelContext& context, const QString& name) {
    return context.insert(Customer(QUuid::createUuid(), name, {}, {}, {}, {}, {},
                                   PreferredContactMethod::noPreference, CustomerType::individual, {},
                                   utc("2025-01-01T00:00:00.000Z")));
}

// Decimal strings in this field order, retail first, which the tests' brace lists rely on.
struct ProductCosts {
    const char* retail = "0";
    const char* blank = "0";
    const char* material = "0";
    const char* packaging = "0";
    const char* overhead = "0";
};

inline Product* addProduct(ModelContext& context, const QString& name, bool active = true,
                           ProductCosts costs = {}) {
    // The four cost fields and retail go into their own constructor slots; every other value is
    // fixed.
    return context.insert(Product(QUuid::createUuid(), name, ProductCategory::mugs, {}, std::nullopt,
                                  dec(costs.blank), dec("45"), dec(costs.material), dec(costs.packaging),
                                  dec(costs.overhead), dec(costs.retail), dec("0"), dec("60"), {}, {}, 0, 0,
                                  active, utc("2025-01-01T00:00:00.000Z")));
}

inline OrderLineItem* addLine(ModelContext& context, const QString& name, qint64 quantity = 1,
                              const char* price = "0", Product* product = nullptr) {
    // The name is stored as the line's snapshot and the price as its retail price, with cost 0. A
    // null product makes a line with no product link.
    return context.insert(
        OrderLineItem(QUuid::createUuid(), product, name, quantity, {}, {}, dec(price), dec("0")));
}

inline CustomerOrder* addOrder(ModelContext& context, const QString& number, Customer* customer = nullptr,
                               const QDateTime& due = utc("2026-03-10T12:00:00.000Z"),
                               OrderStatus status = OrderStatus::newOrder, const char* total = "0",
                               std::vector<OrderLineItem*> lines = {},
                               PaymentStatus payment = PaymentStatus::unpaid) {
    // The order date is seven days before the due date. The total is stored as given rather than
    // worked out from the lines, so sort tests can set it directly.
    return context.insert(CustomerOrder(QUuid::createUuid(), number, customer, due.addDays(-7), due,
                                        FulfillmentMethod::pickup, status, payment, dec("0"), {}, {},
                                        ProofApprovalStatus::notStarted, {}, dec("0"), dec("0"), dec(total),
                                        dec("0"), dec("0"), std::move(lines), {}));
}

inline BusinessSettings* addSettings(ModelContext& context, const char* taxRate = "0",
                                     const QString& prefix = QStringLiteral("FHW")) {
    // Starts from the defaults and overrides only the tax rate and the order-number prefix.
    BusinessSettings settings = BusinessSettings::defaults(utc("2025-01-01T00:00:00.000Z"));
    settings.salesTaxRate = dec(taxRate);
    settings.orderNumberPrefix = prefix;
    return context.insert(std::move(settings));
}

// All stored orders by due date, as the orders screen reads them.
inline std::vector<CustomerOrder*> ordersByDueDate(const ModelContext& context) {
    // Strict less-than on due date; the comparator puts no order on orders with equal due dates.
    return context.fetch<CustomerOrder>(
        [](const CustomerOrder* a, const CustomerOrder* b) { return a->dueDate < b->dueDate; });
}

} // namespace tallowmere::orders_testing
