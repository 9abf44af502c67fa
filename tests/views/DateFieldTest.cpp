#include "views/DateField.h"

#include "ScopedDefaultLocale.h"

#include <QApplication>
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

// The field as its owner meets it: focused in an active window, showing Dec 22, 2026.
struct DateFieldAsTyped : ::testing::Test {
    DateField field{QDate(2026, 12, 22)};
    QLineEdit* edit = field.findChild<QLineEdit*>();

    void SetUp() override {
        field.resize(240, 30);
        field.show();
        QApplication::setActiveWindow(&field);
        field.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    }

    // The middle of the character at `index` of the shown text.
    QPoint pointAt(int index) {
        const int caret = edit->cursorPosition();
        edit->setCursorPosition(index);
        const QRect before = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        edit->setCursorPosition(index + 1);
        const QRect after = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        edit->setCursorPosition(caret);
        return QPoint((before.center().x() + after.center().x()) / 2, before.center().y());
    }

    void type(const char* text) { QTest::keyClicks(&field, QString::fromUtf8(text)); }
};

enum class Selecting { withCtrlA, fromTheEnd, byTabbingIn, byErasingAll };

TEST_F(DateFieldAsTyped, TypingOverTheWholeDateReplacesIt) {
    const QString keptNote = QStringLiteral("is not a date, so the field keeps Dec 22, 2026.");
    const struct {
        Selecting selecting;
        const char* typed;
        QDate expected;
        const char* note;
    } cases[] = {
        {Selecting::withCtrlA, "Dec 24, 2026", QDate(2026, 12, 24), ""},
        {Selecting::withCtrlA, "December 24, 2026", QDate(2026, 12, 24), ""},
        {Selecting::withCtrlA, "12/24/2026", QDate(2026, 12, 24), ""},
        {Selecting::withCtrlA, "12/24/26", QDate(2026, 12, 24), ""},
        {Selecting::withCtrlA, "2027-01-08", QDate(2027, 1, 8), ""},
        {Selecting::withCtrlA, "2030", QDate(2030, 12, 22), ""},
        {Selecting::fromTheEnd, "Jan 3, 2027", QDate(2027, 1, 3), ""},
        {Selecting::byTabbingIn, "12/24/2026", QDate(2026, 12, 24), ""},
        {Selecting::byTabbingIn, "Dec 24, 2026", QDate(2026, 12, 24), ""},
        {Selecting::byTabbingIn, "Jan 2, 2027", QDate(2027, 1, 2), ""},
        {Selecting::byTabbingIn, "Jan 5, 2027", QDate(2027, 1, 5), ""},
        {Selecting::byErasingAll, "Dec 24, 2026", QDate(2026, 12, 24), ""},
        {Selecting::withCtrlA, "next Tuesday!", QDate(2026, 12, 22), "“next Tuesday!” "},
        {Selecting::withCtrlA, "13/45/2026", QDate(2026, 12, 22), "“13/45/2026” "},
        {Selecting::withCtrlA, "Dec 24, 2O26", QDate(2026, 12, 22), "“Dec 24, 2O26” "},
    };
    for (const auto& c : cases) {
        field.setDate(QDate(2026, 12, 22));
        switch (c.selecting) {
        case Selecting::withCtrlA:
            QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
            break;
        case Selecting::fromTheEnd:
            QTest::keyClick(&field, Qt::Key_End);
            QTest::keyClick(&field, Qt::Key_Home, Qt::ShiftModifier);
            break;
        case Selecting::byTabbingIn:
            field.clearFocus();
            field.setFocus(Qt::TabFocusReason);
            break;
        case Selecting::byErasingAll:
            QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&field, Qt::Key_Backspace);
            EXPECT_EQ(edit->text(), "");
            break;
        }
        type(c.typed);
        if (*c.note == '\0') {
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed)) << "as typed";
        }
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.date(), c.expected) << c.typed;
        EXPECT_EQ(field.text(), QLocale().toString(c.expected, QStringLiteral("MMM d, yyyy"))) << c.typed;
        EXPECT_EQ(edit->toolTip(), *c.note ? QString::fromUtf8(c.note) + keptNote : QString()) << c.typed;
    }
}

TEST_F(DateFieldAsTyped, ADateTypedWholeIsTakenWhenTheFieldIsLeft) {
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    type("1/2/2027");
    QTest::keyClick(&field, Qt::Key_Tab);
    EXPECT_EQ(field.date(), QDate(2027, 1, 2));
    EXPECT_EQ(field.text(), "Jan 2, 2027");
}

