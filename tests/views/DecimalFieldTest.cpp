/*
 * Checks how DecimalField reads typed text into an exact Decimal, how it shows values in its
 * number and money styles, and what it does with text it cannot read. The static parse is tested
 * on its own, both with the default locale and with an explicit one. The field tests follow one
 * order: setValue, selectAll, keyClicks, then commit, which either takes the typed text or keeps
 * the old value and records a problem. The last sheet test shows that problem reaching
 * EditorSheet's save, which refuses the first save and goes ahead on the second.
 */
#include "views/DecimalField.h"

#include "ProductsAndInventoryTestSupport.h"
#include "views/EditorFields.h"
#include "views/EditorSheet.h"

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QTest>

namespace tallowmere {
namespace {

// One parser case: the raw typed text and the Decimal::toString text it must read as.
struct ParseCase {
    const char* typed;
    const char* expected; // nullptr: not a number
};

TEST(DecimalFieldTest, ParsesTypedTextExactly) {
    // Covers currency signs, group commas, spaces around the text, a leading minus or parentheses
    // for a negative, and numbers with more digits than a double holds, which must come back digit
    // for digit.
    const ParseCase cases[] = {
        {"12.5", "12.5"},
        {"$1,234.50", "1234.5"},
        {"  $0.10 ", "0.1"},
        {"-$5.00", "-5"},
        {"($5.00)", "-5"},
        {"0.1234567890123456789", "0.1234567890123456789"},
        {"99999999999999999999.99", "99999999999999999999.99"},
        {"", nullptr},
        {"abc", nullptr},
        {"1-2", nullptr},
        {"$", nullptr},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The one-argument parse uses the default locale, so these cases assume a default that
        // reads "," as a group separator and "." as the decimal point.
        std::optional<Decimal> parsed = DecimalField::parse(QString::fromUtf8(c.typed));
        if (c.expected) {
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->toString(), QString::fromUtf8(c.expected));
        } else {
            EXPECT_FALSE(parsed.has_value());
        }
    }
}

// A group separator counts only where one can stand; text a locale reads ambiguously is refused,
// never rescaled ("6.50" under a decimal comma once became 650).
TEST(DecimalFieldTest, AcceptsGroupSeparatorsOnlyWhereTheyCanStand) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Each case holds a reference to one of the two locales above, which outlive the loop.
    const struct {
        const QLocale& locale;
        const char* typed;
        const char* expected; // nullptr: refused
    } cases[] = {
        {us, "1,234.50", "1234.5"},     {us, "1,234,567", "1234567"},  {us, "1 234", "1234"},
        {us, "12,34", nullptr},         {us, "1,23.4", nullptr},       {us, "1234,5", nullptr},
        {us, ",123", nullptr},          {us, "1,234.5,6", nullptr},    {german, "6,50", "6.5"},
        {german, "1.234,50", "1234.5"}, {german, "$1.234", "1234"},    {german, "6.50", nullptr},
        {german, "6.5", nullptr},       {german, "1,234.50", nullptr}, {german, "-6,5 $", "-6.5"},
    };
    for (const auto& c : cases) {
        // Gives the locale and the text in every failure message, since this loop has no
        // SCOPED_TRACE.
        const std::string label = c.locale.name().toStdString() + " " + c.typed;
        std::optional<Decimal> parsed = DecimalField::parse(QString::fromUtf8(c.typed), c.locale);
        if (c.expected) {
            ASSERT_TRUE(parsed.has_value()) << label;
            EXPECT_EQ(parsed->toString(), QString::fromUtf8(c.expected)) << label;
        } else {
            EXPECT_FALSE(parsed.has_value()) << label << " read as " << parsed->toString().toStdString();
        }
    }
}

TEST(DecimalFieldTest, ADecimalCommaFieldRefusesADotDecimalInsteadOfRescalingIt) {
    // A default-constructed QLocale copies the current default, so it can be put back after the
    // test.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DecimalField field(DecimalField::Style::number);
    field.setValue(*Decimal::fromString("2"));
    field.selectAll();
    // Under the German default "6.50" cannot be read, so commit must leave the value at 2 rather
    // than take 650.
    QTest::keyClicks(&field, "6.50");
    field.commit();
    // Both results are copied out before the default locale is restored, and the checks run
    // afterwards on those copies.
    const QString refused = field.value().toString();
    field.selectAll();
    QTest::keyClicks(&field, "6,50");
    field.commit();
    const QString accepted = field.value().toString();
    QLocale::setDefault(previous);
    EXPECT_EQ(refused, "2");
    EXPECT_EQ(accepted, "6.5");
}

// Switches the application to a German locale for one test.
class GermanLocale {
public:
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(m_previous); }

private:
    // Members are initialised before the constructor body runs, so this captures the old default
    // before the body switches to German.
    QLocale m_previous;
};

