/*
 * Tests for DateField, a date editor that shows its date as "MMM d, yyyy" in the default locale
 * and also takes a whole date typed over its text. The first test calls the static
 * DateField::typedDate directly; the other tests drive a live widget with simulated keys and mouse
 * clicks. Those tests check the date the field keeps, the text it shows, and the tooltip on its
 * inner QLineEdit. The field uses that tooltip to say when typed text was refused and which date
 * it kept, and clears it on the next accepted entry.
 */
#include "views/DateField.h"

#include "ScopedDefaultLocale.h"
#include "views/KeyboardTyping.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

// typedDate turns text into a date, using the current date and a locale. A year typed alone keeps
// the current month and day, clamped to the month's length: "2025" with Feb 29, 2024 current gives
// Feb 28, 2025. Spaces around parts are tolerated, and the locale's own digits and right-to-left
// marks are read. A three-digit year, an impossible month or day, and free words all give an
// invalid QDate.
TEST(DateFieldTest, ReadsAWholeTypedDate) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QDate jan5(2020, 1, 5);
    // The locale members are references to the locals above, which outlive the loop.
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
        {egyptian, "٥/٣/٢٠٢٧", jan5, QDate(2027, 3, 5)},
        {egyptian, "٥\u200F/٣\u200F/٢٠٢٧", jan5, QDate(2027, 3, 5)}, // as the locale writes it
        {egyptian, "5/3/2027", jan5, QDate(2027, 3, 5)},
        {egyptian, "٢٠٢٧", jan5, QDate(2027, 1, 5)},
        {persian, "۲۰۲۷/۳/۵", jan5, QDate(2027, 3, 5)},
        {persian, "2027/3/5", jan5, QDate(2027, 3, 5)},
        {us, "13/45/2026", jan5, QDate()},
        {us, "12/22/202", jan5, QDate()},
        {us, "202", jan5, QDate()},
        {us, "next Tuesday", jan5, QDate()},
        {us, "", jan5, QDate()},
    };
    for (const auto& c : cases) {
        // The locale name and typed text are streamed only to label a failing case.
        EXPECT_EQ(DateField::typedDate(QString::fromUtf8(c.typed), c.current, c.locale), c.expected)
            << c.locale.name().toStdString() << " " << c.typed;
    }
}

// Fixture holding a lone field that starts at Jan 5, 2020. The field must be declared before edit,
// because members are built in declaration order and findChild needs a constructed field.
struct DateFieldTyping : ::testing::Test {
    DateField field{QDate(2020, 1, 5)};
    // The field's inner line edit: tests read its shown text, caret and tooltip through it.
    QLineEdit* edit = field.findChild<QLineEdit*>();

    void SetUp() override { field.show(); }

    // Selecting all text first makes the typed characters replace the whole shown date, and Return
    // then commits it.
    void typeWhole(const char* text) {
        edit->selectAll();
        QTest::keyClicks(&field, QString::fromUtf8(text));
        QTest::keyClick(&field, Qt::Key_Return);
    }
};

TEST_F(DateFieldTyping, ShowsTheDateWithItsCalendar) {
    // The expected text assumes the test process's default locale prints English month
    // abbreviations.
    EXPECT_EQ(field.text(), "Jan 5, 2020");
    EXPECT_TRUE(field.calendarPopup());
}

// The cases run in order on one field, so each starts from the date the previous one left: "2030"
// typed after Mar 3, 2027 gives Mar 3, 2030.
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
        // The shown text is rebuilt from the default locale with the display format, so it follows
        // whatever locale the run uses.
        EXPECT_EQ(field.text(), QLocale().toString(c.expected, QStringLiteral("MMM d, yyyy"))) << c.typed;
    }
}

// With the year section selected, the typed digits replace only the year, and the month and day
// stay at Jan 5.
TEST_F(DateFieldTyping, TakesAYearTypedIntoItsSection) {
    field.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&field, "2026");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.date(), QDate(2026, 1, 5));
}

// Stepping past a month's or year's end moves the next larger unit: Down on January 2020 gives
// December 2019, and Up on Dec 31 gives Jan 1 of the next year.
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

// Refused text leaves both the date and its shown text as they were, and explains why in the
// tooltip. The valid entry that follows clears the tooltip.
TEST_F(DateFieldTyping, TextThatIsNoDateKeepsTheDateAndSaysSo) {
    typeWhole("13/45/2026");
    EXPECT_EQ(field.date(), QDate(2020, 1, 5));
    EXPECT_EQ(field.text(), "Jan 5, 2020");
    EXPECT_EQ(edit->toolTip(), "“13/45/2026” is not a date, so the field keeps Jan 5, 2020.");

    typeWhole("1/6/2020");
    EXPECT_EQ(field.date(), QDate(2020, 1, 6));
    EXPECT_EQ(edit->toolTip(), "");
}

