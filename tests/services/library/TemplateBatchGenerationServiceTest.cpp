/*
 * Tests two static steps of TemplateBatchGenerationService: nextBatchNumber, which picks the next
 * batch to record from the existing jobs, and makeCompletedBatchJob, which builds a completed job
 * for one batch from the master records. Both take vectors of raw pointers into storage that the
 * test owns. A fixed clock makes every timestamp on the built job equal to one known instant.
 */
#include "services/library/TemplateBatchGenerationService.h"

#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <deque>

namespace tallowmere {
namespace {

using testing::dec;
using testing::utc;

// Sets only the batch number and the status; every other field keeps its default.
TemplateGenerationJob job(qint64 batchNumber, const char* status) {
    TemplateGenerationJob j;
    j.batchNumber = batchNumber;
    j.statusRawValue = QString::fromLatin1(status);
    return j;
}

TEST(TemplateBatchGenerationService, NextBatchIsTheLowestOfOneToFiftyWithoutACompletedJob) {
    std::vector<TemplateGenerationJob> allFifty;
    for (qint64 n = 1; n <= 50; ++n)
        allFifty.push_back(job(n, "completed"));
    struct Case {
        const char* name;
        std::vector<TemplateGenerationJob> jobs;
        std::optional<qint64> next;
    };
    // A job counts only when its status is exactly "completed" ("Completed" does not) and its
    // number lies in 1 to 50. The answer is the smallest number left, or none when all fifty are
    // taken.
    const Case cases[] = {
        {"no jobs", {}, 1},
        {"a gap", {job(1, "completed"), job(2, "completed"), job(4, "completed")}, 3},
        {"other statuses do not count",
         {job(1, "completed"), job(2, "completed"), job(3, "failed"), job(3, "running"), job(3, "queued"),
          job(3, "paused"), job(3, "Completed"), job(3, "done")},
         3},
        {"numbers outside 1 to 50 do not count",
         {job(0, "completed"), job(51, "completed"), job(-1, "completed")},
         1},
        {"repeats count once", {job(1, "completed"), job(1, "completed")}, 2},
        {"all fifty", allFifty, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied because the service takes non-const pointers, and each case's jobs are const.
        std::vector<TemplateGenerationJob> jobs = c.jobs;
        std::vector<TemplateGenerationJob*> list;
        for (TemplateGenerationJob& j : jobs)
            list.push_back(&j);
        EXPECT_EQ(TemplateBatchGenerationService::nextBatchNumber(list), c.next);
    }
}

// A deque keeps earlier records at fixed addresses as more are added, so the pointers in list stay
// valid.
struct Masters {
    std::deque<TemplateMasterRecord> records;
    std::vector<TemplateMasterRecord*> list;

    void add(qint64 number, const char* category = "Home D\u00e9cor") {
        TemplateMasterRecord& m = records.emplace_back();
        m.templateNumber = number;
        m.categoryRawValue = QString::fromUtf8(category);
        list.push_back(&m);
    }
};

TEST(TemplateBatchGenerationService, ACompletedJobSpansTheBatchNumbersAtEightCentsEach) {
    const QDateTime now = utc("2026-02-03T04:05:06.007Z");
    Masters masters;
    // Masters are added from 12 down to 1, so the expected values show that the service orders by
    // template number, not by input order. Master 1 is added last, yet it supplies batch 1's
    // category.
    for (qint64 n = 12; n >= 1; --n)
        masters.add(n, n == 1 ? "Kids and Babies" : "Home D\u00e9cor");
    const std::optional<TemplateGenerationJob> first =
        TemplateBatchGenerationService::makeCompletedBatchJob(1, masters.list, fixedClock(now));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->id.isNull());
    EXPECT_EQ(first->batchNumber, 1);
    EXPECT_EQ(first->startTemplateNumber, 1);
    EXPECT_EQ(first->endTemplateNumber, 10);
    EXPECT_EQ(first->categoryRawValue, QStringLiteral("Kids and Babies"));
    EXPECT_EQ(first->statusRawValue, QStringLiteral("completed"));
    EXPECT_EQ(first->completedCount, 10);
    EXPECT_EQ(first->failedCount, 0);
    EXPECT_EQ(first->validationFailureSummary, QString());
    // Ten templates at 0.08 each give 0.8. Batch 2 holds the remaining two: 2 × 0.08 = 0.16.
    EXPECT_EQ(first->estimatedCost, dec("0.8"));
    EXPECT_EQ(first->startedAt, now);
    EXPECT_EQ(first->completedAt, now);
    EXPECT_EQ(first->createdAt, now);
    EXPECT_EQ(first->updatedAt, now);

    const std::optional<TemplateGenerationJob> last =
        TemplateBatchGenerationService::makeCompletedBatchJob(2, masters.list, fixedClock(now));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->startTemplateNumber, 11);
    EXPECT_EQ(last->endTemplateNumber, 12);
    EXPECT_EQ(last->completedCount, 2);
    EXPECT_EQ(last->estimatedCost, dec("0.16"));

    // Batch 3 would start at position 21 of only 12 masters, and 0 and -1 are never batch numbers.
    for (qint64 missing : {0, -1, 3})
        EXPECT_FALSE(
            TemplateBatchGenerationService::makeCompletedBatchJob(missing, masters.list, fixedClock(now)))
            << missing;
    EXPECT_FALSE(TemplateBatchGenerationService::makeCompletedBatchJob(1, {}, fixedClock(now)));
}

TEST(TemplateBatchGenerationService, AGapWidensTheBatchAndAnUnknownCategoryIsSpecialtyCrafts) {
    const QDateTime now = utc("2026-02-03T04:05:06.007Z");
    Masters masters;
    // Number 10 is skipped, so the first ten masters by position are 1–9 and 11. The batch spans 1
    // to 11, and both the count and the cost follow that span (11 × 0.08 = 0.88), not the ten
    // masters.
    for (qint64 n = 1; n <= 21; ++n)
        if (n != 10)
            masters.add(n, "Crafts of Unknown Kind");
    const std::optional<TemplateGenerationJob> job =
        TemplateBatchGenerationService::makeCompletedBatchJob(1, masters.list, fixedClock(now));
    ASSERT_TRUE(job);
    EXPECT_EQ(job->startTemplateNumber, 1);
    EXPECT_EQ(job->endTemplateNumber, 11);
    EXPECT_EQ(job->completedCount, 11);
    EXPECT_EQ(job->estimatedCost, dec("0.88"));
    EXPECT_EQ(job->categoryRawValue, QStringLiteral("Specialty Crafts"));
}

} // namespace
} // namespace tallowmere
