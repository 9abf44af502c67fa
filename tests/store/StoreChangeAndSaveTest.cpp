#include "store/StoreTestSupport.h"

#include <SQLiteCpp/Database.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

QString storedCustomerEmail(const QString& storePath) {
    SQLite::Database database(storePath.toStdString(), SQLite::OPEN_READONLY);
    return QString::fromStdString(database.execAndGet("SELECT email FROM Customer").getString());
}

TEST(StoreChanges, EachUnitOfWorkIsAnnouncedOnceAfterItsDeleteRules) {
    TemporaryStore store;
    ModelContext& context = store.context();
    QSignalSpy spy(&context, &ModelContext::changed);
    ShopFixture shop(context);
    ASSERT_EQ(spy.count(), 1);
    const auto inserted = spy.takeFirst().at(0).value<ChangeSet>();
    EXPECT_EQ(inserted.changes().size(), 8u);
    EXPECT_TRUE(std::all_of(inserted.changes().begin(), inserted.changes().end(),
                            [](const RecordChange& change) { return change.kind == ChangeKind::inserted; }));

    QString numberSeenDuringDelivery;
    const CustomerOrder* order = shop.order;
    const auto connection = QObject::connect(&context, &ModelContext::changed,
                                             [&] { numberSeenDuringDelivery = order->orderNumber; });
    context.remove(shop.order);
    QObject::disconnect(connection);
    ASSERT_EQ(spy.count(), 1);
    const auto removed = spy.takeFirst().at(0).value<ChangeSet>();
    EXPECT_EQ(numberSeenDuringDelivery, QStringLiteral("FHW-20250305-001"));
    int removedCount = 0;
    for (const RecordChange& change : removed.changes()) {
        if (change.kind == ChangeKind::removed) {
            ++removedCount;
        }
    }
    EXPECT_EQ(removedCount, 4); // the order, its two lines and its reservation
    EXPECT_TRUE(removed.touches<Customer>());
    EXPECT_FALSE(removed.touches<Product>());

    {
        auto outer = context.batch();
        context.modify(shop.customer, [](Customer& c) { c.name = QStringLiteral("A"); });
        {
            auto inner = context.batch();
            context.modify(shop.product, [](Product& p) { p.name = QStringLiteral("B"); });
        }
        EXPECT_EQ(spy.count(), 0);
    }
    EXPECT_EQ(spy.count(), 1);
}

TEST(StoreChanges, AChangeThatThrowsIsUndoneAndNotAnnounced) {
    TemporaryStore store;
    ShopFixture shop(store.context());
    QSignalSpy spy(&store.context(), &ModelContext::changed);
    EXPECT_THROW(store.context().modify(shop.customer,
                                        [](Customer& customer) {
                                            customer.name = QStringLiteral("half-done");
                                            throw std::runtime_error("cancelled");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(shop.customer->name, QStringLiteral("Ann \"Annie\" O'Neil 🎉"));
    EXPECT_EQ(spy.count(), 0);
}

TEST(StoreSaving, AutosaveWritesOnTheNextTurnOfTheEventLoop) {
    TemporaryStore store;
    ModelContext& context = store.context();
    ShopFixture shop(context);
    ASSERT_TRUE(context.save());
    context.setAutosaveEnabled(true);
    context.modify(shop.customer,
                   [](Customer& customer) { customer.email = QStringLiteral("later@example.com"); });
    EXPECT_TRUE(context.hasUnsavedChanges());
    EXPECT_EQ(storedCustomerEmail(store.storePath()), QStringLiteral("ann@example.com"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(context.hasUnsavedChanges());
    EXPECT_EQ(storedCustomerEmail(store.storePath()), QStringLiteral("later@example.com"));
}

TEST(StoreSaving, AFailedSaveIsReportedKeepsTheChangeAndIsRetried) {
    TemporaryStore store;
    ModelContext& context = store.context();
    ShopFixture shop(context);
    ASSERT_TRUE(context.save());
    QSignalSpy failures(&context, &ModelContext::saveFailed);
    QSignalSpy saves(&context, &ModelContext::saved);

    context.setRetryInterval(10);
    context.setAutosaveEnabled(true);

    // Another program holds the write lock, so the autosave fails.
    SQLite::Database other(store.storePath().toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    context.modify(shop.customer,
                   [](Customer& customer) { customer.email = QStringLiteral("kept@example.com"); });
    QCoreApplication::processEvents();
    ASSERT_GE(failures.count(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), QStringLiteral("it is locked by another program"));
    EXPECT_EQ(saves.count(), 0);
    EXPECT_TRUE(context.hasUnsavedChanges());
    EXPECT_EQ(shop.customer->email, QStringLiteral("kept@example.com"));
    // Every try while the lock is held fails on its own account.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(context.save());
    }

    other.exec("COMMIT");
    const auto failuresWhileLocked = failures.count();
    EXPECT_TRUE(saves.wait(2000));
    // The first try after the lock is gone succeeds: the earlier failure is not reported again.
    EXPECT_EQ(failures.count(), failuresWhileLocked);
    EXPECT_FALSE(context.hasUnsavedChanges());
    EXPECT_EQ(storedCustomerEmail(store.storePath()), QStringLiteral("kept@example.com"));
}

} // namespace