// The field as its owner meets it: focused in an active window, showing Dec 22, 2026, with a field after
// it that Tab leaves it for.
struct DateFieldAsTyped : ::testing::Test {
    // The form owns the field and the next field as Qt children and deletes them. It is declared
    // first, so it is destroyed after the references to them.
    QWidget form;
    DateField& field = *new DateField(QDate(2026, 12, 22), &form);
    QLineEdit& nextField = *new QLineEdit(&form);
    QLineEdit* edit = field.findChild<QLineEdit*>();

    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(&field);
        layout->addWidget(&nextField);
        form.resize(240, 80);
        form.show();
        // The window is made active and the field is focused with a Tab reason, so key clicks
        // reach it as they would from a user. The ASSERT stops the test if the window never
        // becomes active.
        QApplication::setActiveWindow(&form);
        field.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The middle of the character at `index` of the shown text.
    QPoint pointAt(int index) {
        // The caret is saved and restored afterwards, so probing positions does not move it for
        // the keys that follow.
        const int caret = edit->cursorPosition();
        edit->setCursorPosition(index);
        const QRect before = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        edit->setCursorPosition(index + 1);
        const QRect after = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        edit->setCursorPosition(caret);
        // The midpoint of the caret rectangles before and after the character gives a click point
        // inside that character, which suits left-to-right text.
        return QPoint((before.center().x() + after.center().x()) / 2, before.center().y());
    }

    void type(const char* text) { QTest::keyClicks(&field, QString::fromUtf8(text)); }

    enum class Ending { byReturn, byLeaving };
    // Both endings commit the typing. Leaving clicks the next field, checks it took focus, then
    // tabs back so the next step starts with the field focused.
    void end(Ending ending) {
        if (ending == Ending::byReturn) {
            QTest::keyClick(&field, Qt::Key_Return);
        } else {
            QTest::mouseClick(&nextField, Qt::LeftButton);
            EXPECT_TRUE(nextField.hasFocus());
            field.setFocus(Qt::TabFocusReason);
        }
    }
};

// Four ways of putting the whole shown date under the selection before typing.
enum class Selecting { withCtrlA, fromTheEnd, byTabbingIn, byErasingAll };

// The date is reset before each case, so "2030" keeps Dec 22 and gives Dec 22, 2030. "2O26" has a
// letter O and is refused.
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
            // Shift+Home from the end selects the whole text backwards.
            QTest::keyClick(&field, Qt::Key_Home, Qt::ShiftModifier);
            break;
        case Selecting::byTabbingIn:
            // Dropping and retaking focus with a Tab reason tests what a tab into the field leaves
            // selected.
            field.clearFocus();
            field.setFocus(Qt::TabFocusReason);
            break;
        case Selecting::byErasingAll:
            QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&field, Qt::Key_Backspace);
            // Erasing everything must leave an empty line edit, not a restored date.
            EXPECT_EQ(edit->text(), "");
            break;
        }
        type(c.typed);
        // For text the field accepts, the line edit must show the characters as typed before
        // Return, with no reformatting while typing.
        if (*c.note == '\0') {
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed)) << "as typed";
        }
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.date(), c.expected) << c.typed;
        EXPECT_EQ(field.text(), QLocale().toString(c.expected, QStringLiteral("MMM d, yyyy"))) << c.typed;
        // A refused case expects its quoted text followed by the shared ending. An accepted case
        // expects no tooltip.
        EXPECT_EQ(edit->toolTip(), *c.note ? QString::fromUtf8(c.note) + keptNote : QString()) << c.typed;
    }
}

// Tab commits a whole typed date just as Return does.
TEST_F(DateFieldAsTyped, ADateTypedWholeIsTakenWhenTheFieldIsLeft) {
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    type("1/2/2027");
    QTest::keyClick(&field, Qt::Key_Tab);
    EXPECT_EQ(field.date(), QDate(2027, 1, 2));
    EXPECT_EQ(field.text(), "Jan 2, 2027");
}

