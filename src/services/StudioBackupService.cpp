/*
 * Turns in-memory records into a summary JSON document. Each customer, product, order and material
 * becomes a small object of chosen fields through its row function. The remaining record kinds
 * appear only as counts. The creation moment is written as exact seconds since the reference date.
 * backupJSON reads the clock once and serialises the document that backupDocument builds, in
 * pretty style.
 */
#include "services/StudioBackupService.h"

#include "core/Enumeration.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"

namespace tallowmere {

namespace {

// 1 January 2001 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceDateMSecs = 978307200000;

Json customerRow(const Customer& customer) {
    return Json::Object{
        {QStringLiteral("name"), customer.name},
        {QStringLiteral("email"), customer.email},
        {QStringLiteral("phone"), customer.phoneNumber},
        {QStringLiteral("customerType"), rawValue(customer.customerType())},
    };
}

Json productRow(const Product& product) {
    return Json::Object{
        {QStringLiteral("name"), product.name},
        {QStringLiteral("category"), rawValue(product.category())},
        {QStringLiteral("retailPrice"), product.suggestedRetailPrice},
        {QStringLiteral("quantity"), std::int64_t(product.currentQuantity)},
    };
}

// An order with no customer gets an empty customer name instead of failing.
Json orderRow(const CustomerOrder& order) {
    return Json::Object{
        {QStringLiteral("orderNumber"), order.orderNumber},
        {QStringLiteral("customerName"), order.customer ? order.customer->name : QString()},
        {QStringLiteral("status"), rawValue(order.status())},
        {QStringLiteral("totalSale"), order.totalSale},
        {QStringLiteral("balance"), order.remainingBalance()},
    };
}

// Available is on-hand minus reserved, with no floor at zero. Value is on-hand times average unit
// cost: 12 sheets at 6.75 give 81.00.
Json inventoryRow(const InventoryMaterial& material) {
    return Json::Object{
        {QStringLiteral("name"), material.name},
        {QStringLiteral("category"), rawValue(material.category())},
        {QStringLiteral("available"), material.quantityOnHand - material.quantityReserved},
        {QStringLiteral("value"), material.quantityOnHand * material.averageUnitCost},
    };
}

// Rows keep the order of the input list. Each pointer is dereferenced, so the lists must hold no
// null entries.
template <class R> Json rows(const std::vector<R*>& records, Json (*row)(const R&)) {
    Json::Array array;
    array.reserve(records.size());
    for (const R* record : records) {
        array.push_back(row(*record));
    }
    return array;
}

// Converts the size to a 64-bit integer, which Json takes as a number.
Json count(std::size_t size) {
    return std::int64_t(size);
}

} // namespace

Decimal StudioBackupService::secondsSinceReferenceDate(const QDateTime& moment) {
    // The millisecond difference, read as units of 10^-3, gives exact seconds: a moment 1500 ms
    // after the reference gives 1.500. Moments before 2001 give negative values.
    return Decimal::fromUnits(moment.toMSecsSinceEpoch() - referenceDateMSecs, -3);
}

Json StudioBackupService::backupDocument(const StudioBackupRecords& records, const QDateTime& createdAt) {
    return Json::Object{
        {QStringLiteral("createdAt"), secondsSinceReferenceDate(createdAt)},
        {QStringLiteral("appName"), appName},
        {QStringLiteral("customers"), rows(records.customers, customerRow)},
        {QStringLiteral("products"), rows(records.products, productRow)},
        {QStringLiteral("orders"), rows(records.orders, orderRow)},
        {QStringLiteral("inventory"), rows(records.inventory, inventoryRow)},
        {QStringLiteral("designTemplateCount"), count(records.designTemplateCount)},
        {QStringLiteral("aiIdeaCount"), count(records.aiIdeaCount)},
        {QStringLiteral("templateMasterCount"), count(records.templateMasterCount)},
        {QStringLiteral("detailedTemplateCount"), count(records.detailedTemplateCount)},
        {QStringLiteral("proofRecordCount"), count(records.proofRecordCount)},
    };
}

QString StudioBackupService::backupJSON(const StudioBackupRecords& records, const Clock& clock) {
    // The clock is read once, so the whole document carries a single moment.
    const QDateTime createdAt = clock();
    return QString::fromUtf8(backupDocument(records, createdAt).serialize(JsonStyle::pretty));
}

} // namespace tallowmere
