/*
 * Checks how a business report renders itself as CSV and printable text, how a row's id is formed,
 * and the list of report kinds with parsing from their display titles. The rendering cases build
 * reports directly from a title, rows and a summary, without the report service.
 */
#include "services/reports/BusinessReport.h"
#include "services/reports/ReportKind.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

struct RenderingCase {
    const char* name;
    std::vector<BusinessReportRow> rows;
    const char* csv;
    const char* printable;
};

class BusinessReportRenderingTest : public ::testing::TestWithParam<RenderingCase> {};

// CSV is a header line, then one line per row with every field in double quotes and inner quotes
// doubled, joined by \n with no trailing newline. Printable text is the title, a blank line, the
// summary and a blank line, then each row as "label: value" above its detail, with a blank line
// between rows.
TEST_P(BusinessReportRenderingTest, RendersCsvAndPrintableText) {
    const RenderingCase& c = GetParam();
    const BusinessReport report{QStringLiteral("Title"), c.rows, QStringLiteral("Summary.")};
    EXPECT_EQ(report.csv(), QString::fromUtf8(c.csv));
    EXPECT_EQ(report.printableText(), QString::fromUtf8(c.printable));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BusinessReportRenderingTest,
    ::testing::Values(RenderingCase{"NoRows", {}, "label,value,detail", "Title\n\nSummary.\n\n"},
                      RenderingCase{"EveryFieldQuoted",
                                    {{"Mugs", "$40.00", "Product category revenue"}},
                                    "label,value,detail\n\"Mugs\",\"$40.00\",\"Product category revenue\"",
                                    "Title\n\nSummary.\n\nMugs: $40.00\nProduct category revenue"},
                      RenderingCase{"QuotesDoubledCommasAndLineFeedsKept",
                                    {{"A\"B", "$1,200.00", "two\nlines"}},
                                    "label,value,detail\n\"A\"\"B\",\"$1,200.00\",\"two\nlines\"",
                                    "Title\n\nSummary.\n\nA\"B: $1,200.00\ntwo\nlines"},
                      RenderingCase{"EmptyFieldsAndSpacesAsTheyAre",
                                    {{" x ", "", ""}, {"Next", "1", "d"}},
                                    "label,value,detail\n\" x \",\"\",\"\"\n\"Next\",\"1\",\"d\"",
                                    "Title\n\nSummary.\n\n x : \n\n\nNext: 1\nd"},
                      RenderingCase{"IdenticalRowsBothKept",
                                    {{"Same", "1", "d"}, {"Same", "1", "d"}},
                                    "label,value,detail\n\"Same\",\"1\",\"d\"\n\"Same\",\"1\",\"d\"",
                                    "Title\n\nSummary.\n\nSame: 1\nd\n\nSame: 1\nd"}),
    [](const auto& info) { return std::string(info.param.name); });

// The id joins the three texts with no separator, so "ab" + "c" and "a" + "bc" share an id while
// the rows still compare unequal.
TEST(BusinessReportRowTest, IdentityIsTheThreeTextsRunTogether) {
    const BusinessReportRow a{QStringLiteral("ab"), QStringLiteral("c"), QStringLiteral("")};
    const BusinessReportRow b{QStringLiteral("a"), QStringLiteral("bc"), QStringLiteral("")};
    EXPECT_EQ(a.id(), QStringLiteral("abc"));
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a, b);
}

// Parsing accepts only the exact display text. A change of case, a space in place of a hyphen, a
// trailing space or an empty string all give nullopt.
TEST(ReportKindTest, SixteenKindsInPickerOrderCreatedOnlyFromTheirExactTitles) {
    const std::vector<ReportKind> kinds = allCases<ReportKind>();
    ASSERT_EQ(kinds.size(), 16u);
    EXPECT_EQ(rawValue(kinds.front()), QStringLiteral("Daily Sales"));
    EXPECT_EQ(rawValue(kinds.back()), QStringLiteral("Revenue-Goal Progress"));
    EXPECT_EQ(parseRawValue<ReportKind>(QStringLiteral("Low-Stock Inventory")),
              ReportKind::lowStockInventory);
    EXPECT_EQ(parseRawValue<ReportKind>(QStringLiteral("Sales by Product")), ReportKind::salesByProduct);
    for (const char* text :
         {"Low-stock Inventory", "Low Stock Inventory", "Sales By Product", "Daily Sales ", ""})
        EXPECT_EQ(parseRawValue<ReportKind>(QString::fromUtf8(text)), std::nullopt) << text;
}

} // namespace
} // namespace tallowmere
