/*
 * Checks the fixed release checklist: nine items in a set order, all incomplete, all but the last
 * required. Titles and details stay the same between calls, while ids are made new each time.
 */
#include "services/ReleaseReadinessService.h"
#include "core/BundleIdentifiers.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

TEST(ReleaseReadinessService, NineItemsAllRequiredButTheLastNoneCompleteWithNewIdsEachTime) {
    const std::vector<ProductionChecklistItem> first = ReleaseReadinessService::checklist();
    const std::vector<ProductionChecklistItem> second = ReleaseReadinessService::checklist();
    const char* titles[] = {"Build succeeds",
                            "Automated tests pass",
                            "No API keys bundled",
                            "Bundle-ID migration reviewed",
                            "Local data backup verified",
                            "Sample data optional",
                            "Commercial safety reviewed",
                            "Proof approval wording reviewed",
                            "Distribution signing pending"};
    ASSERT_EQ(first.size(), 9u);
    ASSERT_EQ(second.size(), 9u);
    // Comparing two calls item by item shows that the content is fixed but the ids are never
    // reused.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].title, QString::fromUtf8(titles[i]));
        // i < 8 marks the ninth item, about signing, as the only optional one.
        EXPECT_EQ(first[i].isRequired, i < 8) << titles[i];
        EXPECT_FALSE(first[i].isComplete);
        EXPECT_EQ(second[i].title, first[i].title);
        EXPECT_EQ(second[i].detail, first[i].detail);
        EXPECT_NE(second[i].id, first[i].id);
    }
    EXPECT_EQ(first[0].detail, QStringLiteral("Run Xcode build-for-testing on My Mac."));
    // The migration item's detail names both bundle identifiers, so changing either constant
    // changes this text.
    EXPECT_EQ(first[3].detail, QStringLiteral("Confirm old local data is backed up or migrated from ") +
                                   QLatin1String(BundleIdentifiers::legacy) +
                                   QStringLiteral(" before distributing ") +
                                   QLatin1String(BundleIdentifiers::current) + u'.');
    EXPECT_EQ(first[8].detail, QStringLiteral("Developer ID signing and notarization require Apple "
                                              "credentials outside this workspace."));
}

} // namespace
} // namespace tallowmere
