/*
 * Checks how the metrics service counts master and detailed templates by status text, counts
 * unresolved duplicate flags, and averages cost, price and margin. Library keeps each kind of
 * record in a deque and a pointer to it in a vector, so the vectors passed to metrics stay valid
 * as records are appended.
 */
#include "services/library/TemplateLibraryMetricsService.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <deque>

namespace tallowmere {
namespace {

using testing::dec;

struct Library {
    std::deque<TemplateMasterRecord> masterRecords;
    std::deque<CraftTemplate> templateRecords;
    std::deque<DuplicateReviewFlag> flagRecords;
    std::vector<TemplateMasterRecord*> masters;
    std::vector<CraftTemplate*> templates;
    std::vector<DuplicateReviewFlag*> flags;

    void master(const char* status) {
        TemplateMasterRecord& m = masterRecords.emplace_back();
        m.statusRawValue = QString::fromLatin1(status);
        masters.push_back(&m);
    }
    // Returns the new template so a test can change it further, as the draft case does when it
    // replaces the content with unreadable bytes.
    CraftTemplate& detailed(const char* status, const char* cost, const char* price, const char* margin) {
        CraftTemplate& t = templateRecords.emplace_back();
        t.statusRawValue = QString::fromLatin1(status);
        t.estimatedMaterialCost = dec(cost);
        t.suggestedRetailPrice = dec(price);
        DetailedCraftTemplateContent content = DetailedCraftTemplateContent::empty();
        content.pricing.estimatedGrossMargin = dec(margin);
        t.contentData = encodeJson(content);
        templates.push_back(&t);
        return t;
    }
    // Only an unresolved flag is expected to add to duplicateFlagCount.
    void flag(bool resolved) {
        DuplicateReviewFlag& f = flagRecords.emplace_back();
        f.isResolved = resolved;
        flags.push_back(&f);
    }
    TemplateLibraryMetrics metrics() const {
        return TemplateLibraryMetricsService::metrics(masters, templates, flags);
    }
};

TEST(TemplateLibraryMetricsService, AnEmptyLibraryHasZeroCountsAndAverages) {
    EXPECT_EQ(Library().metrics(), TemplateLibraryMetrics());
}

TEST(TemplateLibraryMetricsService, CountsStatusesByExactTextAndAveragesAtFullPrecision) {
    Library library;
    for (const char* status : {"review", "review", "published", "approved", "Review", "draft", "unknown"})
        library.master(status);
    library.detailed("review", "10", "30", "60");
    library.detailed("approved", "10", "40", "50");
    library.detailed("published", "11", "45", "40.5");
    library.detailed("archived", "0", "0", "0");
    library.detailed("REVIEW", "0", "5", "0");
    // The draft's content is not JSON, so it adds 0 to the margin total but still counts among the
    // six templates averaged.
    library.detailed("draft", "3", "1", "0").contentData = QByteArray("not json");
    library.flag(false);
    library.flag(true);
    library.flag(false);

    const TemplateLibraryMetrics metrics = library.metrics();
    EXPECT_EQ(metrics.masterTemplateCount, 7);
    EXPECT_EQ(metrics.detailedTemplateCount, 6);
    EXPECT_EQ(metrics.awaitingReviewCount, 3);
    EXPECT_EQ(metrics.publishedOrApprovedCount, 2);
    EXPECT_EQ(metrics.duplicateFlagCount, 2);
    // Material costs 10+10+11+0+0+3 = 34 over six templates, kept as an exact quotient rather than
    // rounded to cents.
    EXPECT_EQ(metrics.averageMaterialCost, dec("34") / dec("6"));
    EXPECT_EQ(metrics.averageMaterialCost.toString(),
              QStringLiteral("5.6666666666666666666666666666666666667"));
    // Prices 30+40+45+0+5+1 = 121 over 6; margins 60+50+40.5+0+0+0 = 150.5 over 6, the unreadable
    // draft adding 0.
    EXPECT_EQ(metrics.averageRetailPrice, dec("121") / dec("6"));
    EXPECT_EQ(metrics.averageGrossMargin, dec("150.5") / dec("6"));
}

TEST(TemplateLibraryMetricsService, ResolvedFlagsAloneCountNothing) {
    Library library;
    library.flag(true);
    library.flag(true);
    EXPECT_EQ(library.metrics().duplicateFlagCount, 0);
}

} // namespace
} // namespace tallowmere
