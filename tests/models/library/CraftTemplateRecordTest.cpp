/*
 * Checks the stored CraftTemplate record: how its gross profit is derived, how its content
 * document is kept as bytes and read back, and how raw text columns map to typed values. It also
 * checks that records, generation jobs and duplicate-review flags survive a save and a reopen of a
 * temporary store. Content that fails to read shows as the empty document, and a change to it
 * throws while leaving the stored bytes and updatedAt untouched.
 */
#include "models/library/CraftTemplate.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "services/library/LibrarySampleGolden.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "store/StoreTestSupport.h"

#include "core/UserFacingError.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

CraftTemplate sample() {
    return TemplateLibrarySeeder::detailedTemplate(goldenMaster(QStringLiteral("FHWL-001")));
}

// Builds a record through the full constructor with a fresh UUID, one fixed creation time and the
// FHWL-001 template id. Only the retail price, material cost and content vary.
CraftTemplate record(const char* retail, const char* material, const DetailedCraftTemplateContent& content) {
    const QDateTime created = utc("2025-01-02T03:04:05.006Z");
    return CraftTemplate(QUuid::createUuid(), QStringLiteral("FHWL-001"), 1, QStringLiteral("FHWL-001"),
                         QStringLiteral("Sign"), CraftTemplateCategory::homeDecor, QStringLiteral("Entryway"),
                         QStringLiteral("Entryway"), QStringLiteral("housewarming"),
                         CraftSkillLevel::advanced, 45, dec(material), dec(retail),
                         CommercialSellingPotential::high, CraftTemplateStatus::approved, true, false, false,
                         content, created, created, QStringLiteral("system"), 1, QStringLiteral("seed"),
                         created);
}

// The profit comes from the record's columns: 45.50 − 12.25 = 33.25. The content's own
// pricing.estimatedGrossProfit is a different figure and is not used.
TEST(CraftTemplateRecord, GrossProfitIsRetailMinusMaterialWhateverTheContentSays) {
    const CraftTemplate t = record("45.50", "12.25", sample().content());
    EXPECT_EQ(t.estimatedGrossProfit, dec("33.25"));
    EXPECT_NE(t.content().pricing.estimatedGrossProfit, dec("33.25"));
}

TEST(CraftTemplateRecord, ANewRecordStoresItsDocumentAndNeverZeroBytes) {
    // Even the empty document is serialized into non-empty bytes at construction, so a freshly
    // built record does not hold zero bytes.
    const CraftTemplate empty = record("1", "0", DetailedCraftTemplateContent::empty());
    EXPECT_FALSE(empty.contentData.isEmpty());
    EXPECT_TRUE(empty.contentIsReadable());
    EXPECT_EQ(empty.content(), DetailedCraftTemplateContent::empty());
    const DetailedCraftTemplateContent full = sample().content();
    EXPECT_EQ(record("1", "0", full).content(), full);
}

TEST(CraftTemplateRecord, UnreadableContentReadsEmptyAndItsBytesAreNeverOverwrittenByAChange) {
    // Three kinds of unreadable bytes: none at all, bytes that are neither JSON nor valid UTF-8,
    // and a valid document missing only digitalFiles, which fails because every member is
    // required.
    const QByteArray unreadable[] = {
        QByteArray(),
        QByteArray("not json \xff\xfe", 11),
        // a whole document lacking one member
        [] {
            Json document = Json::parse(sample().contentData);
            Json::Object members = document.toObject();
            members.erase(QStringLiteral("digitalFiles"));
            return Json(members).serialize(JsonStyle::compact);
        }(),
    };
    for (const QByteArray& bytes : unreadable) {
        CraftTemplate t = sample();
        t.contentData = bytes;
        const QDateTime stamped = t.updatedAt;
        EXPECT_EQ(t.content(), DetailedCraftTemplateContent::empty());
        EXPECT_FALSE(t.contentIsReadable());
        // changeContent refuses to edit an unreadable document rather than start from the empty
        // one, which would replace the stored bytes.
        EXPECT_THROW(
            t.changeContent([](DetailedCraftTemplateContent& c) { c.overview = QStringLiteral("x"); },
                            utc("2030-01-01T00:00:00.000Z")),
            UserFacingError);
        // The failed change leaves both the bytes and the timestamp as they were.
        EXPECT_EQ(t.contentData, bytes);
        EXPECT_EQ(t.updatedAt, stamped);
    }
}

TEST(CraftTemplateRecord, AssigningContentStampsUpdatedAtWithTheCallersTimeEveryTime) {
    CraftTemplate t = sample();
    DetailedCraftTemplateContent content = t.content();
    content.overview = QStringLiteral("Changed. Twice.");
    const QDateTime stamps[] = {utc("2031-05-06T07:08:09.010Z"), utc("2031-05-06T07:08:10.000Z")};
    // The same content is set twice, and updatedAt still takes each new time, so setContent stamps
    // on every call, not only when the content differs.
    for (const QDateTime& now : stamps) {
        t.setContent(content, now);
        EXPECT_EQ(t.updatedAt, now);
        EXPECT_EQ(t.content(), content);
    }
    const QDateTime changed = utc("2032-01-01T00:00:00.000Z");
    // changeContent edits the current document, so the earlier overview change survives alongside
    // the new beginnerVersion.
    t.changeContent([](DetailedCraftTemplateContent& c) { c.beginnerVersion = QStringLiteral("Simpler."); },
                    changed);
    EXPECT_EQ(t.updatedAt, changed);
    EXPECT_EQ(t.content().beginnerVersion, QStringLiteral("Simpler."));
    EXPECT_EQ(t.content().overview, QStringLiteral("Changed. Twice."));
}

