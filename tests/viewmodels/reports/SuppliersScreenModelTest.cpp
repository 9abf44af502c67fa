/*
 * Tests how the suppliers screen model groups inventory materials into supplier rows. Each row has
 * a name, a material count and a stock value, and the badge counts the rows. Parameterised cases
 * cover empty input, blank supplier texts, value sums, case-insensitive sorting and trailing
 * spaces. A separate test keeps names that differ only in case apart.
 */
#include "viewmodels/reports/SuppliersScreenModel.h"

#include "services/reports/ReportsTestShop.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace reports_testing;

// One grouping case: its gtest name, the materials to add and the rows expected back.
struct GroupingCase {
    const char* name;
    std::vector<MaterialFields> materials;
    std::vector<SupplierRow> rows;
};

class SuppliersGroupingTest : public ::testing::TestWithParam<GroupingCase> {};

// The badge must always count exactly the rows returned.
TEST_P(SuppliersGroupingTest, GroupsByTheStoredTextAndSortsIgnoringCase) {
    const GroupingCase& c = GetParam();
    Shop shop;
    for (const MaterialFields& fields : c.materials)
        shop.material(fields);
    SuppliersScreenModel model;
    model.setInventory(shop.inventory);
    EXPECT_EQ(model.supplierRows(), c.rows);
    EXPECT_EQ(model.badgeText(), QString::number(c.rows.size()) + QStringLiteral(" suppliers"));
}

// A material named "M" with the given supplier text; stock and cost default to zero.
MaterialFields from(const char* supplier, const char* onHand = "0", const char* cost = "0") {
    return {.name = "M", .onHand = onHand, .cost = cost, .supplier = supplier};
}

SupplierRow row(const char* name, std::int64_t count, const char* value) {
    return {QString::fromUtf8(name), count, testing::dec(value)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuppliersGroupingTest,
    ::testing::Values(GroupingCase{"NoMaterials", {}, {}},
                      GroupingCase{"BlankTextsAndTheLiteralNameShareTheUnassignedRow",
                                   {from(""), from("  \n\t"), from("Unassigned Supplier", "2", "3")},
                                   {row("Unassigned Supplier", 3, "6")}},
                      GroupingCase{"ValueIsOnHandTimesCostUnrounded",
                                   {from("Mug Co", "12", "6.75"), from("Mug Co", "0", "99"),
                                    from("Mug Co", "1", "0.001"), from("Mug Co", "-2", "1")},
                                   {row("Mug Co", 4, "79.001")}},
                      GroupingCase{
                          "LowerCaseSortsAmongCapitals",
                          {from("Zed Supply"), from("acme"), from("Blanks Inc")},
                          {row("acme", 1, "0"), row("Blanks Inc", 1, "0"), row("Zed Supply", 1, "0")}},
                      GroupingCase{"ATrailingSpaceMakesARowOfItsOwn",
                                   {from("Vinyl Hub "), from("Vinyl Hub"), from("Vinyl Hub ")},
                                   {row("Vinyl Hub", 1, "0"), row("Vinyl Hub ", 2, "0")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Names differing only in case form separate rows. Sorting ignores case, so they sit side by side,
// but their order among themselves is not checked.
TEST(SuppliersScreenModelTest, NamesDifferingOnlyInCaseStayApartAndSideBySide) {
    Shop shop;
    for (const char* supplier : {"beta", "Alpha", "BETA", "Gamma", "Beta"})
        shop.material(from(supplier));
    SuppliersScreenModel model;
    model.setInventory(shop.inventory);
    std::vector<QString> names;
    for (const SupplierRow& row : model.supplierRows())
        names.push_back(row.name);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names.front(), QStringLiteral("Alpha"));
    EXPECT_EQ(names.back(), QStringLiteral("Gamma"));
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(names[i].toLower(), QStringLiteral("beta"));
}

} // namespace
} // namespace tallowmere
