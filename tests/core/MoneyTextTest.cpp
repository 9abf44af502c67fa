/*
 * Checks the money and number writers. plainNumber gives SVG-style text with at most four
 * decimals, even under a comma C locale. currencyString gives dollar text, with QLocale::c treated
 * as US English. numberText and percentageText use the default locale's separators and grouping.
 * plainNumberText writes the locale's digits and decimal sign without grouping. Locale-dependent
 * tests change the default QLocale and set it back.
 */
#include "core/MoneyText.h"

#include "core/CommaNumericLocale.h"

#include "DecimalText.h"
#include "ScopedDefaultLocale.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

struct TextCase {
    const char* value;
    const char* expected;
};

// Shared by both SVG tests. Trailing zeros go, -0.00004 rounds to "0" with no minus sign, and
// 4.99996 carries to "5".
const TextCase svgNumberCases[] = {
    {"12", "12"},
    {"100", "100"},
    {"2.50", "2.5"},
    {"0.125", "0.125"},
    {"1.23456", "1.2346"},
    {"1.23455", "1.2346"},
    {"-1.23455", "-1.2346"},
    {"0.00004", "0"},
    {"-0.00004", "0"},
    {"4.99996", "5"},
    {"1728", "1728"},
    {"-3.5", "-3.5"},
    // Figures beyond a double's sixteen digits are written from their exact decimal.
    {"99999999999999999999999999999999999", "99999999999999999999999999999999999"},
    {"12345678901234567890.123456", "12345678901234567890.1235"},
    {"-0.99999999999999999999", "-1"},
};

TEST(MoneyTextTest, SvgNumberKeepsFourPlacesWithoutTrailingZeros) {
    for (const TextCase& c : svgNumberCases)
        EXPECT_EQ(plainNumber(dec(c.value)), QString::fromLatin1(c.expected)) << c.value;
}

// A comma C numeric locale must not leak into SVG numbers. The test is skipped where that locale
// cannot be built.
TEST(MoneyTextTest, SvgNumberWritesAPointWhereTheCLibraryUsesAComma) {
    CommaNumericLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma could be built";
    for (const TextCase& c : svgNumberCases)
        EXPECT_EQ(plainNumber(dec(c.value)), QString::fromLatin1(c.expected)) << c.value;
}

// 0.125 giving $0.12 and 0.135 giving $0.14 match ties-to-even at the cent. -0.001 rounds to zero
// and is written without a sign. 999.995 carries into a new group: $1,000.00.
TEST(MoneyTextTest, CurrencyStringInUnitedStatesEnglish) {
    const TextCase cases[] = {
        {"0", "$0.00"},
        {"1234.5", "$1,234.50"},
        {"0.125", "$0.12"},
        {"0.135", "$0.14"},
        {"-5", "-$5.00"},
        {"-0.001", "$0.00"},
        {"999.995", "$1,000.00"},
        {"1234567.891", "$1,234,567.89"},
        {"-1234.5", "-$1,234.50"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(currencyString(dec(c.value)), QString::fromUtf8(c.expected)) << c.value;
}

TEST(MoneyTextTest, CLocaleCountsAsUnitedStatesEnglish) {
    QLocale previous;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(currencyString(dec("1234.5")), QStringLiteral("$1,234.50"));
    // The previous default is put back so later tests see the locale they began with.
    QLocale::setDefault(previous);
}

// Numbers on screen are written like money: the user's decimal point and digit grouping.
TEST(MoneyTextTest, NumbersPercentagesAndMoneyFollowTheSameLocale) {
    const struct {
        const char* value;
        const char* english;
        const char* german;
    } cases[] = {
        {"81.1", "81.1", "81,1"}, {"1234.5", "1,234.5", "1.234,5"}, {"12", "12", "12"},
        {"2.50", "2.5", "2,5"},   {"1.23455", "1.2346", "1,2346"},  {"-3.5", "-3.5", "-3,5"},
        {"-0.00004", "0", "0"},   {"1728", "1,728", "1.728"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(dec(c.value)), QString::fromLatin1(c.english)) << c.value;
    EXPECT_EQ(percentageText(dec("81.1")), QStringLiteral("81.1%"));

    // Under German, numbers get a comma point and dot grouping. Money takes the same separators
    // but keeps the dollar sign: $1.195,00.
    tallowmere::testing::ScopedDefaultLocale german(tallowmere::testing::germanLocale());
    for (const auto& c : cases)
        EXPECT_EQ(numberText(dec(c.value)), QString::fromLatin1(c.german)) << c.value;
    EXPECT_EQ(percentageText(dec("81.1")), QStringLiteral("81,1%"));
    EXPECT_EQ(currencyString(dec("1195")), QStringLiteral("$1.195,00"));
}

// A figure meant as plain digits is written in the locale's digits and decimal point, like the money beside
// it, and never grouped.
TEST(MoneyTextTest, PlainNumberTextWritesTheLocalesDigitsUngrouped) {
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                               tallowmere::testing::germanLocale(), QLocale(QLocale::Arabic, QLocale::Egypt),
                               QLocale(QLocale::Persian, QLocale::Iran)};
    // expected[i] is the text for locales[i], in the same order.
    const struct {
        const char* value;
        const char* expected[4];
    } cases[] = {
        {"1234", {"1234", "1234", "١٢٣٤", "۱۲۳۴"}},
        {"2.50", {"2.5", "2,5", "٢٫٥", "۲٫۵"}},
        {"1.23455", {"1.2346", "1,2346", "١٫٢٣٤٦", "۱٫۲۳۴۶"}},
        {"-3.5", {"-3.5", "-3,5", "\u061C-٣٫٥", "\u200E\u2212۳٫۵"}},
        {"-0.00004", {"0", "0", "٠", "۰"}},
        {"12345678901234567890",
         {"12345678901234567890", "12345678901234567890", "١٢٣٤٥٦٧٨٩٠١٢٣٤٥٦٧٨٩٠", "۱۲۳۴۵۶۷۸۹۰۱۲۳۴۵۶۷۸۹۰"}},
    };
    for (std::size_t i = 0; i < std::size(locales); ++i) {
        const tallowmere::testing::ScopedDefaultLocale scoped(locales[i]);
        for (const auto& c : cases)
            EXPECT_EQ(plainNumberText(dec(c.value)), QString::fromUtf8(c.expected[i]))
                << locales[i].name().toStdString() << " " << c.value;
    }
    // An explicit locale argument decides the digits for that call.
    EXPECT_EQ(plainNumberText(dec("2.5"), QLocale(QLocale::Arabic, QLocale::Egypt)), QStringLiteral("٢٫٥"));
}

} // namespace
