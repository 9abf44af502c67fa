/*
 * Checks Decimal's text parsing, its equality and order, its four arithmetic operators, its
 * errors, its int64 and double conversions, and its rounding to a scale. Most tests walk a table
 * of text cases built through the dec helper and compare the result's toString against exact
 * expected text. Results therefore carry the digits, the sign and the plain notation of the
 * output. The tables pin 38 significant digits as the kept precision and ties away from zero as
 * the arithmetic rounding.
 */
#include "core/Decimal.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// A null expected text means fromString must return an empty optional for that input.
struct TextCase {
    const char* input;
    const char* expected; // nullptr: refused
};

// Trailing zeros and the sign of zero are dropped, an exponent is written out in plain digits, and
// a lone leading or trailing point is accepted. Surrounding spaces, a decimal comma, hex, NaN, a
// bare sign or point, and an exponent as large as 5000 are all refused.
TEST(DecimalTest, ParsesExactTextAndWritesPlainNotation) {
    const TextCase cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"0.00", "0"},
        {"4.50", "4.5"},
        {"+12", "12"},
        {"-0.001", "-0.001"},
        {".5", "0.5"},
        {"5.", "5"},
        {"1e3", "1000"},
        {"1.5E-2", "0.015"},
        {"100", "100"},
        {"12345678901234567890123456789012345678", "12345678901234567890123456789012345678"},
        {"0.00000000000000000000000000000000000001", "0.00000000000000000000000000000000000001"},
        // 60 digits are rounded to 38 significant digits, ties away from zero.
        {"123456789012345678901234567890123456785000000000000000000000",
         "123456789012345678901234567890123456790000000000000000000000"},
        {"", nullptr},
        {"abc", nullptr},
        {"12.5.3", nullptr},
        {"1e5000", nullptr},
        {"1e", nullptr},
        {"-", nullptr},
        {".", nullptr},
        {" 1", nullptr},
        {"1 ", nullptr},
        {"1,5", nullptr},
        {"0x10", nullptr},
        {"NaN", nullptr},
    };
    for (const TextCase& c : cases) {
        auto value = Decimal::fromString(c.input);
        if (c.expected == nullptr) {
            EXPECT_FALSE(value.has_value()) << c.input;
        } else {
            // ASSERT rather than EXPECT, because value-> on an empty optional must not be reached.
            ASSERT_TRUE(value.has_value()) << c.input;
            EXPECT_EQ(value->toString(), QString::fromLatin1(c.expected)) << c.input;
        }
    }
}

TEST(DecimalTest, EqualityAndOrderAreByValue) {
    EXPECT_EQ(dec("3"), dec("3.00"));
    EXPECT_EQ(dec("3").hash(), dec("3.00").hash());
    EXPECT_EQ(Decimal(300), dec("3e2"));
    EXPECT_LT(dec("-1"), dec("0.5"));
    EXPECT_LT(dec("0.1"), dec("0.10000000000000000000000000000000000001"));
    EXPECT_GT(dec("-0.1"), dec("-0.2"));
    EXPECT_LT(dec("99"), dec("100"));
    EXPECT_EQ(Decimal(), dec("-0"));
}

struct ArithmeticCase {
    const char* a;
    char op;
    const char* b;
    const char* expected;
};

// Worked example: 2/3 is 0.666… and is cut at 38 significant digits. The 39th digit is a 6, so the
// last kept digit rises to 7. With 1/3 the 39th digit is a 3, so the last kept digit stays 3.
TEST(DecimalTest, ArithmeticRoundsToThirtyEightDigitsTiesAwayFromZero) {
    const ArithmeticCase cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1.10", '+', "2.205", "3.305"},
        {"5", '-', "7.25", "-2.25"},
        {"19.99", '*', "3", "59.97"},
        {"-1.5", '*', "1.5", "-2.25"},
        {"1", '/', "3", "0.33333333333333333333333333333333333333"},
        {"2", '/', "3", "0.66666666666666666666666666666666666667"},
        {"-2", '/', "3", "-0.66666666666666666666666666666666666667"},
        {"1", '/', "4", "0.25"},
        {"10", '/', "4", "2.5"},
        {"0", '/', "7", "0"},
        // Divisors within 64 bits take the long division; wider ones the wide one.
        {"1", '/', "18446744073709551615", "0.000000000000000000054210108624275221703311375920552804341"},
        {"5", '/', "18446744073709551616", "0.00000000000000000027105054312137610850186320021748542786"},
        {"99999999999999999999999999999999999999", '/', "7", "14285714285714285714285714285714285714"},
        {"-0.05", '/', "0.0003", "-166.66666666666666666666666666666666667"},
        // 39-digit sums round their last digit; a tie goes away from zero.
        {"99999999999999999999999999999999999999", '+', "1", "100000000000000000000000000000000000000"},
        {"12345678901234567890123456789012345675", '*', "10.1", "124691356902469135690246913569024691320"},
        {"0.12345678901234567890123456789012345675", '+', "1", "1.1234567890123456789012345678901234568"},
        {"-0.12345678901234567890123456789012345675", '-', "1", "-1.1234567890123456789012345678901234568"},
        // A tiny addend below the last kept digit vanishes.
        {"1e40", '-', "1e-100", "10000000000000000000000000000000000000000"},
        {"1e-100", '+', "1e40", "10000000000000000000000000000000000000000"},
        {"12345678901234567890123456789012345678", '*', "12345678901234567890123456789012345678",
         "152415787532388367504953515625666819430000000000000000000000000000000000000"},
    };
    for (const ArithmeticCase& c : cases) {
        Decimal a = dec(c.a);
        Decimal b = dec(c.b);
        Decimal result;
        switch (c.op) {
        case '+':
            result = a + b;
            break;
        case '-':
            result = a - b;
            break;
        case '*':
            result = a * b;
            break;
        case '/':
            result = a / b;
            break;
        }
        EXPECT_EQ(result.toString(), QString::fromLatin1(c.expected)) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

// Zero divided by zero throws as well. 9e160 squared is 8.1e321, which goes past what the type
// accepts, so the product throws rather than yielding some value.
TEST(DecimalTest, DivisionByZeroAndOverflowAreClearErrors) {
    EXPECT_THROW(dec("1") / Decimal(), DecimalError);
    EXPECT_THROW(dec("0") / Decimal(), DecimalError);
    Decimal huge = dec("9e160");
    EXPECT_THROW(huge * huge, DecimalError);
}

// The int64 minimum has no positive int64 counterpart, so it is the hardest case for an exact
// conversion.
TEST(DecimalTest, IntegersConvertExactlyAtTheInt64Bounds) {
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(Decimal(lowest).toString(), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(Decimal(highest).toString(), QStringLiteral("9223372036854775807"));
    EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()).toString(),
              QStringLiteral("18446744073709551615"));
    EXPECT_EQ(Decimal(highest).clampedInt64(), highest);
    EXPECT_EQ(Decimal(lowest).clampedInt64(), lowest);
    // clampedInt64 saturates: 9223372036854775808 clamps down to the maximum, and -1e30 clamps up
    // to the minimum. In between it truncates toward zero, so -2.9 becomes -2 and 1e-50 becomes 0.
    EXPECT_EQ((Decimal(highest) + 1).clampedInt64(), highest);
    EXPECT_EQ(dec("-1e30").clampedInt64(), lowest);
    EXPECT_EQ(dec("-2.9").clampedInt64(), -2);
    EXPECT_EQ(dec("2.9").clampedInt64(), 2);
    EXPECT_EQ(dec("1e-50").clampedInt64(), 0);
}

