/*
 * Gives a sample enum one enumCases specialization with a raw value and a display name per case.
 * It then checks that rawValue, displayName, parseRawValue and allCases all read that one table.
 */
#include "core/Enumeration.h"

#include <gtest/gtest.h>

namespace tallowmere {
enum class SampleLevel { beginner, confidentBeginner };
template <>
inline constexpr EnumCase<SampleLevel> enumCases<SampleLevel>[] = {
    {SampleLevel::beginner, "beginner", "Beginner"},
    {SampleLevel::confidentBeginner, "confidentBeginner", "Confident Beginner"},
};
} // namespace tallowmere

using namespace tallowmere;

TEST(EnumerationTest, RawValuesDisplayNamesAndParsing) {
    EXPECT_EQ(rawValue(SampleLevel::confidentBeginner), QStringLiteral("confidentBeginner"));
    EXPECT_EQ(displayName(SampleLevel::confidentBeginner), QStringLiteral("Confident Beginner"));
    // Parsing matches the raw value exactly. The display spelling "Beginner" yields nullopt, so
    // case is not ignored and display names are not accepted.
    EXPECT_EQ(parseRawValue<SampleLevel>(QStringLiteral("beginner")), SampleLevel::beginner);
    EXPECT_EQ(parseRawValue<SampleLevel>(QStringLiteral("Beginner")), std::nullopt);
    // allCases follows the order of the table's entries.
    EXPECT_EQ(allCases<SampleLevel>(), (std::vector{SampleLevel::beginner, SampleLevel::confidentBeginner}));
}
