/*
 * Tests how the next order number is built from a prefix, an order moment, the numbers already
 * taken and a calendar. The prefix is cleaned: trimmed, case-mapped to upper case, and cut down to
 * letters and numbers of any script, with "FHW" used when nothing is left. The day is stamped as
 * yyyyMMdd in the calendar's time zone. The sequence is taken after the highest readable number of
 * that prefix and day, padded to at least three digits.
 */
#include "services/OrderNumberGenerator.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// A UTC calendar makes the stamped day exactly the UTC date of each moment.
const Calendar utcCalendar(QTimeZone::utc(), Qt::Monday);

// Noon is the default so that a UTC moment falls well inside its date.
QDateTime utcMoment(int year, int month, int day, int hour = 12) {
    return QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone::utc());
}

// One row of the table: the raw prefix, the numbers already taken, and the number expected for 7
// March 2025.
struct NumberCase {
    QString prefix;
    QStringList existing;
    QString expected;
};

TEST(OrderNumberGeneratorTest, CleansThePrefixAndCountsThatDaysNumbers) {
    // Worked rows: "ab-c 9" cleans to "ABC9", and its two numbers of the 7th give 003, while
    // "-009" of the 6th is ignored. "FHW-20250307-2FHW-20250307-3" loses both copies of the base,
    // leaving "23", so the next number is 024. "--5" leaves "-5", so the next is -4, printed as
    // "-04".
    const NumberCase cases[] = {
        {"  fhw \n", {}, "FHW-20250307-001"},
        {"ab-c 9", {"ABC9-20250307-001", "ABC9-20250307-002", "ABC9-20250306-009"}, "ABC9-20250307-003"},
        {"", {}, "FHW-20250307-001"},
        {" - -- ", {}, "FHW-20250307-001"},
        {"€$!", {}, "FHW-20250307-001"},
        // Full case mapping, letters and numbers of any script, marks kept with their letter.
        {"straße", {}, "STRASSE-20250307-001"},
        {"café ½", {}, "CAFÉ½-20250307-001"},
        {"ca\u0301t", {}, "CA\u0301T-20250307-001"},
        {"٣ω", {}, "٣Ω-20250307-001"},
        {"ⓐb", {}, "ⒶB-20250307-001"},
        // Gaps are not filled; padding is at least three digits.
        {"FHW", {"FHW-20250307-001", "FHW-20250307-005"}, "FHW-20250307-006"},
        {"FHW", {"FHW-20250307-009", "FHW-20250307-1000"}, "FHW-20250307-1001"},
        {"FHW", {"FHW-20250307-0012"}, "FHW-20250307-013"},
        {"FHW", {"FHW-20250307-041"}, "FHW-20250307-042"},
        // Other capitalisation, unreadable or empty remainders play no part.
        {"FHW", {"fhw-20250307-005"}, "FHW-20250307-001"},
        {"FHW", {"FHW-20250307-12A"}, "FHW-20250307-001"},
        {"FHW", {"FHW-20250307-"}, "FHW-20250307-001"},
        {"FHW",
         {"FHW-20250307- 7", "FHW-20250307-7 ", "FHW-20250307-+-7", "FHW-20250307-٣"},
         "FHW-20250307-001"},
        {"FHW", {"FHW-20250307-99999999999999999999"}, "FHW-20250307-001"},
        // The sign is read; every occurrence of the base is removed.
        {"FHW", {"FHW-20250307-+7"}, "FHW-20250307-008"},
        {"FHW", {"FHW-20250307-FHW-20250307-4"}, "FHW-20250307-005"},
        {"FHW", {"FHW-20250307-2FHW-20250307-3"}, "FHW-20250307-024"},
        {"FHW", {"FHW-20250307--5"}, "FHW-20250307--04"},
        // A new prefix starts its own sequence.
        {"NEW", {"FHW-20250307-003"}, "NEW-20250307-001"},
    };
    // The prefix and the taken numbers are streamed with any failure so the failing row can be
    // found.
    for (const NumberCase& c : cases) {
        EXPECT_EQ(
            OrderNumberGenerator::nextOrderNumber(c.prefix, utcMoment(2025, 3, 7), c.existing, utcCalendar),
            c.expected)
            << qPrintable(c.prefix) << " " << qPrintable(c.existing.join(u' '));
    }
}

TEST(OrderNumberGeneratorTest, StampsTheDayInTheCalendarsTimeZone) {
    // New York is five hours behind UTC in early March 2025.
    const Calendar newYork(QTimeZone("America/New_York"), Qt::Sunday);
    struct StampCase {
        QDateTime moment;
        const Calendar* calendar;
        QString expected;
    };
    // Year 987 is stamped with four digits as 0987. An invalid moment is stamped 20000101.
    const StampCase cases[] = {
        {utcMoment(2025, 3, 7), &utcCalendar, "FHW-20250307-001"},
        // 02:00 UTC is still the previous evening in New York.
        {utcMoment(2025, 3, 8, 2), &newYork, "FHW-20250307-001"},
        {utcMoment(2025, 3, 8, 2), &utcCalendar, "FHW-20250308-001"},
        {utcMoment(987, 11, 4), &utcCalendar, "FHW-09871104-001"},
        {QDateTime(), &utcCalendar, "FHW-20000101-001"},
    };
    for (const StampCase& c : cases) {
        EXPECT_EQ(OrderNumberGenerator::nextOrderNumber("FHW", c.moment, {}, *c.calendar), c.expected)
            << qPrintable(c.moment.toString(Qt::ISODate));
    }
}

// The largest qint64 is already taken, so no higher number exists. The lowest free number from 1
// upward is used instead: 003 when 001 and 002 are taken, 001 when only the maximum is.
TEST(OrderNumberGeneratorTest, AnExhaustedSequenceGivesTheSmallestFreeNumber) {
    const QStringList existing = {"FHW-20250307-9223372036854775807", "FHW-20250307-001", "FHW-20250307-002"};
    EXPECT_EQ(OrderNumberGenerator::nextOrderNumber("FHW", utcMoment(2025, 3, 7), existing, utcCalendar),
              "FHW-20250307-003");
    EXPECT_EQ(OrderNumberGenerator::nextOrderNumber("FHW", utcMoment(2025, 3, 7),
                                                    {"FHW-20250307-9223372036854775807"}, utcCalendar),
              "FHW-20250307-001");
}

} // namespace
