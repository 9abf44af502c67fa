/*
 * Checks that template-library records round-trip through the store, and that repeated unique
 * values are refused. The first test inserts a category for each CraftTemplateCategory case and
 * every seeded master, changes one master, and takes snapshots with storedValues. It then saves,
 * reopens, and compares every value. The second test shows that a repeated templateId or category
 * refuses both insert and modify with DuplicateValueError, and that nothing refused reaches the
 * context or the saved store.
 */
#include "services/library/TemplateLibrarySeeder.h"
#include "store/StoreError.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

TEST(StoreLibraryRecords, CategoriesAndMastersSurviveReopening) {
    TemporaryStore store;
    std::vector<std::vector<StoredValue>> expected;
    std::vector<QUuid> ids;
    {
        auto batch = store.context().batch();
        // Order numbers run 1, 2, 3 and so on, in the order allCases yields the categories.
        qint64 order = 1;
        for (CraftTemplateCategory category : allCases<CraftTemplateCategory>())
            store.context().insert(TemplateCategoryRecord(QUuid::createUuid(), category, order++,
                                                          utc("2025-03-05T14:03:07.123Z"),
                                                          utc("2025-03-05T14:03:07.124Z")));
        for (TemplateMasterRecord& master : TemplateLibrarySeeder::generateMasterRecords()) {
            // The snapshot and the id are taken before the master is moved into the context.
            expected.push_back(storedValues(master));
            ids.push_back(master.id);
            store.context().insert(std::move(master));
        }
        // The master is looked up by id in the context, and the change goes through modify. The
        // change sets a millisecond time and empties the optional lastValidatedAt, so an absent
        // value is compared as well. The first expectation is then taken again from the changed
        // record.
        TemplateMasterRecord* first = store.context().find<TemplateMasterRecord>(ids.front());
        store.context().modify(first, [](TemplateMasterRecord& m) {
            m.isFavorite = true;
            m.lastViewedAt = utc("2025-04-01T08:00:00.500Z");
            m.lastValidatedAt.reset();
        });
        expected.front() = storedValues(*first);
    }
    // Category snapshots are kept in fetch order; after reopening they are compared by index, so
    // the fetch order must be the same after reopening.
    const auto categories = store.context().fetch<TemplateCategoryRecord>();
    std::vector<std::vector<StoredValue>> expectedCategories;
    for (const TemplateCategoryRecord* category : categories)
        expectedCategories.push_back(storedValues(*category));
    ASSERT_TRUE(store.context().save());

    store.reopen();
    for (std::size_t i = 0; i < ids.size(); ++i)
        expectStoredValues(expected[i], store.context().find<TemplateMasterRecord>(ids[i]));
    const auto reopened = store.context().fetch<TemplateCategoryRecord>();
    // Ten categories, one for each case inserted above.
    ASSERT_EQ(reopened.size(), 10u);
    for (std::size_t i = 0; i < reopened.size(); ++i)
        expectStoredValues(expectedCategories[i], reopened[i]);
    // The non-ASCII name comes back unchanged.
    EXPECT_EQ(reopened.front()->name, QStringLiteral("Home D\u00e9cor"));
}

TEST(StoreLibraryRecords, RepeatedTemplateIdOrCategoryNameIsRefusedAtInsert) {
    TemporaryStore store;
    ModelContext& context = store.context();
    TemplateMasterRecord master = TemplateLibrarySeeder::generateMasterRecords().front();
    context.insert(master);
    context.insert(TemplateCategoryRecord(QUuid::createUuid(), CraftTemplateCategory::homeDecor, 1, {}, {}));

    // Only the templateId repeats, because the copy gets a new id and title. The expected message
    // names the repeated value.
    TemplateMasterRecord sameId = master;
    sameId.id = QUuid::createUuid();
    sameId.title = QStringLiteral("Another title");
    try {
        context.insert(sameId);
        ADD_FAILURE() << "a repeated templateId was inserted";
    } catch (const DuplicateValueError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Another TemplateMasterRecord already has the templateId “FHWL-001”."));
    }
    // A second record for the same category is refused, even with a different order number.
    EXPECT_THROW(context.insert(TemplateCategoryRecord(QUuid::createUuid(), CraftTemplateCategory::homeDecor,
                                                       2, {}, {})),
                 DuplicateValueError);

    // A title may repeat; changing a second master to the first one's id is refused as well.
    TemplateMasterRecord second = master;
    second.id = QUuid::createUuid();
    // A distinct templateId lets the copy insert, even though its title repeats.
    second.templateId = QStringLiteral("FHWL-002");
    TemplateMasterRecord* inserted = context.insert(second);
    EXPECT_THROW(
        context.modify(inserted, [](TemplateMasterRecord& m) { m.templateId = QStringLiteral("FHWL-001"); }),
        DuplicateValueError);
    // The refused modify leaves the old templateId on the record.
    EXPECT_EQ(inserted->templateId, QStringLiteral("FHWL-002"));

    // Neither refused insert added a record.
    EXPECT_EQ(context.fetch<TemplateMasterRecord>().size(), 2u);
    EXPECT_EQ(context.fetch<TemplateCategoryRecord>().size(), 1u);
    EXPECT_TRUE(context.save());
    store.reopen();
    EXPECT_EQ(store.context().fetch<TemplateMasterRecord>().size(), 2u);
}