// "3.25" under a decimal comma once became 0,00 $ without a word.
TEST(DecimalFieldTest, TextThatCannotBeReadKeepsTheValueAndSaysSoAtTheField) {
    GermanLocale german;
    DecimalField field(DecimalField::Style::money);
    field.setValue(0);
    field.selectAll();
    QTest::keyClicks(&field, "3.25");
    // commit reports failure by returning false, and the value stays at 0.
    EXPECT_FALSE(field.commit());
    EXPECT_EQ(field.value(), 0);
    // The field shows its kept value again in the German money form rather than the refused text.
    EXPECT_EQ(field.text(), "$0,00");
    EXPECT_EQ(field.problem(),
              "“3.25” cannot be read as a number, so the field keeps $0,00. Write numbers like $1.234,50.");
    EXPECT_EQ(field.toolTip(), field.problem());
    // A refused commit adds exactly one action to the field, and a later successful commit removes
    // it.
    EXPECT_EQ(field.actions().size(), 1);

    field.selectAll();
    QTest::keyClicks(&field, "3,25");
    // The problem clears as soon as readable text is typed, before any commit.
    EXPECT_EQ(field.problem(), "");
    EXPECT_TRUE(field.commit());
    EXPECT_EQ(field.value().toString(), "3.25");
    EXPECT_TRUE(field.actions().isEmpty());
}

class OnePriceSheet : public EditorSheet {
public:
    OnePriceSheet() : EditorSheet(QStringLiteral("Price"), QSize(400, 300), nullptr) {
        // form is only used after formSection has filled it in with the section's layout.
        QFormLayout* form = nullptr;
        QGroupBox* section = formSection(QStringLiteral("Prices"), form);
        // Later checks expect this field to hold 2 when its typed text is refused.
        price = decimalField(DecimalField::Style::money, 2);
        form->addRow(QStringLiteral("Price"), price);
        addSection(section);
    }

    DecimalField* price;
    int submitted = 0;

protected:
    // Counts the saves that reached submit, so the test can tell a refused save from a completed
    // one.
    bool submit() override {
        ++submitted;
        return true;
    }
};

// Typed text a field cannot read is never saved as the old value without a word: the first Save says
// so, a second keeps the value the field shows.
TEST(DecimalFieldTest, ASheetSaysWhichFieldCouldNotReadItsTextBeforeSaving) {
    GermanLocale german;
    OnePriceSheet sheet;
    sheet.show();
    sheet.price->selectAll();
    QTest::keyClicks(sheet.price, "3.25");
    // The first save refuses to submit because the field cannot read its text, and it names the
    // field's row before the problem.
    sheet.save();
    EXPECT_EQ(sheet.submitted, 0);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(testing::validationText(&sheet), "Price: " + sheet.price->problem());
    // A second save with the same text goes ahead and keeps the value the field already held.
    sheet.save();
    EXPECT_EQ(sheet.submitted, 1);
    EXPECT_EQ(sheet.price->value(), 2);

    sheet.price->selectAll();
    QTest::keyClicks(sheet.price, "3,25");
    sheet.save();
    EXPECT_EQ(sheet.submitted, 2);
    EXPECT_EQ(sheet.price->value().toString(), "3.25");
}

TEST(DecimalFieldTest, ShowsValuesInTheirStyle) {
    DecimalField number(DecimalField::Style::number);
    number.setValue(*Decimal::fromString("1234.5"));
    EXPECT_EQ(number.text(), "1,234.5");
    DecimalField money(DecimalField::Style::money);
    money.setValue(*Decimal::fromString("-5"));
    // In money style a negative shows its minus before the currency sign and always has two
    // decimal places.
    EXPECT_EQ(money.text(), "-$5.00");
}

TEST(DecimalFieldTest, CommitTakesTypedTextAndRejectsNonsense) {
    DecimalField field(DecimalField::Style::money);
    field.setValue(3);
    field.selectAll();
    QTest::keyClicks(&field, "4.125");
    field.commit();
    EXPECT_EQ(field.value().toString(), "4.125");
    // The value keeps all three decimals, while the money text shows only two.
    EXPECT_EQ(field.text(), "$4.12");

    field.selectAll();
    QTest::keyClicks(&field, "four");
    field.commit();
    // Unreadable text leaves both the value and the shown text as they were.
    EXPECT_EQ(field.value().toString(), "4.125");
    EXPECT_EQ(field.text(), "$4.12");
}

TEST(DecimalFieldTest, UntouchedTextKeepsTheExactValue) {
    DecimalField field(DecimalField::Style::money);
    field.setValue(*Decimal::fromString("2.3456"));
    // The shown money text has fewer decimals than 2.3456, so commit must not read the value back
    // from the untouched text.
    field.commit();
    EXPECT_EQ(field.value().toString(), "2.3456");
}

} // namespace
} // namespace tallowmere
