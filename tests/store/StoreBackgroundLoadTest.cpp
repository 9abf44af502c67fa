#include "store/HeldLoad.h"
#include "store/StoreTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

std::map<QString, QByteArray> fingerprints(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(info.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files[info.fileName()] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    }
    return files;
}

// A shop of a few hundred customers, each with an order of two lines, closed so that it is all in the
// store file.
void writeShop(const QString& folder, int customers) {
    ModelContainer container(folder, recordTypes(TallowmereSchema()));
    ModelContext& context = container.mainContext();
    auto batch = context.batch();
    ShopFixture fixture(context);
    for (int i = 0; i < customers; ++i) {
        Customer* customer = context.insert(Customer(
            QUuid(), QStringLiteral("Customer %1").arg(i), {}, {}, {}, {}, {}, PreferredContactMethod::email,
            CustomerType::other, {}, utc("2025-01-01T00:00:00.000Z")));
        CustomerOrder copy = *fixture.order;
        copy.id = QUuid();
        copy.orderNumber = QStringLiteral("N-%1").arg(i);
        copy.customer = customer;
        copy.lineItems.clear();
        copy.materialReservations.clear();
        for (int line = 0; line < 2; ++line) {
            OrderLineItem item = *fixture.firstLine;
            item.id = QUuid();
            copy.lineItems.push_back(context.insert(item));
        }
        context.insert(copy);
    }
}

template <class R> void expectSameRecords(ModelContext& expected, ModelContext& actual) {
    const std::vector<R*> want = expected.fetch<R>();
    const std::vector<R*> got = actual.fetch<R>();
    ASSERT_EQ(got.size(), want.size()) << R::declaration().typeName().toStdString();
    for (std::size_t i = 0; i < want.size(); ++i)
        expectStoredValues(storedValues(*want[i]), got[i]);
}

TEST(StoreBackgroundLoad, HoldsTheRecordsBackUntilReadThenHasTheSameAsALoadAtOnce) {
    QTemporaryDir folder;
    writeShop(folder.path(), 300);
    HeldLoad held(folder.path());
    ModelContext& context = held.context();
    EXPECT_FALSE(context.isLoaded());
    EXPECT_THROW(context.fetch<Customer>(), std::logic_error);
    EXPECT_THROW(context.count<CustomerOrder>(), std::logic_error);
    EXPECT_FALSE(context.hasUnsavedChanges());
    EXPECT_TRUE(context.save());
    QCoreApplication::processEvents();
    EXPECT_FALSE(context.isLoaded());

    held.release();
    ASSERT_TRUE(held.waitUntilDone());
    ASSERT_TRUE(context.isLoaded());
    {
        // The same store read at once, from a copy.
        QTemporaryDir copy;
        ASSERT_TRUE(QFile::copy(QDir(folder.path()).filePath("default.store"),
                                QDir(copy.path()).filePath("default.store")));
        ModelContainer atOnce(copy.path(), recordTypes(TallowmereSchema()));
        ModelContext& expected = atOnce.mainContext();
        expectSameRecords<Customer>(expected, context);
        expectSameRecords<CustomerOrder>(expected, context);
        expectSameRecords<OrderLineItem>(expected, context);
        expectSameRecords<Product>(expected, context);
        expectSameRecords<InventoryMaterial>(expected, context);
        expectSameRecords<InventoryReservation>(expected, context);
        expectSameRecords<BusinessSettings>(expected, context);
        CustomerOrder* order = context.fetch<CustomerOrder>().back();
        EXPECT_EQ(order->lineItems.size(), 2u);
        EXPECT_EQ(order->customer->orders.front(), order);
    }

    // A change after the load is saved, and a new opening reads it.
    context.modify(context.fetch<Customer>().front(),
                   [](Customer& c) { c.name = QStringLiteral("Changed"); });
    ASSERT_TRUE(context.save());
    held.close();
    ModelContainer again(folder.path(), recordTypes(TallowmereSchema()));
    EXPECT_EQ(again.mainContext().fetch<Customer>().front()->name, "Changed");
    EXPECT_EQ(again.mainContext().count<CustomerOrder>(), 301u);
}

// Closed while the load runs (or has only just been read and not yet handed over), or once it is done
// with nothing changed: nothing is written, and every record is there at the next opening.
TEST(StoreBackgroundLoad, ClosingWithoutAChangeWritesNothing) {
    QTemporaryDir folder;
    writeShop(folder.path(), 300);
    const std::map<QString, QByteArray> before = fingerprints(folder.path());
    for (const bool waitForTheLoad : {false, true}) {
        SCOPED_TRACE(waitForTheLoad);
        {
            HeldLoad held(folder.path());
            held.release();
            if (waitForTheLoad) {
                EXPECT_TRUE(held.waitUntilDone());
            }
        }
        EXPECT_EQ(fingerprints(folder.path()), before);
    }
    ModelContainer again(folder.path(), recordTypes(TallowmereSchema()));
    EXPECT_EQ(again.mainContext().count<CustomerOrder>(), 301u);
}

} // namespace
