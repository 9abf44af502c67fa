// The storage under every table: records kept many to a block, the index of records by id and the
// index of a unique field.
#include "store/RecordBlocks.h"
#include "store/RecordIdIndex.h"
#include "store/StoreTestSupport.h"
#include "store/UniqueTextIndex.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <map>
#include <vector>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

struct Item {
    QUuid id;
    int value = 0;
};

// Ids written by hand differ in a few bytes only; stored ones are random.
QUuid handWrittenId(int number) {
    return QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(number, 12, 10, QChar(u'0')));
}

TEST(RecordIdIndex, FindsEveryRecordThroughInsertionsAndRemovals) {
    for (const bool handWritten : {true, false}) {
        SCOPED_TRACE(handWritten ? "hand-written ids" : "random ids");
        QRandomGenerator random(7);
        std::vector<Item> items(3000);
        for (int i = 0; i < int(items.size()); ++i) {
            items[std::size_t(i)] = {handWritten ? handWrittenId(i) : QUuid::createUuid(), i};
        }
        RecordIdIndex<Item> index;
        if (!handWritten) {
            index.reserve(items.size()); // just the places it needs: full once every item is in
        }
        std::map<QUuid, Item*> expected;
        const auto check = [&] {
            ASSERT_EQ(index.size(), expected.size());
            for (Item& item : items) {
                const auto found = expected.find(item.id);
                ASSERT_EQ(index.find(item.id), found == expected.end() ? nullptr : found->second)
                    << item.value;
            }
        };
        EXPECT_EQ(index.find(items[0].id), nullptr);
        for (Item& item : items) {
            ASSERT_EQ(index.insert(&item), nullptr);
            expected[item.id] = &item;
        }
        check();
        // A second record with a taken id is refused with the record that holds it.
        Item twin{items[5].id, -1};
        EXPECT_EQ(index.insert(&twin), &items[5]);
        // Removing in random order, in rounds, each followed by a full check.
        std::vector<Item*> order;
        for (Item& item : items) {
            order.push_back(&item);
        }
        std::shuffle(order.begin(), order.end(), random);
        for (std::size_t round = 0; round < 3; ++round) {
            for (std::size_t i = round * 900; i < (round + 1) * 900; ++i) {
                index.remove(order[i]);
                expected.erase(order[i]->id);
            }
            index.remove(order[round * 900]); // already gone: nothing happens
            check();
        }
        for (std::size_t i = 0; i < 900; ++i) {
            ASSERT_EQ(index.insert(order[i]), nullptr);
            expected[order[i]->id] = order[i];
        }
        check();
    }
}

// A record's text, as a unique field holds it.
struct Named {
    QString text;
};

TEST(UniqueTextIndex, FindsEveryHolderThroughInsertionsChangesAndRemovals) {
    QRandomGenerator random(11);
    std::vector<Named> items(3000);
    for (int i = 0; i < int(items.size()); ++i) {
        items[std::size_t(i)].text = QStringLiteral("FHW-20250301-%1").arg(i, 6, 10, QChar(u'0'));
    }
    UniqueTextIndex<Named> index([](const Named& item) { return item.text; });
    std::map<QString, Named*> expected;
    const auto check = [&] {
        ASSERT_EQ(index.size(), expected.size());
        for (Named& item : items) {
            const auto found = expected.find(item.text);
            ASSERT_EQ(index.holder(item.text), found == expected.end() ? nullptr : found->second)
                << item.text.toStdString();
        }
        EXPECT_EQ(index.holder(QStringLiteral("no such text")), nullptr);
    };
    EXPECT_EQ(index.holder(items[0].text), nullptr);
    for (Named& item : items) {
        index.insert(item.text, &item);
        expected[item.text] = &item;
    }
    check();

    std::vector<Named*> order;
    for (Named& item : items) {
        order.push_back(&item);
    }
    std::shuffle(order.begin(), order.end(), random);
    // A record being changed already holds its new text while it is still found under its old one:
    // the search for the new text passes over it.
    for (std::size_t i = 0; i < 900; ++i) {
        Named& item = *order[i];
        const QString old = item.text;
        item.text = QStringLiteral("renamed %1").arg(i);
        ASSERT_EQ(index.holder(item.text, &item), nullptr);
        Named& other = *order[i + 1000];
        ASSERT_EQ(index.holder(other.text, &item), &other);
        index.remove(old, &item);
        index.insert(item.text, &item);
        expected.erase(old);
        expected[item.text] = &item;
    }
    check();
    for (std::size_t i = 1000; i < 2000; ++i) {
        index.remove(order[i]->text, order[i]);
        expected.erase(order[i]->text);
    }
    index.remove(order[1000]->text, order[1000]); // already gone: nothing happens
    check();
    // Freed texts can be held again.
    for (std::size_t i = 1000; i < 1500; ++i) {
        index.insert(order[i]->text, order[i]);
        expected[order[i]->text] = order[i];
    }
    check();
}

// Counts the records alive, to see each one destroyed exactly once.
struct Counted {
    explicit Counted(int value) : value(value) { ++alive; }
    Counted(Counted&& other) noexcept : value(other.value) { ++alive; }
    ~Counted() { --alive; }
    int value;
    QString text = QStringLiteral("a text that lives on the heap, %1").arg(value);
    static inline int alive = 0;
};

