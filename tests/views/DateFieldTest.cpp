#include "views/DateField.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

TEST(DateFieldTest, ReadsAWholeTypedDate) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QDate jan5(2020, 1, 5);
    const struct {
        const QLocale& locale;
        const char* typed;
        QDate current;
        QDate expected; // invalid: no date
    } cases[] = {
        {us, "Jan 5, 2020", jan5, jan5},
        {us, " Dec 22,  2026 ", jan5, QDate(2026, 12, 22)},
        {us, "December 22, 2026", jan5, QDate(2026, 12, 22)},
        {us, "12/22/2026", jan5, QDate(2026, 12, 22)},
        {us, "12/22/26", jan5, QDate(2026, 12, 22)},
        {us, "2026-12-22", jan5, QDate(2026, 12, 22)},
        {us, "2026", jan5, QDate(2026, 1, 5)},
        {us, "2025", QDate(2024, 2, 29), QDate(2025, 2, 28)},
        {german, "22.12.2026", jan5, QDate(2026, 12, 22)},
        {german, "22.12.26", jan5, QDate(2026, 12, 22)},
        {us, "13/45/2026", jan5, QDate()},
        {us, "12/22/202", jan5, QDate()},
        {us, "202", jan5, QDate()},
        {us, "next Tuesday", jan5, QDate()},
        {us, "", jan5, QDate()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateField::typedDate(QString::fromUtf8(c.typed), c.current, c.locale), c.expected)
            << c.locale.name().toStdString() << " " << c.typed;
    }
}

struct DateFieldTyping : ::testing::Test {
    DateField field{QDate(2020, 1, 5)};
    QLineEdit* edit = field.findChild<QLineEdit*>();

    void SetUp() override { field.show(); }

    void typeWhole(const char* text) {
        edit->selectAll();
        QTest::keyClicks(&field, QString::fromUtf8(text));
        QTest::keyClick(&field, Qt::Key_Return);
    }
};

TEST_F(DateFieldTyping, ShowsTheDateWithItsCalendar) {
    EXPECT_EQ(field.text(), "Jan 5, 2020");
    EXPECT_TRUE(field.calendarPopup());
}

TEST_F(DateFieldTyping, TakesADateTypedInTheShownFormatOrAsNumbers) {
    const struct {
        const char* typed;
        QDate expected;
    } cases[] = {
        {"12/22/2026", QDate(2026, 12, 22)},
        {"Mar 3, 2027", QDate(2027, 3, 3)},
        {"2030", QDate(2030, 3, 3)},
        {"2026-07-04", QDate(2026, 7, 4)},
    };
    for (const auto& c : cases) {
        typeWhole(c.typed);
        EXPECT_EQ(field.date(), c.expected) << c.typed;
        EXPECT_EQ(field.text(), QLocale().toString(c.expected, QStringLiteral("MMM d, yyyy"))) << c.typed;
    }
}

TEST_F(DateFieldTyping, TakesAYearTypedIntoItsSection) {
    field.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&field, "2026");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.date(), QDate(2026, 1, 5));
}

TEST_F(DateFieldTyping, SteppingTheMonthOrDayCarriesIntoTheYear) {
    field.setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.date(), QDate(2019, 12, 5));
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.date(), QDate(2020, 1, 5));

    field.setDate(QDate(2020, 12, 31));
    field.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.date(), QDate(2021, 1, 1));
}

TEST_F(DateFieldTyping, TextThatIsNoDateKeepsTheDateAndSaysSo) {
    typeWhole("13/45/2026");
    EXPECT_EQ(field.date(), QDate(2020, 1, 5));
    EXPECT_EQ(field.text(), "Jan 5, 2020");
    EXPECT_EQ(edit->toolTip(), "“13/45/2026” is not a date, so the field keeps Jan 5, 2020.");

    typeWhole("1/6/2020");
    EXPECT_EQ(field.date(), QDate(2020, 1, 6));
    EXPECT_EQ(edit->toolTip(), "");
}

} // namespace
} // namespace tallowmere
