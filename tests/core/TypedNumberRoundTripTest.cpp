#include "core/MoneyText.h"
#include "core/TypedNumber.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace tallowmere {
namespace {

using testing::dec;
using Grouping = LocaleNumberFormat::Grouping;

// Locales that write numbers differently: separators (the narrow no-break space in French, ’ in Swiss
// German, the no-break space and U+2212 minus in Swedish), groups of two (Indian English, Bengali), no
// grouping of four digits (Spanish), and their own digits and signs (Egyptian Arabic, Persian, Bengali).
const QLocale locales[] = {
    QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
    QLocale(QLocale::French, QLocale::France),        QLocale(QLocale::German, QLocale::Switzerland),
    QLocale(QLocale::Swedish, QLocale::Sweden),       QLocale(QLocale::English, QLocale::India),
    QLocale(QLocale::Arabic, QLocale::Egypt),         QLocale(QLocale::Persian, QLocale::Iran),
    QLocale(QLocale::Spanish, QLocale::Spain),        QLocale(QLocale::Bengali, QLocale::Bangladesh),
};

std::string label(const QLocale& locale, const QString& text) {
    return locale.name().toStdString() + " \"" + text.toStdString() + '"';
}

// A whole number as QLocale writes it reads back as that number, and the application writes whole
// numbers exactly as QLocale does.
TEST(TypedNumberRoundTripTest, WholeNumbersReadBackAsQLocaleWritesThem) {
    const qlonglong figures[] = {0,      7,      -5,      22,           1000,
                                 -12500, 100000, 1234567, -12345678901, 9223372036854775807};
    for (const QLocale& locale : locales) {
        for (const qlonglong figure : figures) {
            const QString shown = locale.toString(figure);
            EXPECT_EQ(localeNumberText(figure, Grouping::locale, locale), shown)
                << locale.name().toStdString();
            EXPECT_EQ(readWholeNumberText(shown, locale), QString::number(figure)) << label(locale, shown);
            const std::optional<LeadingNumber> read = readLeadingNumberText(shown, locale);
            ASSERT_TRUE(read) << label(locale, shown);
            EXPECT_EQ(read->plainText(), QString::number(figure)) << label(locale, shown);
            EXPECT_EQ(read->rest, "") << label(locale, shown);
        }
    }
}

// Exact decimals, grouped or not, read back digit for digit, far beyond what a double holds.
TEST(TypedNumberRoundTripTest, ExactDecimalsReadBackInEveryLocale) {
    const char* figures[] = {
        "0.5",
        "-0.0001",
        "1234.5",
        "-1234567.25",
        "100000.125",
        "99999999999999999999999999999999999",
        "-12345678901234567890.123456789",
    };
    for (const QLocale& locale : locales) {
        for (const char* figure : figures) {
            for (const Grouping grouping : {Grouping::none, Grouping::locale}) {
                const QString shown = localeNumberText(dec(figure), grouping, locale);
                const std::optional<LeadingNumber> read = readLeadingNumberText(shown, locale);
                ASSERT_TRUE(read) << label(locale, shown);
                EXPECT_EQ(read->plainText(), figure) << label(locale, shown);
                EXPECT_EQ(read->rest, "") << label(locale, shown);
            }
        }
        EXPECT_EQ(localeNumberText(dec("-1234567.25"), Grouping::locale, locale),
                  locale.toString(-1234567.25, 'f', 2));
    }
}

// What an owner types in the locale besides what a field shows: ASCII digits and signs, a typed space
// or apostrophe for the separator that looks like one.
TEST(TypedNumberRoundTripTest, ReadsTheDigitsSignsAndGroupsOfTheLocale) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale indian(QLocale::English, QLocale::India);
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const struct {
        const QLocale& locale;
        const char* typed;
        const char* read;
    } cases[] = {
        {english, "−5", "-5"},
        {swedish, "−5", "-5"},
        {swedish, "-5", "-5"},
        {swedish, "12 500,5", "12500.5"},
        {indian, "1,00,000", "100000"},
        {indian, "12,34,567.5", "1234567.5"},
        {indian, "1,000", "1000"},
        {indian, "100,000", "100000"}, // grouped as English groups
        {indian, "1,000,000", "1000000"},
        {swiss, "1’000.5", "1000.5"},
        {swiss, "1'000.5", "1000.5"},
        {egyptian, "٢٠", "20"},
        {egyptian, "20", "20"},
        {egyptian, "-٥", "-5"},
        {egyptian, "\u061C-١٬٠٠٠٫٥", "-1000.5"},
        {egyptian, "١٢٫٥ سم", "12.5"},
        {egyptian, "12.5", "12.5"},
        {persian, "۲۰", "20"},
        {persian, "−۵", "-5"},
        {persian, "۱٬۲۳۴٫۵", "1234.5"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const std::optional<LeadingNumber> read = readLeadingNumberText(typed, c.locale);
        ASSERT_TRUE(read) << label(c.locale, typed);
        EXPECT_EQ(read->plainText(), c.read) << label(c.locale, typed);
    }
    EXPECT_EQ(readWholeNumberText(QString::fromUtf8("١٬٠٠,٠٠٠"), egyptian), std::nullopt);
}

} // namespace
} // namespace tallowmere
