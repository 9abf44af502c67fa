/*
 * Tests the order totals calculator with worked examples. The subtotal is the sum of quantity ×
 * price. The discount is held between zero and the subtotal. Tax is a percentage of what remains,
 * rounded half to even, as is the total. The balance is taken from the unrounded total and is
 * never below zero. Each expected result lists the eight amounts in the order of the result's
 * fields.
 */
#include "services/OrderTotalsCalculator.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <array>

namespace tallowmere {
// Shows the amounts when a comparison fails.
void PrintTo(const OrderTotalsResult& r, std::ostream* os) {
    // Declared in the library's namespace so that the test framework finds it through
    // argument-dependent lookup.
    for (const Decimal& amount : {r.subtotal, r.appliedDiscount, r.taxableSubtotal, r.salesTax,
                                  r.customerTotal, r.totalCost, r.expectedGrossProfit, r.remainingBalance})
        *os << amount.toString().toStdString() << " ";
}
} // namespace tallowmere

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// Subtotal: 3 × 12.50 + 2 × 8.00 = 53.50. Cost: 3 × 4.10 + 2 × 2.25 = 16.80.
const std::vector<OrderLineTotalInput> sampleLines = {
    {3, dec("12.50"), dec("4.10")},
    {2, dec("8.00"), dec("2.25")},
};

// The arguments are the lines, the discount, the tax rate as a percentage, and the amount paid.
OrderTotalsInput input(std::vector<OrderLineTotalInput> lines, const char* discount, const char* tax,
                       const char* paid) {
    return OrderTotalsInput{std::move(lines), dec(discount), dec(tax), dec(paid)};
}

// The eight amounts in result order.
OrderTotalsResult result(const std::array<const char*, 8>& a) {
    return OrderTotalsResult{dec(a[0]), dec(a[1]), dec(a[2]), dec(a[3]),
                             dec(a[4]), dec(a[5]), dec(a[6]), dec(a[7])};
}

TEST(OrderTotalsCalculatorTest, WorkedExamplesComeOutToTheCent) {
    struct TotalsCase {
        const char* name;
        OrderTotalsInput input;
        OrderTotalsResult expected;
    };
    // The first row traced: 53.50 − 5 = 48.50, and 8.25% of it is 4.00125, which rounds to 4.00.
    // The total 52.50125 rounds to 52.50, and 52.50 − 20 = 32.50. With a negative subtotal of −20,
    // the applied discount is −20, so the taxable amount becomes 0.
    const TotalsCase cases[] = {
        {"two lines, discount, tax, deposit", input(sampleLines, "5", "8.25", "20"),
         result({"53.50", "5.00", "48.50", "4.00", "52.50", "16.80", "31.70", "32.50"})},
        {"paid in full", input(sampleLines, "5", "8.25", "60"),
         result({"53.50", "5.00", "48.50", "4.00", "52.50", "16.80", "31.70", "0"})},
        {"discount above the subtotal", input(sampleLines, "100", "8.25", "20"),
         result({"53.50", "53.50", "0", "0", "0", "16.80", "-16.80", "0"})},
        {"negative discount counts as none", input(sampleLines, "-5", "8.25", "20"),
         result({"53.50", "0", "53.50", "4.41", "57.91", "16.80", "36.70", "37.91"})},
        {"ties round to the even cent", input({{1, dec("10.50"), 0}}, "0", "5", "0"),
         result({"10.50", "0", "10.50", "0.52", "11.02", "0", "10.50", "11.02"})},
        // 11.025 − 0.01 = 11.015 rounds to 11.02; the rounded total would have given 11.01.
        {"balance from the unrounded total", input({{1, dec("10.50"), 0}}, "0", "5", "0.01"),
         result({"10.50", "0", "10.50", "0.52", "11.02", "0", "10.50", "11.02"})},
        {"no lines, negative payment", input({}, "0", "8.25", "-10"),
         result({"0", "0", "0", "0", "0", "0", "0", "10"})},
        {"a line of quantity 0 adds nothing", input({{0, dec("99.99"), 50}, {1, 10, 4}}, "0", "0", "0"),
         result({"10", "0", "10", "0", "10", "4", "6", "10"})},
        {"negative subtotal", input({{1, -20, 5}}, "5", "10", "0"),
         result({"-20", "-20", "0", "0", "0", "5", "-5", "0"})},
    };
    // The row's name is printed beside the amounts when a row fails.
    for (const TotalsCase& c : cases)
        EXPECT_EQ(OrderTotalsCalculator::calculate(c.input), c.expected) << c.name;
}

TEST(OrderTotalsCalculatorTest, LinesMultiplyExactlyAndCompareByValue) {
    const OrderLineTotalInput line{3, dec("12.5"), dec("4.10")};
    EXPECT_EQ(line.lineTotal(), dec("37.5"));
    EXPECT_EQ(line.lineCost(), dec("12.3"));
    // Equality is by value, so 12.5 and 12.50 match. A different quantity does not match.
    EXPECT_EQ(line, (OrderLineTotalInput{3, dec("12.50"), dec("4.1")}));
    EXPECT_NE(line, (OrderLineTotalInput{2, dec("12.50"), dec("4.1")}));
}

} // namespace