// A whole date the field cannot hold is refused as text that is no date, never moved to the range's end.
TEST_F(DateFieldAsTyped, ADateOutsideTheFieldsRangeIsRefusedAtTheField) {
    field.setMaximumDate(QDate(2030, 12, 31));
    const QString keptNote = QStringLiteral("is not a date, so the field keeps Dec 22, 2026.");
    for (const char* typed : {"1/1/0026", "Sep 13, 1752", "1/1/2031", "2031", "January 1, 2031"}) {
        for (const Qt::Key leaving : {Qt::Key_Return, Qt::Key_Tab}) {
            field.setDate(QDate(2026, 12, 22));
            field.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
            type(typed);
            QTest::keyClick(&field, leaving);
            EXPECT_EQ(field.date(), QDate(2026, 12, 22)) << typed;
            EXPECT_EQ(field.text(), "Dec 22, 2026") << typed;
            EXPECT_EQ(edit->toolTip(), QStringLiteral("“%1” ").arg(QString::fromUtf8(typed)) + keptNote)
                << typed;
        }
    }
    field.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    type("12/31/2030");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.date(), QDate(2030, 12, 31));
    EXPECT_EQ(edit->toolTip(), "");
}

enum class Reaching { byClicking, byDoubleClicking, byArrowKeys, byTabbing };

TEST_F(DateFieldAsTyped, DigitsTypedIntoASectionReplaceIt) {
    // "Dec 24, 2026": the day stands at 4 and 5, the year from 8.
    const struct {
        Reaching reaching;
        int index;
        const char* typed;
        QDate expected;
    } cases[] = {
        {Reaching::byClicking, 4, "26", QDate(2026, 12, 26)},
        {Reaching::byClicking, 5, "26", QDate(2026, 12, 26)},
        {Reaching::byClicking, 5, "7", QDate(2026, 12, 7)},
        {Reaching::byDoubleClicking, 5, "26", QDate(2026, 12, 26)},
        {Reaching::byArrowKeys, 5, "26", QDate(2026, 12, 26)},
        {Reaching::byTabbing, 4, "26", QDate(2026, 12, 26)},
        {Reaching::byClicking, 10, "2027", QDate(2027, 12, 24)},
        {Reaching::byClicking, 1, "Jan", QDate(2026, 1, 24)},
    };
    for (const auto& c : cases) {
        field.setDate(QDate(2026, 12, 24));
        field.setSelectedSection(QDateTimeEdit::MonthSection);
        switch (c.reaching) {
        case Reaching::byClicking:
            QTest::mouseClick(edit, Qt::LeftButton, {}, pointAt(c.index));
            break;
        case Reaching::byDoubleClicking:
            QTest::mouseDClick(edit, Qt::LeftButton, {}, pointAt(c.index));
            break;
        case Reaching::byArrowKeys:
            for (int step = 0; step < c.index; ++step)
                QTest::keyClick(&field, Qt::Key_Right);
            break;
        case Reaching::byTabbing:
            QTest::keyClick(&field, Qt::Key_Tab);
            break;
        }
        type(c.typed);
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.date(), c.expected) << int(c.reaching) << " at " << c.index << " " << c.typed;
        EXPECT_EQ(edit->toolTip(), "") << c.typed;
    }
}

TEST_F(DateFieldAsTyped, ADigitASectionCannotTakeIsSaid) {
    field.setSelectedSection(QDateTimeEdit::DaySection);
    type("35");
    EXPECT_EQ(field.date(), QDate(2026, 12, 3));
    EXPECT_EQ(edit->toolTip(), "“Dec 35, 2026” is not a date, so the field keeps Dec 3, 2026.");
    type("1");
    EXPECT_EQ(field.date(), QDate(2026, 12, 31));
    EXPECT_EQ(edit->toolTip(), "");
}

// Keys typed into the sections that make no date there are one text typed whole: Return refuses it as
// typed, and the date is the one before that typing, whatever the sections took on the way.
TEST_F(DateFieldAsTyped, TextTypedIntoTheSectionsThatIsNoDateIsRefusedAsTyped) {
    for (const char* typed : {"next Tuesday", "Dec 5, 20x", "Ja!"}) {
        field.setDate(QDate(2026, 12, 22));
        field.clearFocus();
        field.setFocus(Qt::TabFocusReason);
        type(typed);
        EXPECT_EQ(edit->text(), QString::fromUtf8(typed)) << "as typed";
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.date(), QDate(2026, 12, 22)) << typed;
        EXPECT_EQ(edit->toolTip(), QStringLiteral("“%1” is not a date, so the field keeps Dec 22, 2026.")
                                       .arg(QString::fromUtf8(typed)));
    }
}

TEST(DateFieldLocales, TakesTheLocalesShortDateAndItsOwnFormat) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const QLocale& locale;
        const char* typed;
        const char* shown;
    } cases[] = {
        {us, "12/24/26", "Dec 24, 2026"},        {us, "12/24/2026", "Dec 24, 2026"},
        {us, "Dec 24, 2026", "Dec 24, 2026"},    {german, "24.12.26", "Dez. 24, 2026"},
        {german, "24.12.2026", "Dez. 24, 2026"}, {german, "Dez. 24, 2026", "Dez. 24, 2026"},
    };
    for (const auto& c : cases) {
        const testing::ScopedDefaultLocale inThisLocale(c.locale);
        DateField field(QDate(2026, 12, 22));
        field.show();
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, QString::fromUtf8(c.typed));
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.date(), QDate(2026, 12, 24)) << c.locale.name().toStdString() << " " << c.typed;
        EXPECT_EQ(field.text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

} // namespace
} // namespace tallowmere
