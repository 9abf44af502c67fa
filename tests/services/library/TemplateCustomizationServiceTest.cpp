/*
 * Tests makeUserCopy, which turns a CraftTemplate into a user-owned draft under a new identity and
 * leaves the source untouched. The source is the FHWL-001 sample master, renumbered as template 7
 * and expanded by the seeder. A fixed clock sets the copy time.
 */
#include "services/library/TemplateCustomizationService.h"

#include "services/library/LibrarySampleGolden.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// This is 1,700,000,000.900 seconds after the epoch. The id suffix keeps only the whole seconds,
// 1700000000, and drops the .900.
const QDateTime copyTime = QDateTime::fromMSecsSinceEpoch(1'700'000'000'900, Qt::UTC);

CraftTemplate seededSeven() {
    TemplateMasterRecord master = goldenMaster(QStringLiteral("FHWL-001"));
    master.templateId = QStringLiteral("FHWL-007");
    master.templateNumber = 7;
    return TemplateLibrarySeeder::detailedTemplate(master);
}

TEST(TemplateCustomizationService, CopyIsTheUsersOwnDraftUnderANewIdentity) {
    CraftTemplate source = seededSeven();
    // Favorite, a validation time and a wrong gross profit are set on the source, so the checks
    // can show that the copy does not carry them over.
    source.isFavorite = true;
    source.lastValidatedAt = utc("2025-01-01T00:00:00.000Z");
    source.estimatedGrossProfit = dec("999");
    const CraftTemplate copy = TemplateCustomizationService::makeUserCopy(
        source, QStringLiteral("Customized"), fixedClock(copyTime));
    EXPECT_NE(copy.id, source.id);
    EXPECT_EQ(copy.templateId, QStringLiteral("FHWL-007-USER-1700000000"));
    EXPECT_EQ(copy.templateNumber, 7);
    EXPECT_EQ(copy.masterTemplateId, QStringLiteral("FHWL-007"));
    EXPECT_EQ(copy.title, source.title + QStringLiteral(" Customized"));
    EXPECT_EQ(copy.subcategory, source.subcategory);
    EXPECT_EQ(copy.projectType, source.projectType);
    EXPECT_EQ(copy.primaryOccasion, source.primaryOccasion);
    EXPECT_EQ(copy.estimatedCompletionMinutes, source.estimatedCompletionMinutes);
    // Profit is recomputed as retail minus material cost rather than copied, so the source's 999
    // is ignored.
    EXPECT_EQ(copy.estimatedGrossProfit, source.suggestedRetailPrice - source.estimatedMaterialCost);
    EXPECT_EQ(copy.statusRawValue, QStringLiteral("draft"));
    EXPECT_FALSE(copy.isMasterTemplate);
    EXPECT_TRUE(copy.isUserOwnedCopy);
    EXPECT_FALSE(copy.isFavorite);
    EXPECT_EQ(copy.content(), source.content());
    EXPECT_EQ(copy.createdAt, copyTime);
    EXPECT_EQ(copy.updatedAt, copyTime);
    EXPECT_EQ(copy.createdBy, QStringLiteral("user"));
    EXPECT_EQ(copy.version, 2);
    EXPECT_EQ(copy.source, QStringLiteral("customization"));
    EXPECT_FALSE(copy.lastValidatedAt);
    EXPECT_TRUE(source.isFavorite);
    EXPECT_EQ(source.templateId, QStringLiteral("FHWL-007"));

    // A copy of a copy appends another -USER- suffix with the new seconds, 1700000005. It adds a
    // space to the title even when the suffix is empty, and raises the version from 2 to 3.
    const CraftTemplate again =
        TemplateCustomizationService::makeUserCopy(copy, QString(), fixedClock(copyTime.addSecs(5)));
    EXPECT_EQ(again.templateId, QStringLiteral("FHWL-007-USER-1700000000-USER-1700000005"));
    EXPECT_EQ(again.title, copy.title + u' ');
    EXPECT_EQ(again.version, 3);
}

TEST(TemplateCustomizationService, UnknownStoredTextsAreCopiedAsTheirFallbacks) {
    CraftTemplate source = seededSeven();
    // None of these texts matches a known value exactly: the category lacks its accent, the skill
    // level is not one that is recognized, and the potential is upper case. Each therefore falls
    // back, to Specialty Crafts, beginner and medium in turn.
    source.categoryRawValue = QStringLiteral("Home Decor");
    source.skillLevelRawValue = QStringLiteral("Expert");
    source.commercialPotentialRawValue = QStringLiteral("HIGH");
    const CraftTemplate copy = TemplateCustomizationService::makeUserCopy(
        source, QStringLiteral("Customized"), fixedClock(utc("2026-03-04T05:06:07.000Z")));
    EXPECT_EQ(copy.categoryRawValue, QStringLiteral("Specialty Crafts"));
    EXPECT_EQ(copy.skillLevelRawValue, QStringLiteral("beginner"));
    EXPECT_EQ(copy.commercialPotentialRawValue, QStringLiteral("medium"));
}

} // namespace
} // namespace tallowmere
