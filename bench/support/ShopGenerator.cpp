/*
 * Builds a repeatable synthetic shop for the benchmarks: business settings, customers, products,
 * inventory materials, then orders with their line items, all inserted into a ModelContext inside
 * one batch. generateShop draws the reference records from one seeded generator and then passes
 * `seed + 1` to generateOrders. generateOrders fetches the customers and products already in the
 * context, so each order and line points at records that exist there. Every random choice comes
 * from an explicitly seeded QRandomGenerator, so one seed always gives the same values.
 * Identifiers come from QUuid::createUuid and change on every run.
 */
#include "support/ShopGenerator.h"

#include "core/Enumeration.h"
#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"

#include <QRandomGenerator>

namespace tallowmere::bench {

namespace {

// The fixed instant all generated dates count from. Customer creation times, product dates and
// order dates are offsets from it.
const QDateTime firstDay = QDateTime::fromString(QStringLiteral("2023-01-01T09:00:00Z"), Qt::ISODate);

// Whole cents to a Decimal amount, for example 1500 becomes 15 and 5 becomes 0.05.
Decimal cents(int value) {
    return Decimal(value) / Decimal(100);
}

// One case of E, chosen uniformly. bounded(n) gives a value in [0, n), so allCases<E>() must not
// be empty.
template <class E> E pick(QRandomGenerator& random) {
    const auto cases = allCases<E>();
    return cases[random.bounded(int(cases.size()))];
}

} // namespace

void generateOrders(ModelContext& context, int count, int linesPerOrder, int firstNumber,
                    std::uint32_t seed) {
    // A generator of its own, so the orders drawn depend only on `seed` and not on how many values
    // generateShop used before.
    QRandomGenerator random(seed);
    const auto customers = context.fetch<Customer>();
    const auto products = context.fetch<Product>();
    // The batch object lives until the function returns, so every insert of the loop falls inside
    // it.
    auto batch = context.batch();
    for (int i = 0; i < count; ++i) {
        std::vector<OrderLineItem*> lines;
        Decimal total;
        Decimal cost;
        for (int l = 0; l < linesPerOrder; ++l) {
            // With no products in the context, each line has a null product and the name "Custom
            // item".
            Product* product = products.empty() ? nullptr : products[random.bounded(int(products.size()))];
            // The quantity is 1 to 5, the price 5.00 to 54.99, and the unit cost 1.00 to 15.99.
            // For example, bounded(5000) gives 0 to 4999, so the price is 500 to 5499 cents.
            const qint64 quantity = 1 + random.bounded(5);
            const Decimal price = cents(500 + random.bounded(5000));
            const Decimal unitCost = cents(100 + random.bounded(1500));
            // The order's total and cost are sums over its lines. For example, a line of 3 at
            // 12.50 adds 37.50 to the total.
            total += price * Decimal(quantity);
            cost += unitCost * Decimal(quantity);
            lines.push_back(context.insert(OrderLineItem(
                QUuid::createUuid(), product, product ? product->name : QStringLiteral("Custom item"),
                quantity, QStringLiteral("Name %1").arg(i), QString(), price, unitCost)));
        }
        // A random whole hour within 3 × 365 × 24 = 26,280 hours after firstDay. The hour is
        // widened to 64 bits before it is multiplied by 3600 to get seconds.
        const QDateTime orderDate = firstDay.addSecs(qint64(random.bounded(3 * 365 * 24)) * 3600);
        const int number = firstNumber + i;
        // The order number reads like FHW-20230415-000042: the order date, then the number
        // zero-padded to six digits, which just grows wider past 999999. The due date is seven
        // days later, the profit is total − cost, and the customer is null when the context has
        // none.
        context.insert(CustomerOrder(
            QUuid::createUuid(),
            QStringLiteral("FHW-%1-%2")
                .arg(orderDate.toString(QStringLiteral("yyyyMMdd")))
                .arg(number, 6, 10, QChar(u'0')),
            customers.empty() ? nullptr : customers[random.bounded(int(customers.size()))], orderDate,
            orderDate.addDays(7), pick<FulfillmentMethod>(random), pick<OrderStatus>(random),
            pick<PaymentStatus>(random), cents(random.bounded(2000)), QStringLiteral("Please gift wrap"),
            QString(), pick<ProofApprovalStatus>(random), QString(), Decimal(0), Decimal(0), total, cost,
            total - cost, std::move(lines), {}));
    }
}

void generateShop(ModelContext& context, const ShopSize& size, std::uint32_t seed) {
    QRandomGenerator random(seed);
    auto batch = context.batch();
    // The settings go in first, dated at firstDay.
    context.insert(BusinessSettings::defaults(firstDay));
    for (int i = 0; i < size.customers; ++i) {
        // Customer i gets one of 97 business names in turn, a phone such as 555-0007, and a
        // creation time i seconds after firstDay.
        context.insert(Customer(
            QUuid::createUuid(), QStringLiteral("Customer %1").arg(i),
            QStringLiteral("Business %1").arg(i % 97), QStringLiteral("customer%1@example.com").arg(i),
            QStringLiteral("555-%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("%1 Main St").arg(i),
            QString(), pick<PreferredContactMethod>(random), pick<CustomerType>(random), QString(),
            firstDay.addSecs(i)));
    }
    for (int i = 0; i < size.products; ++i) {
        context.insert(Product(QUuid::createUuid(), QStringLiteral("Product %1").arg(i),
                               pick<ProductCategory>(random), QString(), std::nullopt,
                               cents(200 + random.bounded(2000)), Decimal(15), cents(random.bounded(500)),
                               cents(50), cents(100), cents(1500 + random.bounded(4000)),
                               cents(900 + random.bounded(2000)), Decimal(60), QStringLiteral("Blanks Inc"),
                               QString(), random.bounded(50), 5, true, firstDay));
    }
    for (int i = 0; i < size.materials; ++i) {
        context.insert(InventoryMaterial(
            QUuid::createUuid(), QStringLiteral("Material %1").arg(i), pick<InventoryCategory>(random),
            QStringLiteral("Black"), QString(), QString(), QString(), pick<UnitOfMeasure>(random),
            cents(random.bounded(10000)), cents(random.bounded(1000)), cents(100 + random.bounded(900)),
            Decimal(5), Decimal(20), QString(), std::nullopt, QString()));
    }
    // The orders are numbered from 1. The default ShopSize yields 100,000 orders of 3 lines each.
    generateOrders(context, size.orders, size.linesPerOrder, 1, seed + 1);
}

} // namespace tallowmere::bench