TEST(RecordBlocks, KeepsEveryRecordUntilItIsDestroyed) {
    {
        RecordBlocks<Counted> blocks;
        std::vector<Counted*> records;
        blocks.expect(3000); // as many as a table about to be loaded; the rest are made one by one
        for (int i = 0; i < 5000; ++i) {
            records.push_back(blocks.make(i));
        }
        EXPECT_EQ(Counted::alive, 5000);
        // Whole blocks become empty and are freed; the records left stay readable.
        QRandomGenerator random(3);
        std::shuffle(records.begin(), records.end(), random);
        for (std::size_t i = 0; i < 4000; ++i) {
            blocks.destroy(records[i]);
        }
        records.erase(records.begin(), records.begin() + 4000);
        EXPECT_EQ(Counted::alive, 1000);
        for (int i = 0; i < 500; ++i) {
            records.push_back(blocks.make(Counted(10000 + i)));
        }
        for (const Counted* record : records) {
            EXPECT_EQ(record->text, QStringLiteral("a text that lives on the heap, %1").arg(record->value));
        }
        for (Counted* record : records) {
            blocks.destroy(record);
        }
        EXPECT_EQ(Counted::alive, 0);
    }
    EXPECT_EQ(Counted::alive, 0);
}

// Records large enough that a few fill a full-sized block, which is aligned to a huge page.
TEST(RecordBlocks, FreesFullSizedBlocks) {
    struct Large {
        int value;
        char bytes[256 * 1024] = {};
    };
    RecordBlocks<Large> blocks;
    std::vector<Large*> records;
    for (int i = 0; i < 40; ++i) {
        records.push_back(blocks.make(Large{i}));
        records.back()->bytes[sizeof Large::bytes - 1] = char(i);
    }
    for (std::size_t i = 0; i < records.size(); i += 2) {
        blocks.destroy(records[i]);
    }
    for (std::size_t i = 1; i < records.size(); i += 2) {
        EXPECT_EQ(records[i]->value, int(i));
        EXPECT_EQ(records[i]->bytes[sizeof Large::bytes - 1], char(i));
        blocks.destroy(records[i]);
    }
}

CustomerOrder plainOrder(int number, Customer* customer, std::vector<OrderLineItem*> lines) {
    return CustomerOrder(QUuid::createUuid(), QStringLiteral("N-%1").arg(number), customer,
                         utc("2025-03-05T15:00:00.000Z"), utc("2025-03-12T15:00:00.000Z"),
                         FulfillmentMethod::pickup, OrderStatus::newOrder, PaymentStatus::unpaid, dec("0"),
                         QString(), QString(), ProofApprovalStatus::notStarted, QString(), dec("0"), dec("0"),
                         dec("1.5"), dec("0"), dec("1.5"), std::move(lines), {});
}

// Removed records, many blocks' worth, are readable while their removal is announced; the rest keep
// their order and ids, also after reopening.
TEST(StoreRecords, RemovedRecordsAreReadableUntilTheirRemovalIsAnnounced) {
    TemporaryStore store;
    ModelContext& context = store.context();
    ShopFixture shop(context);
    {
        auto batch = context.batch();
        for (int i = 0; i < 3000; ++i) {
            OrderLineItem* line = context.insert(OrderLineItem(QUuid::createUuid(), shop.product,
                                                               QStringLiteral("Line %1").arg(i), 1, QString(),
                                                               QString(), dec("1.5"), dec("1")));
            context.insert(plainOrder(i, i % 2 ? shop.customer : nullptr, {line}));
        }
    }
    QStringList announced;
    QObject::connect(&context, &ModelContext::changed, [&](const ChangeSet& changes) {
        for (const RecordChange& change : changes.changes()) {
            if (change.kind == ChangeKind::removed && change.recordType == QLatin1String("OrderLineItem")) {
                announced << static_cast<const OrderLineItem*>(change.record)->productNameSnapshot;
            }
        }
    });
    QStringList removedLines;
    QStringList keptNumbers;
    {
        auto batch = context.batch();
        for (CustomerOrder* order : context.fetch<CustomerOrder>()) {
            if (order->orderNumber.startsWith(u'N') && order->orderNumber.mid(2).toInt() % 3 != 1) {
                removedLines << order->lineItems.front()->productNameSnapshot;
                context.remove(order); // with its line
            } else {
                keptNumbers << order->orderNumber;
            }
        }
    }
    EXPECT_EQ(announced, removedLines);
    const auto numbersOf = [](const std::vector<CustomerOrder*>& orders) {
        QStringList numbers;
        for (const CustomerOrder* order : orders) {
            numbers << order->orderNumber;
        }
        return numbers;
    };
    ASSERT_EQ(numbersOf(context.fetch<CustomerOrder>()), keptNumbers);
    for (const CustomerOrder* order : context.fetch<CustomerOrder>()) {
        ASSERT_EQ(context.find<CustomerOrder>(order->id), order);
    }
    // New records after the removals take their place at the end.
    context.insert(plainOrder(5000, shop.customer, {}));
    keptNumbers << QStringLiteral("N-5000");
    ASSERT_TRUE(context.save());
    store.reopen();
    EXPECT_EQ(numbersOf(store.context().fetch<CustomerOrder>()), keptNumbers);
    EXPECT_EQ(store.context().count<OrderLineItem>(), 2u + 1000u);
    EXPECT_EQ(store.context().fetch<Customer>().front()->orders.size(), 1u + 500u + 1u);
}

} // namespace
