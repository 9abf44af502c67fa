/*
 * Exercises TemplateLibrarySeeder::seedIfNeeded against a temporary store. An empty store must
 * receive ten categories, 500 masters and one detailed sample per category, and each of those
 * groups is added only when it is absent. The seed helper passes the context's current fetch
 * results, so a second call sees records that a first call inserted even before any save. The
 * tests watch the context through its changed and saveFailed signals, hasUnsavedChanges, record
 * counts and the ordered list of sample ids, and golden files pin the content of every seeded
 * sample.
 */
#include "GoldenFiles.h"
#include "services/library/LibrarySampleGolden.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "store/StoreTestSupport.h"

#include <SQLiteCpp/Database.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// The fetches are taken at call time, so the seeder judges what is missing from what the context
// holds now, whether saved or not.
void seed(ModelContext& context) {
    TemplateLibrarySeeder::seedIfNeeded(context, context.fetch<TemplateCategoryRecord>(),
                                        context.fetch<TemplateMasterRecord>(),
                                        context.fetch<CraftTemplate>());
}

// Keeps fetch order, so comparing against a list checks order as well as membership.
QStringList templateIds(ModelContext& context) {
    QStringList ids;
    for (const CraftTemplate* t : context.fetch<CraftTemplate>())
        ids << t->templateId;
    return ids;
}

// Each id is the lowest template number in its category, so the gaps give the category sizes. Home
// Décor holds 1-70, so the second category starts at 071, and the last one starts at 491 and runs
// to 500 with ten masters.
const QStringList firstMasterOfEachCategory = {QStringLiteral("FHWL-001"), QStringLiteral("FHWL-071"),
                                               QStringLiteral("FHWL-161"), QStringLiteral("FHWL-216"),
                                               QStringLiteral("FHWL-276"), QStringLiteral("FHWL-336"),
                                               QStringLiteral("FHWL-381"), QStringLiteral("FHWL-426"),
                                               QStringLiteral("FHWL-466"), QStringLiteral("FHWL-491")};

// A customised copy of a sample as the owner would keep it.
CraftTemplate ownersCopy(const QString& templateId) {
    // Built from a hand-made Home Décor master numbered 1, then marked as a user-owned copy rather
    // than a master template. The owner's copies case shows that all ten samples are still added
    // next to it.
    TemplateMasterRecord master;
    master.templateId = QStringLiteral("FHWL-001");
    master.templateNumber = 1;
    master.categoryRawValue = QStringLiteral("Home Décor");
    CraftTemplate copy = TemplateLibrarySeeder::detailedTemplate(master);
    copy.templateId = templateId;
    copy.isMasterTemplate = false;
    copy.isUserOwnedCopy = true;
    return copy;
}

TEST(TemplateLibrarySeeding, AnEmptyStoreGetsTheWholeLibraryInOneUnitWithoutSaving) {
    TemporaryStore store;
    ModelContext& context = store.context();
    // The spy is attached before seeding, so the single emission counted below shows that the
    // whole library arrived as one change.
    QSignalSpy changes(&context, &ModelContext::changed);
    seed(context);

    EXPECT_EQ(changes.count(), 1);
    // Seeding inserts without saving, and persisting is left to the caller's save.
    EXPECT_TRUE(context.hasUnsavedChanges());
    const auto categories = context.fetch<TemplateCategoryRecord>();
    ASSERT_EQ(categories.size(), 10u);
    for (std::size_t i = 0; i < categories.size(); ++i) {
        EXPECT_EQ(categories[i]->displayOrder, qint64(i + 1));
        // Categories come back in allCases order with displayOrder running from 1 to 10.
        EXPECT_EQ(categories[i]->name, rawValue(allCases<CraftTemplateCategory>()[i]));
    }
    // All 500 masters are generated when none exist, and one sample per category is built from
    // that category's first master.
    EXPECT_EQ(context.count<TemplateMasterRecord>(), 500u);
    EXPECT_EQ(templateIds(context), firstMasterOfEachCategory);

    // The samples of a seeded library are the golden ones.
    for (const CraftTemplate* sample : context.fetch<CraftTemplate>())
        expectGolden(comparableTemplate(*sample), librarySampleFolder(sample->templateId) + "/template.json");
}

TEST(TemplateLibrarySeeding, SeedingTwiceLeavesOneLibraryBeforeAndAfterSaving) {
    TemporaryStore store;
    ModelContext& context = store.context();
    seed(context);
    // The spy starts after the first seed, so any emission could only come from the second call.
    QSignalSpy changes(&context, &ModelContext::changed);
    seed(context); // before any save: the live queries already hold the first call's records
    EXPECT_EQ(changes.count(), 0);
    ASSERT_TRUE(context.save());
    store.reopen();
    seed(store.context());
    // After reopening from disk, the third call finds all three groups saved and adds nothing.
    EXPECT_FALSE(store.context().hasUnsavedChanges());
    EXPECT_EQ(store.context().count<TemplateCategoryRecord>(), 10u);
    EXPECT_EQ(store.context().count<TemplateMasterRecord>(), 500u);
    EXPECT_EQ(templateIds(store.context()), firstMasterOfEachCategory);
}