// A whole date the field cannot hold is refused as text that is no date, never moved to the range's end.
TEST_F(DateFieldAsTyped, ADateOutsideTheFieldsRangeIsRefusedAtTheField) {
    // Lowering the maximum date gives typed dates beyond 2030 a place to fall outside the range.
    field.setMaximumDate(QDate(2030, 12, 31));
    const QString keptNote = QStringLiteral("is not a date, so the field keeps Dec 22, 2026.");
    for (const char* typed : {"1/1/0026", "Sep 13, 1752", "1/1/2031", "2031", "January 1, 2031"}) {
        for (const Qt::Key leaving : {Qt::Key_Return, Qt::Key_Tab}) {
            field.setDate(QDate(2026, 12, 22));
            // Focus is restored on every pass because Tab moves it to the next field.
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
    // A date exactly on the maximum is accepted, so the bound is inclusive, and the earlier
    // refusal's tooltip is cleared.
    field.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    type("12/31/2030");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.date(), QDate(2030, 12, 31));
    EXPECT_EQ(edit->toolTip(), "");
}

// Four ways of putting the caret into a section before typing.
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
    // The month section is selected before each case, so arrow-key steps count from the start of
    // the text. Tab moves from the month to the day inside the field rather than leaving it, which
    // is why its case's index is not used.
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

// The first digit, 3, is taken as the day at once. The second would make 35, so the date stays Dec
// 3 and the tooltip speaks while still typing. A following 1 completes 31 and clears the note.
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
    // Focus comes from a Tab with no select-all, so typing starts in whatever section focus gives.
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

// Text typed as a keyboard types it, the Shift key going down on its own before each capital, is one text
// from whichever section it starts in: it is refused whole, as typed, on Return and on leaving the field.
TEST_F(DateFieldAsTyped, TextTypedWithShiftIsRefusedWholeAsTyped) {
    // Each character index is clicked through pointAt to land in its section.
    const int sections[] = {1, 4, 9}; // where "Dec 22, 2026" shows the month, the day and the year
    for (const char* typed : {"next Tuesday", "TBD", "End of May"}) {
        for (const int section : sections) {
            for (const Ending ending : {Ending::byReturn, Ending::byLeaving}) {
                // The label only names the failing combination.
                const std::string label = std::string(typed) + " from " + std::to_string(section) +
                                          (ending == Ending::byReturn ? " with Return" : " leaving");
                field.setDate(QDate(2026, 12, 22));
                QTest::mouseClick(edit, Qt::LeftButton, {}, pointAt(section));
                testing::typeAsAKeyboardDoes(&field, QString::fromUtf8(typed));
                EXPECT_EQ(edit->text(), QString::fromUtf8(typed)) << label;
                // Nothing is refused while typing. The verdict comes only when the typing ends.
                EXPECT_EQ(edit->toolTip(), "") << label;
                end(ending);
                EXPECT_EQ(field.date(), QDate(2026, 12, 22)) << label;
                EXPECT_EQ(edit->toolTip(),
                          QStringLiteral("“%1” is not a date, so the field keeps Dec 22, 2026.")
                              .arg(QString::fromUtf8(typed)))
                    << label;
            }
        }
    }
}

// A key that types nothing by itself, pressed and released between two keys, leaves what they type as it
// was: text typed into the sections ("n", then "ext Tuesday") and a date typed whole ("Dec 2", then
// "4, 2026").
TEST_F(DateFieldAsTyped, AKeyThatTypesNothingByItselfLeavesTheTypingAsItWas) {
    // Modifier keys, Caps Lock and a dead key, each pressed and released on its own between two
    // runs of typing.
    const Qt::Key keys[] = {Qt::Key_Shift, Qt::Key_Control,  Qt::Key_Alt,       Qt::Key_AltGr,
                            Qt::Key_Meta,  Qt::Key_CapsLock, Qt::Key_Dead_Acute};
    const struct {
        bool overTheWholeDate;
        const char* before;
        const char* after;
        QDate expected;
        const char* note;
    } cases[] = {
        {false, "n", "ext Tuesday", QDate(2026, 12, 22),
         "“next Tuesday” is not a date, so the field keeps Dec 22, 2026."},
        {true, "Dec 2", "4, 2026", QDate(2026, 12, 24), ""},
    };
    for (const Qt::Key key : keys) {
        for (const auto& c : cases) {
            field.setDate(QDate(2026, 12, 22));
            field.setFocus(Qt::TabFocusReason);
            // Only the whole-date case selects everything first; the other types into the section
            // that focus leaves selected.
            if (c.overTheWholeDate)
                QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
            testing::typeAsAKeyboardDoes(&field, QString::fromUtf8(c.before));
            testing::pressAndRelease(&field, key);
            testing::typeAsAKeyboardDoes(&field, QString::fromUtf8(c.after));
            QTest::keyClick(&field, Qt::Key_Return);
            // std::hex prints the Qt key code in hexadecimal in the failure label.
            EXPECT_EQ(field.date(), c.expected) << std::hex << key << " " << c.before << c.after;
            EXPECT_EQ(edit->toolTip(), QString::fromUtf8(c.note)) << std::hex << key << " " << c.before;
        }
    }
}

// A date typed in the locale's own digits is read as the same date typed in ASCII digits, on Return and on
// leaving the field.
TEST_F(DateFieldAsTyped, ADateTypedInTheLocalesOwnDigitsIsRead) {
    const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const struct {
        const QLocale& locale;
        const char* typed;
    } cases[] = {
        {egyptian, "٥/٣/٢٠٢٧"},
        {egyptian, "5/3/2027"},
        {persian, "۲۰۲۷/۳/۵"},
        {persian, "2027/3/5"},
    };
    for (const auto& c : cases) {
        for (const Ending ending : {Ending::byReturn, Ending::byLeaving}) {
            // The locale is set on the field itself, not as the default, so the field reads that
            // locale's digits. The shown text is then compared with that locale's own rendering of
            // the display format.
            field.setLocale(c.locale);
            field.setDate(QDate(2026, 12, 22));
            field.setFocus(Qt::TabFocusReason);
            testing::typeAsAKeyboardDoes(&field, QString::fromUtf8(c.typed));
            end(ending);
            EXPECT_EQ(field.date(), QDate(2027, 3, 5)) << c.locale.name().toStdString() << " " << c.typed;
            EXPECT_EQ(field.text(), c.locale.toString(QDate(2027, 3, 5), QStringLiteral("MMM d, yyyy")));
            EXPECT_EQ(edit->toolTip(), "") << c.typed;
        }
    }
}

// A date typed key by key as a right-to-left locale writes it, with a direction mark after the day and
// after the month ("١٢‏/٧‏/٢٠١٤"), is one text from whichever section it starts in: read whole, or
// refused whole as typed with no part of the date changed, on Return and on leaving the field.
TEST_F(DateFieldAsTyped, ADateTypedWithTheLocalesDirectionMarksIsOneText) {
    const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
    // The locale's short format of Jul 15, 2014 provides a date typed with its own digits and
    // right-to-left marks.
    const QString shortDate = egyptian.toString(QDate(2014, 7, 15), QLocale::ShortFormat);
    // Without the marks this test would not exercise them, so it stops early if the locale's
    // output lacks U+200F.
    ASSERT_TRUE(shortDate.contains(QChar(0x200F))) << "the locale writes its short dates with marks";
    // Swapping the day 15 for 35 in the locale's digits gives the same marked text with an
    // impossible day. Only the day holds 15, since the month is 7 and the year is 2014.
    const QString noDate = QString(shortDate).replace(egyptian.toString(15), egyptian.toString(35));
    const QDateTimeEdit::Section sections[] = {QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection,
                                               QDateTimeEdit::YearSection, QDateTimeEdit::NoSection};
    for (const QString& typed : {shortDate, noDate}) {
        for (const QDateTimeEdit::Section section : sections) {
            for (const Ending ending : {Ending::byReturn, Ending::byLeaving}) {
                const std::string label = typed.toStdString() + " from section " + std::to_string(section) +
                                          (ending == Ending::byReturn ? " with Return" : " leaving");
                field.setLocale(egyptian);
                field.setDate(QDate(2026, 12, 22));
                // The kept text is read after setting locale and date, because the refusal note
                // quotes the date as the field shows it in that locale.
                const QString kept = field.text();
                field.setFocus(Qt::TabFocusReason);
                if (section != QDateTimeEdit::NoSection)
                    field.setSelectedSection(section);
                testing::typeAsAKeyboardDoes(&field, typed);
                EXPECT_EQ(edit->toolTip(), "") << label;
                end(ending);
                if (typed == shortDate) {
                    EXPECT_EQ(field.date(), QDate(2014, 7, 15)) << label;
                    EXPECT_EQ(edit->toolTip(), "") << label;
                } else {
                    EXPECT_EQ(field.date(), QDate(2026, 12, 22)) << label;
                    EXPECT_EQ(edit->toolTip(),
                              QStringLiteral("“%1” is not a date, so the field keeps %2.").arg(typed, kept))
                        << label;
                }
            }
        }
    }
}

// Each case builds a fresh field inside a scoped default locale, so the field takes that locale
// from construction. The locale's short date is accepted, and the display keeps the "MMM d, yyyy"
// order with the locale's month name: German shows "Dez. 24, 2026".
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
