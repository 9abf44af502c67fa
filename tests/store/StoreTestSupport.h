/*
 * Shared helpers for the store tests: UTC times from text, field-by-field comparison of records, a
 * store in a throwaway folder that can be closed and reopened, and a fixture holding a small
 * linked shop. A test creates a TemporaryStore and builds records through its context, often with
 * ShopFixture. It then saves, calls reopen, and reads the records back through the new context.
 */
#pragma once

#include "DecimalText.h"
#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/DesignTemplate.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"

#include <QTemporaryDir>

#include <memory>

namespace tallowmere::testing {

// Parses ISO 8601 text with milliseconds, such as "2025-03-05T14:03:07.123Z", and returns the time
// in UTC.
inline QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toUTC();
}

// Collects the values of the stored fields in declaration order, skipping fields that are not
// stored; expectStoredValues walks the fields in this same order.
template <class R> std::vector<StoredValue> storedValues(const R& record) {
    std::vector<StoredValue> values;
    for (const auto& field : R::declaration().fields()) {
        if (field->isStored()) {
            values.push_back(field->value(record));
        }
    }
    return values;
}

// Compares every stored field by name, so a newly declared field is covered without a new check.
template <class R> void expectStoredValues(const std::vector<StoredValue>& expected, const R* actual) {
    ASSERT_NE(actual, nullptr) << R::declaration().typeName().toStdString();
    // index moves through expected in step with the stored fields, so expected must come from
    // storedValues of the same record type, or it is read past its end.
    std::size_t index = 0;
    for (const auto& field : R::declaration().fields()) {
        if (field->isStored()) {
            EXPECT_TRUE(expected[index] == field->value(*actual))
                << R::declaration().typeName().toStdString() << "." << field->name().toStdString();
            ++index;
        }
    }
}

// A store in a temporary folder that can be closed and opened again.
class TemporaryStore {
public:
    TemporaryStore() { reopen(); }
    ModelContext& context() { return m_container->mainContext(); }
    QString folder() const { return m_folder.path(); }
    QString storePath() const { return m_folder.filePath(QStringLiteral("default.store")); }
    void close() { m_container.reset(); }
    // The old container is released before the new one is made, so two containers never have the
    // folder open at once. Autosave is turned off so that only explicit save calls write.
    void reopen() {
        m_container.reset();
        m_container = std::make_unique<ModelContainer>(m_folder.path(), recordTypes(TallowmereSchema()));
        context().setAutosaveEnabled(false);
    }

private:
    QTemporaryDir m_folder;
    // Declared after the folder, so it is destroyed first: the store closes before the temporary
    // folder is deleted.
    std::unique_ptr<ModelContainer> m_container;
};

// One customer with one order of two lines and a reservation, a product and a material.
struct ShopFixture {
    Customer* customer;
    Product* product;
    InventoryMaterial* material;
    CustomerOrder* order;
    OrderLineItem* firstLine;
    OrderLineItem* secondLine;
    InventoryReservation* reservation;
    BusinessSettings* settings;

    // All inserts happen in one batch, and the lines and reservation are inserted before the order
    // that lists them, with the second line first in that list. The values cover edge cases:
    // quotes, an emoji, a 10000-character field, a binary blob and a 38-digit decimal. The second
    // line has no product and a negative quantity and price.
    explicit ShopFixture(ModelContext& context) {
        auto batch = context.batch();
        customer = context.insert(Customer(
            QUuid::createUuid(), QStringLiteral("Ann \"Annie\" O'Neil 🎉"), QStringLiteral("Fern & Co"),
            QStringLiteral("ann@example.com"), QStringLiteral("555-0100"),
            QStringLiteral("1 Main St\nSpringfield"), QStringLiteral("2 Side St"),
            PreferredContactMethod::textMessage, CustomerType::weddingClient, QString(10000, QChar(u'n')),
            utc("2025-03-05T14:03:07.123Z")));
        product = context.insert(Product(QUuid::createUuid(), QStringLiteral("Mug"), ProductCategory::mugs,
                                         QStringLiteral("Ceramic, 11 oz"), QByteArray("\x00\x01\xff\x7f", 4),
                                         dec("12345678901234567890.123456789012345678"), dec("15.5"),
                                         dec("1.25"), dec("0.75"), dec("0.5"), dec("18"), dec("11.25"),
                                         dec("60"), QStringLiteral("Blanks Inc"), QStringLiteral("B-42"), 7,
                                         3, true, utc("2025-01-01T00:00:00.001Z")));
        material = context.insert(InventoryMaterial(
            QUuid::createUuid(), QStringLiteral("Gold vinyl"), InventoryCategory::adhesiveVinyl,
            QStringLiteral("Gold"), QStringLiteral("Oracal"), QStringLiteral("Supplies Co"),
            QStringLiteral("OR-651"), UnitOfMeasure::yard, dec("10.5"), dec("2.25"), dec("3.20"), dec("4"),
            dec("20"), QStringLiteral("Shelf B"), utc("2025-02-28T23:59:59.999Z"), QStringLiteral("Glossy")));
        firstLine = context.insert(OrderLineItem(QUuid::createUuid(), product, QStringLiteral("Mug"), 3,
                                                 QStringLiteral("For \"Mom\""), QStringLiteral("white"),
                                                 dec("12.50"), dec("4.10")));
        secondLine = context.insert(OrderLineItem(QUuid::createUuid(), nullptr, QStringLiteral("Sign"), -2,
                                                  QString(), QString(), dec("-1"), dec("0")));
        reservation =
            context.insert(InventoryReservation(QUuid::createUuid(), material, QStringLiteral("Gold vinyl"),
                                                dec("1.5"), utc("2025-03-06T08:00:00.250Z"), std::nullopt));
        order = context.insert(CustomerOrder(
            QUuid::createUuid(), QStringLiteral("FHW-20250305-001"), customer,
            utc("2025-03-05T15:00:00.500Z"), utc("2025-03-12T15:00:00.500Z"), FulfillmentMethod::shipping,
            OrderStatus::awaitingCustomerApproval, PaymentStatus::depositPaid, dec("20"),
            QStringLiteral("Gift wrap"), QStringLiteral("Use gold"), ProofApprovalStatus::sentToCustomer,
            QStringLiteral("1Z999"), dec("2.5"), dec("3.09"), dec("38.09"), dec("12.30"), dec("25.79"),
            {secondLine, firstLine}, {reservation}));
        // Settings start from their defaults, stamped with a fixed time.
        settings = context.insert(BusinessSettings::defaults(utc("2025-01-02T03:04:05.006Z")));
    }
};

} // namespace tallowmere::testing
