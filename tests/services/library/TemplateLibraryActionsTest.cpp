/*
 * Tests TemplateLibraryActions against a fresh TemporaryStore for each test. customize inserts a
 * user-owned copy of a stored template into the context, and generateNextBatch records the next
 * batch job over the seeded masters. Each action returns the new object, or null when nothing was
 * done, together with a message for the user.
 */
#include "services/library/TemplateLibraryActions.h"

#include "models/library/TemplateAdministrationRecords.h"
#include "services/library/LibrarySampleGolden.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// This is 1,700,000,000.100 seconds. Adding 300 ms stays inside the same second, so all three
// copies share the suffix 1700000000 and the later ones gain -2 and -3.
const QDateTime sameSecond = QDateTime::fromMSecsSinceEpoch(1'700'000'000'100, Qt::UTC);

struct TemplateLibraryActionsTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
};

TEST_F(TemplateLibraryActionsTest, CopiesMadeInTheSameSecondGetNumberedIds) {
    CraftTemplate* source =
        context.insert(TemplateLibrarySeeder::detailedTemplate(goldenMaster(QStringLiteral("FHWL-001"))));
    const QStringList expected = {"FHWL-001-USER-1700000000", "FHWL-001-USER-1700000000-2",
                                  "FHWL-001-USER-1700000000-3"};
    for (const QString& templateId : expected) {
        const auto made =
            TemplateLibraryActions::customize(context, *source, fixedClock(sameSecond.addMSecs(300)));
        ASSERT_NE(made.copy, nullptr);
        EXPECT_EQ(made.copy->templateId, templateId);
        EXPECT_EQ(made.message, QStringLiteral("Created user-owned copy ") + templateId + u'.');
        EXPECT_EQ(made.copy->createdAt, sameSecond.addMSecs(300));
        // The returned pointer is the very object the context holds.
        EXPECT_EQ(context.find<CraftTemplate>(made.copy->id), made.copy);
    }
    EXPECT_EQ(context.count<CraftTemplate>(), 4u);
    EXPECT_TRUE(context.save());
    // Saving and then reopening shows that the source and all three copies were persisted.
    store.reopen();
    EXPECT_EQ(store.context().count<CraftTemplate>(), 4u);
}

TEST_F(TemplateLibraryActionsTest, ACopyIsNeverMadeFromContentThatDoesNotRead) {
    CraftTemplate* source =
        context.insert(TemplateLibrarySeeder::detailedTemplate(goldenMaster(QStringLiteral("FHWL-001"))));
    // Content cut off in the middle of an object cannot be parsed.
    context.modify(source, [](CraftTemplate& t) { t.contentData = QByteArray("{\"overview\":"); });
    const auto made = TemplateLibraryActions::customize(context, *source, fixedClock(sameSecond));
    EXPECT_EQ(made.copy, nullptr);
    EXPECT_EQ(made.message, QStringLiteral("Template content could not be read; nothing was changed."));
    EXPECT_EQ(context.count<CraftTemplate>(), 1u);
    // The refused copy leaves the source's bytes as they were.
    EXPECT_EQ(source->contentData, QByteArray("{\"overview\":"));
}

TEST_F(TemplateLibraryActionsTest, RecordsTheNextBatchUntilAllFiftyAreTracked) {
    const QDateTime now = utc("2026-06-01T12:00:00.000Z");
    // An empty store has no masters, so there is no batch to record.
    const auto none = TemplateLibraryActions::generateNextBatch(context, fixedClock(now));
    EXPECT_EQ(none.job, nullptr);
    EXPECT_EQ(none.message, QStringLiteral("No generation batch is available."));
    EXPECT_EQ(context.count<TemplateGenerationJob>(), 0u);

    // After seeding, each call records one more batch, starting from batch 1, whose category comes
    // from master 1.
    TemplateLibrarySeeder::seedIfNeeded(context, {}, {}, {});
    const auto first = TemplateLibraryActions::generateNextBatch(context, fixedClock(now));
    ASSERT_NE(first.job, nullptr);
    EXPECT_EQ(first.message, QStringLiteral("Batch 1 recorded: templates 1-10."));
    EXPECT_EQ(first.job->createdAt, now);
    EXPECT_EQ(first.job->categoryRawValue, QStringLiteral("Home D\u00e9cor"));
    EXPECT_EQ(TemplateLibraryActions::generateNextBatch(context, fixedClock(now)).message,
              QStringLiteral("Batch 2 recorded: templates 11-20."));
    for (int batch = 3; batch <= 50; ++batch)
        ASSERT_NE(TemplateLibraryActions::generateNextBatch(context, fixedClock(now)).job, nullptr);
    EXPECT_EQ(context.count<TemplateGenerationJob>(), 50u);
    // Once all fifty batches have jobs, further calls add nothing.
    const auto after = TemplateLibraryActions::generateNextBatch(context, fixedClock(now));
    EXPECT_EQ(after.job, nullptr);
    EXPECT_EQ(after.message, QStringLiteral("No generation batch is available."));
    EXPECT_EQ(context.count<TemplateGenerationJob>(), 50u);
}

} // namespace
} // namespace tallowmere