TEST(TemplateLibrarySeeding, EachGroupIsInsertedOnlyWhenItIsMissing) {
    // categoriesBefore is how many categories, taken from the front of allCases, exist before
    // seeding. ownersCopies are user copies inserted first, and the After fields give the expected
    // category count and sample ids.
    struct Case {
        const char* name;
        std::size_t categoriesBefore;
        bool mastersBefore;
        QStringList ownersCopies;
        std::size_t categoriesAfter;
        QStringList templatesAfter;
    };
    const Case cases[] = {
        {"categories present", 10, false, {}, 10, firstMasterOfEachCategory},
        {"one category of ten", 1, false, {}, 1, firstMasterOfEachCategory},
        {"owner's copies only",
         0,
         false,
         {QStringLiteral("FHWL-001-COPY")},
         10,
         QStringList{QStringLiteral("FHWL-001-COPY")} + firstMasterOfEachCategory},
    };
    // Each case uses a fresh store, so earlier cases leave nothing behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryStore store;
        ModelContext& context = store.context();
        for (std::size_t i = 0; i < c.categoriesBefore; ++i)
            context.insert(TemplateCategoryRecord(QUuid::createUuid(), allCases<CraftTemplateCategory>()[i],
                                                  qint64(i + 1), QDateTime::currentDateTimeUtc(),
                                                  QDateTime::currentDateTimeUtc()));
        for (const QString& id : c.ownersCopies)
            context.insert(ownersCopy(id));
        seed(context);
        // The category group is left alone when any category exists, so one of ten stays one. With
        // none present, all ten are added even though an owner's copy is there.
        EXPECT_EQ(context.count<TemplateCategoryRecord>(), c.categoriesAfter);
        EXPECT_EQ(context.count<TemplateMasterRecord>(), 500u);
        // The owner's copy is listed ahead of the ten samples, which are still added because the
        // copy is not a master template.
        EXPECT_EQ(templateIds(context), c.templatesAfter);
    }
}

TEST(TemplateLibrarySeeding, SamplesComeFromTheFirstExistingMasterOfEachCategory) {
    TemporaryStore store;
    ModelContext& context = store.context();
    // Generated masters are indexed from zero, so indices 160-214 hold numbers 161-215 and indices
    // 0-69 hold 1-70.
    std::vector<TemplateMasterRecord> masters = TemplateLibrarySeeder::generateMasterRecords();
    {
        auto batch = context.batch();
        // Only Home Décor (1-70) and Weddings (161-215) masters, the wedding ones first; master 180 with a
        // category text that names no category counts as a Specialty Crafts master.
        for (std::size_t i = 160; i < 215; ++i)
            context.insert(std::move(masters[i]));
        for (std::size_t i = 0; i < 70; ++i)
            context.insert(std::move(masters[i]));
    }
    // Index 19 of the fetch is the master the comment above names as 180. The unaccented "Home
    // Decor" names no category, so this master counts as Specialty Crafts and becomes that
    // category's first master.
    TemplateMasterRecord* odd = context.fetch<TemplateMasterRecord>()[19];
    context.modify(odd, [](TemplateMasterRecord& m) { m.categoryRawValue = QStringLiteral("Home Decor"); });
    seed(context);
    // 55 wedding masters plus 70 Home Décor masters. Because masters are present, none are
    // generated and only samples are added.
    EXPECT_EQ(context.count<TemplateMasterRecord>(), 125u);
    // Samples come from the lowest-numbered master of each category present, which gives three:
    // 001, 161 and the reassigned 180.
    EXPECT_EQ(templateIds(context), (QStringList{QStringLiteral("FHWL-001"), QStringLiteral("FHWL-161"),
                                                 QStringLiteral("FHWL-180")}));
    // The third sample takes the category it was counted under, not the master's stored text.
    EXPECT_EQ(context.fetch<CraftTemplate>()[2]->categoryRawValue, QStringLiteral("Specialty Crafts"));
}

TEST(TemplateLibrarySeeding, AFailedSaveOfTheSeedIsReportedAndKeepsTheLibraryInMemory) {
    TemporaryStore store;
    ModelContext& context = store.context();
    ASSERT_TRUE(context.save());
    QSignalSpy failures(&context, &ModelContext::saveFailed);
    SQLite::Database other(store.storePath().toStdString(), SQLite::OPEN_READWRITE);
    // An exclusive transaction on a second connection holds SQLite's write lock, so the context's
    // save cannot write.
    other.exec("BEGIN EXCLUSIVE");
    seed(context);
    // The failing save returns false, emits saveFailed once and leaves the seeded records pending
    // in memory.
    EXPECT_FALSE(context.save());
    EXPECT_EQ(failures.count(), 1);
    EXPECT_TRUE(context.hasUnsavedChanges());
    EXPECT_EQ(context.count<TemplateMasterRecord>(), 500u);
    // Committing releases the lock, and the same pending library then saves. Reopening the store
    // shows that it reached disk.
    other.exec("COMMIT");
    EXPECT_TRUE(context.save());
    store.reopen();
    EXPECT_EQ(templateIds(store.context()), firstMasterOfEachCategory);
}

} // namespace