TEST(CraftTemplateRecord, TypedViewsFallBackForTextThatNamesNoCase) {
    // The raw texts differ from the stored forms only in capitals or spacing, so each typed view
    // falls back. An unset category reads as specialtyCrafts.
    CraftTemplate t;
    t.statusRawValue = QStringLiteral("Approved");
    t.commercialPotentialRawValue = QStringLiteral("High");
    t.skillLevelRawValue = QStringLiteral("Confident Beginner");
    EXPECT_EQ(t.status(), CraftTemplateStatus::draft);
    EXPECT_EQ(t.commercialPotential(), CommercialSellingPotential::medium);
    EXPECT_EQ(t.skillLevel(), CraftSkillLevel::beginner);
    EXPECT_EQ(t.category(), CraftTemplateCategory::specialtyCrafts);
    // Setters write the stored text form, which is the case name for status and the display name
    // for category.
    t.setStatus(CraftTemplateStatus::published);
    t.setCategory(CraftTemplateCategory::kidsBabies);
    EXPECT_EQ(t.statusRawValue, QStringLiteral("published"));
    EXPECT_EQ(t.categoryRawValue, QStringLiteral("Kids and Babies"));
}

TEST(CraftTemplateRecord, StoredBytesSurviveReopeningAndTemplateIdsStayUnique) {
    TemporaryStore store;
    // The explicit length of 13 keeps the leading NUL byte, which a plain C-string constructor
    // would stop at. The bytes also do not form a whole document.
    const QByteArray unreadable("\x00\x01{\"overview\"", 13);
    CraftTemplate* readable = store.context().insert(sample());
    CraftTemplate copy = sample();
    // A second template id is needed because insert rejects a repeated one, as the next line
    // shows.
    copy.templateId = QStringLiteral("FHWL-001-A");
    copy.contentData = unreadable;
    CraftTemplate* damaged = store.context().insert(std::move(copy));
    EXPECT_THROW(store.context().insert(sample()), DuplicateValueError);
    // The ids and bytes are copied before reopening, and later lookups go through the reopened
    // context instead of the earlier pointers.
    const QUuid readableId = readable->id, damagedId = damaged->id;
    const QByteArray readableBytes = readable->contentData;
    ASSERT_TRUE(store.context().save());
    store.reopen();
    EXPECT_EQ(store.context().find<CraftTemplate>(readableId)->contentData, readableBytes);
    EXPECT_EQ(store.context().find<CraftTemplate>(damagedId)->contentData, unreadable);
    EXPECT_TRUE(store.context().find<CraftTemplate>(readableId)->contentIsReadable());
    EXPECT_FALSE(store.context().find<CraftTemplate>(damagedId)->contentIsReadable());
}

TEST(CraftTemplateRecord, JobsAndFlagsKeepWhatTheyAreGiven) {
    TemporaryStore store;
    ModelContext& context = store.context();
    const QDateTime now = utc("2025-05-06T07:08:09.010Z");
    // Two identical jobs and two identical flags are inserted, and both of each are kept, so
    // neither type rejects repeated values here.
    for (int copy = 0; copy < 2; ++copy) {
        context.insert(TemplateGenerationJob(QUuid::createUuid(), 50, 491, 500,
                                             CraftTemplateCategory::specialtyCrafts,
                                             TemplateGenerationJobStatus::completed, 10, 0, QString(),
                                             dec("12.345"), now, std::nullopt, now, now));
        context.insert(DuplicateReviewFlag(
            QUuid::createUuid(), QStringLiteral("FHWL-001"), QStringLiteral("FHWL-043"), 72,
            QStringLiteral("Review recommended"),
            QStringLiteral("Similar title, description, material, method, or customer profile."), false,
            now));
    }
    ASSERT_TRUE(context.save());
    store.reopen();
    const auto jobs = store.context().fetch<TemplateGenerationJob>();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0]->status(), TemplateGenerationJobStatus::completed);
    EXPECT_EQ(jobs[0]->categoryRawValue, QStringLiteral("Specialty Crafts"));
    // The decimal keeps all three places through storage.
    EXPECT_EQ(jobs[0]->estimatedCost.toString(), QStringLiteral("12.345"));
    EXPECT_EQ(jobs[0]->startedAt, now);
    // completedAt was given as nullopt and is still absent after the reload.
    EXPECT_FALSE(jobs[0]->completedAt.has_value());
    EXPECT_EQ(store.context().count<DuplicateReviewFlag>(), 2u);

    TemplateGenerationJob job;
    // Status text must match exactly: capitalised, unknown and empty text all read as queued.
    for (const char* text : {"Completed", "done", ""}) {
        job.statusRawValue = QString::fromLatin1(text);
        EXPECT_EQ(job.status(), TemplateGenerationJobStatus::queued) << text;
    }
    job.setStatus(TemplateGenerationJobStatus::failed);
    EXPECT_EQ(job.statusRawValue, QStringLiteral("failed"));
}

} // namespace
