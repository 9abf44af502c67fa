/*
 * Tests how TemplateBatchGenerationService summarizes the master list batch by batch, and how
 * TemplateLibraryOrderings sorts records. The expected values show that masters are put in
 * template-number order, stable for equal numbers, and then cut into batches of ten by position.
 * Each summary carries the batch number, the first and last template number in the batch, and the
 * category of its first master (an unknown one reads "Specialty Crafts"). It also carries the
 * count of masters before the batch and after it.
 */
#include "services/library/TemplateBatchGenerationService.h"
#include "services/library/TemplateLibraryOrderings.h"
#include "services/library/TemplateLibrarySeeder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace tallowmere;

namespace {

std::vector<TemplateMasterRecord> numbered(std::vector<qint64> numbers, const char* category = "Home Décor") {
    std::vector<TemplateMasterRecord> masters;
    for (qint64 number : numbers) {
        TemplateMasterRecord master;
        master.templateNumber = number;
        master.categoryRawValue = QString::fromUtf8(category);
        masters.push_back(master);
    }
    return masters;
}

// The pointers address the vector's elements, so the vector must not grow while they are in use.
std::vector<TemplateMasterRecord*> pointers(std::vector<TemplateMasterRecord>& masters) {
    std::vector<TemplateMasterRecord*> list;
    for (TemplateMasterRecord& master : masters)
        list.push_back(&master);
    return list;
}

std::vector<qint64> range(qint64 first, qint64 last) {
    std::vector<qint64> numbers;
    for (qint64 n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

// The aggregate follows TemplateBatchSummary's member order: batch, first number, last number,
// category, masters before, masters after.
TemplateBatchSummary summary(qint64 batch, qint64 start, qint64 end, const char* category, qint64 before,
                             qint64 after) {
    return {batch, start, end, QString::fromUtf8(category), before, after};
}

TEST(TemplateBatchSummary, TheSeededLibraryHasFiftyBatchesNamedAfterTheirFirstMaster) {
    std::vector<TemplateMasterRecord> masters = TemplateLibrarySeeder::generateMasterRecords();
    std::vector<TemplateMasterRecord*> list = pointers(masters);
    // A fixed seed scrambles the input the same way on every run, and the checks then show that
    // the summaries do not depend on input order.
    std::shuffle(list.begin(), list.end(), std::mt19937(7));
    const auto summaries = TemplateBatchGenerationService::batchSummaries(list);
    ASSERT_EQ(summaries.size(), 50u);
    EXPECT_EQ(summaries[0], summary(1, 1, 10, "Home Décor", 0, 490));
    // Batch 22 covers positions 211–220, so 500 − 220 = 280 remain after it.
    EXPECT_EQ(summaries[21], summary(22, 211, 220, "Weddings and Events", 210, 280));
    EXPECT_EQ(summaries[49], summary(50, 491, 500, "Specialty Crafts", 490, 0));
    for (qint64 k = 1; k <= 50; ++k) {
        EXPECT_EQ(summaries[std::size_t(k - 1)].completedBeforeBatch, 10 * (k - 1));
        EXPECT_EQ(summaries[std::size_t(k - 1)].remainingAfterBatch, 500 - 10 * k);
    }
}

TEST(TemplateBatchSummary, BatchesAreCutByPositionNotByNumber) {
    struct Case {
        const char* name;
        std::vector<qint64> numbers;
        std::vector<TemplateBatchSummary> expected;
    };
    std::vector<qint64> withGap = range(1, 9);
    const std::vector<qint64> rest = range(11, 20);
    withGap.insert(withGap.end(), rest.begin(), rest.end());
    // With 25 masters, the third batch holds only 21–25. With the gap, the nineteen masters' first
    // ten positions end at number 11, so batch 2 starts at 12 and holds nine. Before and after are
    // counted by position: 10 and 0.
    const Case cases[] = {
        {"empty list", {}, {}},
        {"25 masters",
         range(1, 25),
         {summary(1, 1, 10, "Home Décor", 0, 15), summary(2, 11, 20, "Home Décor", 10, 5),
          summary(3, 21, 25, "Home Décor", 20, 0)}},
        {"a gap shifts later batches",
         withGap,
         {summary(1, 1, 11, "Home Décor", 0, 9), summary(2, 12, 20, "Home Décor", 10, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TemplateMasterRecord> masters = numbered(c.numbers);
        EXPECT_EQ(TemplateBatchGenerationService::batchSummaries(pointers(masters)), c.expected);
    }
}

TEST(TemplateBatchSummary, RepeatedNumbersKeepTheirInputOrder) {
    std::vector<TemplateMasterRecord> masters = numbered({2, 1, 1});
    masters[1].categoryRawValue = QStringLiteral("Kids and Babies");
    masters[2].categoryRawValue = QStringLiteral("Pets"); // names no category
    // Both masters numbered 1 keep their input order ahead of number 2, so the batch's first
    // master is masters[1].
    const auto ordered = TemplateLibraryOrderings::inMasterOrder(pointers(masters));
    EXPECT_EQ(ordered, (std::vector<TemplateMasterRecord*>{&masters[1], &masters[2], &masters[0]}));
    EXPECT_EQ(TemplateBatchGenerationService::batchSummaries(pointers(masters)).front().categoryName,
              QStringLiteral("Kids and Babies"));
    // After the swap, masters[1] names no category, so the first batch falls back to "Specialty
    // Crafts".
    std::swap(masters[1].categoryRawValue, masters[2].categoryRawValue);
    EXPECT_EQ(TemplateBatchGenerationService::batchSummaries(pointers(masters)).front().categoryName,
              QStringLiteral("Specialty Crafts"));
}

TEST(TemplateBatchSummary, AStartBeyondTheListGivesAnEmptyBatch) {
    std::vector<TemplateMasterRecord> masters = numbered({1, 2});
    // An index of 10 lies past both masters. The summary still reports batch 2, start 11 and 10
    // before, while the end is 11, the category is empty and nothing remains.
    EXPECT_EQ(TemplateBatchGenerationService::batchSummary(pointers(masters), 10),
              summary(2, 11, 11, "", 10, 0));
}

TEST(TemplateLibraryOrderings, StepsAndNumbersSortStably) {
    std::vector<TemplateProductionStep> steps;
    // Two steps share number 2, so the stable sort must keep b1 ahead of b2.
    for (auto [number, title] : {std::pair{3, "c"}, {2, "b1"}, {1, "a"}, {2, "b2"}}) {
        TemplateProductionStep step{};
        step.stepNumber = number;
        step.title = QString::fromLatin1(title);
        steps.push_back(step);
    }
    QStringList titles;
    for (const auto& step : TemplateLibraryOrderings::inStepOrder(steps))
        titles << step.title;
    EXPECT_EQ(titles, (QStringList{"a", "b1", "b2", "c"}));
    EXPECT_EQ(TemplateLibraryOrderings::inNumberOrder({5, -1, 3}), (std::vector<qint64>{-1, 3, 5}));
}

} // namespace
