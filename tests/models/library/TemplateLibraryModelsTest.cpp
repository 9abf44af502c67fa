/*
 * Checks the library's enum helpers and record types. Raw values parse only when they equal a
 * case's text up to Unicode canonical equivalence, and a stored value that matches no case reads
 * as a fixed case for each enum. The ten categories' required template counts add up to 500.
 * Master records keep raw strings behind typed accessors and show a zero-padded number.
 */
#include "models/library/TemplateLibraryRecords.h"

#include <numeric>

#include <gtest/gtest.h>

using namespace tallowmere;

TEST(CraftTemplateClassification, ParsingIsExactUpToCanonicalEquivalence) {
    struct Case {
        const char* text;
        std::optional<CraftTemplateCategory> category;
    };
    // Precomposed é and e followed by a combining acute both parse, as does the Kelvin sign for K.
    // A change of case, a plain e, a leading or trailing space, the case's identifier or empty
    // text all parse to nothing.
    const Case cases[] = {
        {"Home D\u00e9cor", CraftTemplateCategory::homeDecor},
        {"Home De\u0301cor", CraftTemplateCategory::homeDecor},
        {"\u212Aids and Babies", CraftTemplateCategory::kidsBabies}, // Kelvin sign, canonically K
        {"Specialty Crafts", CraftTemplateCategory::specialtyCrafts},
        {"home d\u00e9cor", std::nullopt},
        {"Home Decor", std::nullopt},
        {" Home D\u00e9cor", std::nullopt},
        {"Kids and Babies ", std::nullopt},
        {"homeDecor", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(parseRawValue<CraftTemplateCategory>(QString::fromUtf8(each.text)), each.category)
            << each.text;
    // The raw value keeps the precomposed é (bytes C3 A9). The literal is split because a hex
    // escape runs on through every hex digit, so "\xa9c" would read as a single escape.
    EXPECT_EQ(rawValue(CraftTemplateCategory::homeDecor).toUtf8(), QByteArray("Home D\xc3\xa9"
                                                                              "cor"));

    // A skill level's raw value is its identifier and its display name is separate. Parsing
    // accepts only the raw value.
    EXPECT_EQ(parseRawValue<CraftSkillLevel>(QStringLiteral("confidentBeginner")),
              CraftSkillLevel::confidentBeginner);
    EXPECT_EQ(parseRawValue<CraftSkillLevel>(QStringLiteral("Confident Beginner")), std::nullopt);
    EXPECT_EQ(displayName(CraftSkillLevel::confidentBeginner), QStringLiteral("Confident Beginner"));
    EXPECT_EQ(displayName(CraftTemplateStatus::approved), QStringLiteral("approved"));
    // Unknown stored text falls back: "Approved" reads as draft, "expert" as beginner, empty as
    // medium and "done" as queued. "paused" is a real case and is kept.
    EXPECT_EQ(storedCase<CraftTemplateStatus>(QStringLiteral("Approved")), CraftTemplateStatus::draft);
    EXPECT_EQ(storedCase<CraftSkillLevel>(QStringLiteral("expert")), CraftSkillLevel::beginner);
    EXPECT_EQ(storedCase<CommercialSellingPotential>(QString()), CommercialSellingPotential::medium);
    EXPECT_EQ(storedCase<TemplateGenerationJobStatus>(QStringLiteral("done")),
              TemplateGenerationJobStatus::queued);
    EXPECT_EQ(storedCase<TemplateGenerationJobStatus>(QStringLiteral("paused")),
              TemplateGenerationJobStatus::paused);
}

TEST(CraftTemplateClassification, CategoryCountsAddUpToTheLibrary) {
    const auto categories = allCases<CraftTemplateCategory>();
    ASSERT_EQ(categories.size(), 10u);
    EXPECT_EQ(
        std::accumulate(categories.begin(), categories.end(), 0,
                        [](int sum, CraftTemplateCategory c) { return sum + requiredTemplateCount(c); }),
        500);
    EXPECT_EQ(requiredTemplateCount(CraftTemplateCategory::holidaysSeasonal), 90);
    EXPECT_EQ(requiredTemplateCount(categories.back()), 10);
}

TEST(TemplateLibraryRecords, TypedAccessorsAndDisplayNumber) {
    TemplateMasterRecord master;
    // A fresh record reads as specialtyCrafts and draft. A raw category that matches no case, such
    // as "Party", also reads as specialtyCrafts.
    EXPECT_EQ(master.category(), CraftTemplateCategory::specialtyCrafts);
    EXPECT_EQ(master.status(), CraftTemplateStatus::draft);
    master.categoryRawValue = QStringLiteral("Party");
    EXPECT_EQ(master.category(), CraftTemplateCategory::specialtyCrafts);
    master.setCategory(CraftTemplateCategory::kidsBabies);
    EXPECT_EQ(master.categoryRawValue, QStringLiteral("Kids and Babies"));
    master.setStatus(CraftTemplateStatus::published);
    EXPECT_EQ(master.statusRawValue, QStringLiteral("published"));

    // Numbers are padded to a width of three, and the sign counts toward it: 7 gives "007", -1
    // gives "-01", and 1000 keeps all four digits.
    const std::pair<qint64, const char*> numbers[] = {{1, "001"},     {7, "007"}, {42, "042"}, {500, "500"},
                                                      {1000, "1000"}, {0, "000"}, {-1, "-01"}};
    for (const auto& [number, text] : numbers) {
        master.templateNumber = number;
        EXPECT_EQ(master.displayNumber(), QString::fromLatin1(text));
    }

    // The constructor takes the name and the required count from the category, which gives 55 for
    // weddingsEvents, and keeps the order it is given.
    const TemplateCategoryRecord category(QUuid::createUuid(), CraftTemplateCategory::weddingsEvents, 3, {},
                                          {});
    EXPECT_EQ(category.name, QStringLiteral("Weddings and Events"));
    EXPECT_EQ(category.requiredTemplateCount, 55);
    EXPECT_EQ(category.displayOrder, 3);
}
