/*
 * Builds a fixed sample workspace and inserts whatever is missing into the model context inside
 * one batch. The records are business settings, a customer, a product, a stock material, an order
 * line and an order tied to them. The settings are checked by record count. The example is checked
 * only by looking for the sample order number, so every example record is inserted again once that
 * order is gone, even if the others still exist. The line is built from the inserted product, and
 * the order from the inserted customer and line, so those inserts must run in that order.
 */
#include "services/StarterData.h"

#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "store/ModelContext.h"

#include <algorithm>

namespace tallowmere {

namespace {

// Reads a decimal written as text, for exact values such as 8.25 that the integer constructor
// cannot give.
Decimal exact(const char* text) {
    return *Decimal::fromString(text);
}

// Each starter record gets a fresh random identifier, so repeated runs never share identifiers.
BusinessSettings starterSettings(const QDateTime& now) {
    return BusinessSettings(QUuid::createUuid(), QStringLiteral("Tallowmere"), QStringLiteral("Craft Owner"),
                            std::nullopt, QStringLiteral("owner@example.com"), QStringLiteral("503-555-0100"),
                            QString(), QString(), exact("8.25"), Decimal(25), Decimal(10), Decimal(60),
                            Decimal(50), Decimal(12000), Decimal(6000), QStringLiteral("FHW"),
                            MeasurementUnit::inches, std::nullopt, false, std::nullopt, now, now);
}

Customer starterCustomer(const QDateTime& now) {
    return Customer(QUuid::createUuid(), QStringLiteral("Robin Ashby"), QStringLiteral("Ashby Realty"),
                    QStringLiteral("robin.ashby@example.com"), QStringLiteral("503-555-0112"), QString(),
                    QString(), PreferredContactMethod::email, CustomerType::realtor,
                    QStringLiteral("Prefers premium closing gift proofs."), now);
}

Product starterProduct(const QDateTime& now) {
    return Product(QUuid::createUuid(), QStringLiteral("Layered Acrylic Closing Gift"),
                   ProductCategory::realtorClosingGifts,
                   QStringLiteral("Acrylic and vinyl realtor gift with personalization."), std::nullopt,
                   Decimal(12), Decimal(45), Decimal(8), Decimal(4), Decimal(3), Decimal(68), Decimal(52),
                   Decimal(60), QString(), QString(), 8, 2, true, now);
}

// Unlike the other starter records, the material takes no moment.
InventoryMaterial starterMaterial() {
    return InventoryMaterial(QUuid::createUuid(), QStringLiteral("Clear Acrylic 12x12"),
                             InventoryCategory::acrylicBlanks, QStringLiteral("Clear"),
                             QStringLiteral("Generic"), QStringLiteral("Local Supplier"), QString(),
                             UnitOfMeasure::sheet, Decimal(12), Decimal(0), exact("6.75"), Decimal(3),
                             Decimal(10), QStringLiteral("Shelf A"), std::nullopt, QString());
}

// The line's prices come from the product; its overhead allowance is not part of the unit cost.
OrderLineItem starterLine(Product* product) {
    // The line copies the product's name as it is at this moment and has a quantity of 1.
    return OrderLineItem(QUuid::createUuid(), product, product->name, 1,
                         QStringLiteral("Welcome Home, The Pell Family"),
                         QStringLiteral("Clear acrylic with gold accent."), product->suggestedRetailPrice,
                         product->blankProductCost + product->standardMaterialCost + product->packagingCost);
}

// The totals are fixed figures that agree with the one line; no stock is reserved for the order.
CustomerOrder starterOrder(Customer* customer, OrderLineItem* line, const QDateTime& now,
                           const QDateTime& dueDate) {
    // This is the same order number that sampleOrderExists looks for, so this order alone marks
    // the example as present.
    return CustomerOrder(QUuid::createUuid(), QString::fromLatin1(StarterData::sampleOrderNumber), customer,
                         now, dueDate, FulfillmentMethod::pickup, OrderStatus::awaitingCustomerApproval,
                         PaymentStatus::depositPaid, Decimal(25), QStringLiteral("Gift for closing day."),
                         QStringLiteral("Use premium packaging."), ProofApprovalStatus::proofReady, QString(),
                         Decimal(0), Decimal(0), Decimal(68), Decimal(24), Decimal(44), {line}, {});
}

// Compares every stored order's number exactly; with no orders it returns false.
bool sampleOrderExists(const ModelContext& context) {
    const std::vector<CustomerOrder*> orders = context.fetch<CustomerOrder>();
    return std::any_of(orders.begin(), orders.end(), [](const CustomerOrder* order) {
        return order->orderNumber == QLatin1String(StarterData::sampleOrderNumber);
    });
}

} // namespace

StarterData::Inserted StarterData::insertIfMissing(ModelContext& context, const Clock& clock,
                                                   const Calendar& calendar) {
    Inserted inserted;
    const StoreBatch unit = context.batch();
    const QDateTime now = clock();
    // The settings are decided apart from the example, and their flag stays set even when the
    // function returns early below.
    if (context.count<BusinessSettings>() == 0) {
        context.insert(starterSettings(now));
        inserted.settings = true;
    }
    // Returning here keeps a second example from being added, while settings inserted above stay
    // in the batch.
    if (sampleOrderExists(context)) {
        return inserted;
    }
    // The order falls due seven days after now by the given calendar; if that date is invalid, it
    // falls due now instead.
    QDateTime dueDate = calendar.addingDays(7, now);
    if (!dueDate.isValid()) {
        dueDate = now;
    }
    // Customer and product come first because the line reads the product and the order points at
    // the customer and the line.
    Customer* customer = context.insert(starterCustomer(now));
    Product* product = context.insert(starterProduct(now));
    // The material is linked to no other starter record.
    context.insert(starterMaterial());
    OrderLineItem* line = context.insert(starterLine(product));
    context.insert(starterOrder(customer, line, now, dueDate));
    inserted.example = true;
    return inserted;
}

} // namespace tallowmere