struct RoundingCase {
    const char* value;
    int scale;
    RoundingMode mode;
    const char* expected;
};

// Bankers rounding sends a tie to the even digit: for 2.345 the kept 4 is even and stays, giving
// 2.34, while for 2.355 the odd 5 rises to 2.36. 2.3451 is no tie, so it rounds up. up goes toward
// positive infinity (-1.21 becomes -1.2) and down toward negative infinity (-1.21 becomes -1.3). A
// negative result that rounds to zero is written as "0".
TEST(DecimalTest, RoundsToAScaleInEachMode) {
    const RoundingCase cases[] = {
        {"2.345", 2, RoundingMode::plain, "2.35"},
        {"2.345", 2, RoundingMode::bankers, "2.34"},
        {"2.355", 2, RoundingMode::bankers, "2.36"},
        {"-2.345", 2, RoundingMode::plain, "-2.35"},
        {"-2.345", 2, RoundingMode::bankers, "-2.34"},
        {"-2.355", 2, RoundingMode::bankers, "-2.36"},
        {"2.3451", 2, RoundingMode::bankers, "2.35"},
        {"7", 2, RoundingMode::plain, "7"},
        {"0.125", 2, RoundingMode::bankers, "0.12"},
        {"0.135", 2, RoundingMode::bankers, "0.14"},
        {"0.004", 2, RoundingMode::plain, "0"},
        {"-0.004", 2, RoundingMode::plain, "0"},
        {"1.21", 1, RoundingMode::up, "1.3"},
        {"-1.21", 1, RoundingMode::up, "-1.2"},
        {"1.21", 1, RoundingMode::down, "1.2"},
        {"-1.21", 1, RoundingMode::down, "-1.3"},
        {"2.5", 0, RoundingMode::bankers, "2"},
        {"3.5", 0, RoundingMode::bankers, "4"},
        {"1e-60", 2, RoundingMode::plain, "0"},
        {"1e-60", 2, RoundingMode::up, "0.01"},
        {"99.995", 2, RoundingMode::plain, "100"},
        // Coefficients at the edges of 64 bits, and drops of up to 18 digits and beyond.
        {"-922337203685477.5808", 0, RoundingMode::bankers, "-922337203685478"},
        {"922337203685477.5807", 3, RoundingMode::plain, "922337203685477.581"},
        {"9223372036854775808.5", 0, RoundingMode::bankers, "9223372036854775808"},
        {"12.345678901234567895", 17, RoundingMode::bankers, "12.3456789012345679"},
        {"0.5000000000000000005", 0, RoundingMode::plain, "1"},
        {"0.5000000000000000005", 1, RoundingMode::down, "0.5"},
        {"-0.000000000000000005", 17, RoundingMode::down, "-0.00000000000000001"},
        {"-0.000000000000000005", 17, RoundingMode::up, "0"},
    };
    for (const RoundingCase& c : cases)
        EXPECT_EQ(dec(c.value).rounded(c.scale, c.mode).toString(), QString::fromLatin1(c.expected))
            << c.value << " to " << c.scale;
}

// Each expectation compares against the compiler's conversion of the same literal, which is the
// nearest double to that text.
TEST(DecimalTest, ConvertsToTheNearestDouble) {
    EXPECT_EQ(dec("0.1").doubleValue(), 0.1);
    EXPECT_EQ(dec("-1234.5").doubleValue(), -1234.5);
    EXPECT_EQ(dec("12345678901234567890.123").doubleValue(), 12345678901234567890.123);
    EXPECT_EQ(dec("1e100").doubleValue(), 1e100);
    EXPECT_EQ(dec("0").doubleValue(), 0.0);
}

} // namespace
