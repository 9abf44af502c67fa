/*
 * Checks calendar intervals in a fixed time zone, US English date text, the splitting and joining
 * of stored comma lists, and locale-aware text comparison. Search is tested both through the plain
 * containment function and through SearchIndex, so the two must agree case by case.
 */
#include "ScopedDefaultLocale.h"
#include "core/Calendar.h"
#include "core/DateText.h"
#include "core/StoredList.h"
#include "core/TextCompare.h"
#include "core/TextSearch.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// Week and month intervals start at local midnight and end at the next interval's midnight.
TEST(CalendarTest, IntervalsRunFromFirstInstantToTheNextOnesFirstInstant) {
    QTimeZone zone("America/Chicago");
    QDateTime wednesday(QDate(2025, 3, 12), QTime(15, 30), zone);
    for (Qt::DayOfWeek first : {Qt::Sunday, Qt::Monday}) {
        Calendar calendar(zone, first);
        DateInterval week = calendar.weekInterval(wednesday);
        // From a Wednesday, the week starts three days earlier with Sunday first and two days
        // earlier with Monday first.
        QDate expectedStart = first == Qt::Sunday ? QDate(2025, 3, 9) : QDate(2025, 3, 10);
        EXPECT_EQ(week.start, QDateTime(expectedStart, QTime(0, 0), zone));
        EXPECT_EQ(week.end, QDateTime(expectedStart.addDays(7), QTime(0, 0), zone));
        // contains accepts the end instant itself, so the next interval's first midnight also
        // counts as inside this one.
        EXPECT_TRUE(week.contains(week.end));
    }
    Calendar calendar(zone, Qt::Sunday);
    DateInterval month = calendar.monthInterval(wednesday);
    EXPECT_EQ(month.start, QDateTime(QDate(2025, 3, 1), QTime(0, 0), zone));
    EXPECT_EQ(month.end, QDateTime(QDate(2025, 4, 1), QTime(0, 0), zone));
    // The day of the spring-forward change is 23 hours long.
    DateInterval day = calendar.dayInterval(QDateTime(QDate(2025, 3, 9), QTime(12, 0), zone));
    // 23 * 3600 = 82800 seconds, one hour short of a plain day.
    EXPECT_EQ(day.start.secsTo(day.end), 23 * 3600);
    // 03:00 UTC is still the previous evening in the calendar's zone, so date() gives the local
    // day, not the UTC day.
    EXPECT_EQ(calendar.date(QDateTime(QDate(2025, 3, 13), QTime(3, 0), QTimeZone::utc())),
              QDate(2025, 3, 12));
    // Adding a month to the 31st lands on the last day of the shorter month instead of overflowing
    // into the next one.
    EXPECT_EQ(calendar.addingMonths(1, QDateTime(QDate(2025, 1, 31), QTime(9, 0), zone)).date(),
              QDate(2025, 2, 28));
    EXPECT_EQ(calendar.addingDays(7, wednesday).date(), QDate(2025, 3, 19));
}

TEST(DateTextTest, UnitedStatesEnglishStyles) {
    QDate date(2025, 3, 7);
    EXPECT_EQ(abbreviatedDate(date), QStringLiteral("Mar 7, 2025"));
    // The short style uses a two-digit year and no leading zeros.
    EXPECT_EQ(shortDate(date), QStringLiteral("3/7/25"));
    EXPECT_EQ(monthAbbreviation(date), QStringLiteral("Mar"));
}

TEST(StoredListTest, SplitsTrimsAndDropsEmptyEntries) {
    // Entries are trimmed and empty ones dropped; joining puts a bare comma between them and keeps
    // inner spaces.
    EXPECT_EQ(splitStoredList(QStringLiteral(" vinyl, ,decal ,,  ")), (QStringList{"vinyl", "decal"}));
    EXPECT_EQ(splitStoredList(QString()), QStringList());
    EXPECT_EQ(joinStoredList({"a", "b c"}), QStringLiteral("a,b c"));
}

TEST(TextCompareTest, ContainmentIgnoresCaseAndSortingFollowsTheLocale) {
    EXPECT_TRUE(localizedCaseInsensitiveContains(QStringLiteral("Ava Brooks"), QStringLiteral("BROOK")));
    // An empty needle is always contained.
    EXPECT_TRUE(localizedCaseInsensitiveContains(QStringLiteral("Ava"), QString()));
    // Whitespace is compared as written: a double space does not match a single one.
    EXPECT_FALSE(localizedCaseInsensitiveContains(QStringLiteral("Ava Brooks"), QStringLiteral("ava  b")));
    // By raw code point "B" sorts before "a", so a negative result shows the comparison follows
    // the locale.
    EXPECT_LT(localizedCompare(QStringLiteral("apple"), QStringLiteral("Banana")), 0);
    EXPECT_EQ(localizedCaseInsensitiveCompare(QStringLiteral("ava"), QStringLiteral("AVA")), 0);
}

// Every search of every screen: case ignored, accents kept, canonically equal spellings equal.
TEST(TextCompareTest, ContainmentFindsCanonicallyEqualSpellingsAndKeepsAccents) {
    // "e" followed by a combining acute accent, canonically equal to the precomposed é.
    const QString cafeWithMark = QStringLiteral("Cafe\u0301");
    struct Case {
        QString text;
        QString needle;
        bool contained;
    };
    const Case cases[] = {
        {QStringLiteral("Caf\u00e9 sign"), cafeWithMark, true},
        {QStringLiteral("CAF\u00c9"), QStringLiteral("caf\u00e9"), true},
        {cafeWithMark + QStringLiteral(" au lait"), QStringLiteral("CAF\u00c9"), true},
        {QStringLiteral("Caf\u00e9"), QStringLiteral("Cafe"), false},
        {QStringLiteral("Cafe"), QStringLiteral("Caf\u00e9"), false},
        {QStringLiteral("M\u00fcller"), QStringLiteral("M\u00dcLL"), true},
    };
    // Each case runs through the function and through a one-row index searched at row 0, so both
    // paths must give the same answer.
    for (const Case& c : cases) {
        EXPECT_EQ(localizedCaseInsensitiveContains(c.text, c.needle), c.contained)
            << c.text.toStdString() << " / " << c.needle.toStdString();
        SearchIndex index;
        index.append({c.text});
        EXPECT_EQ(index.contains(0, SearchText(c.needle)), c.contained) << c.text.toStdString();
    }
}

TEST(TextCompareTest, TurkishPairsDottedAndDotlessI) {
    const tallowmere::testing::ScopedDefaultLocale turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_TRUE(localizedCaseInsensitiveContains(QStringLiteral("KIRMIZI"),
                                                 QStringLiteral("k\u0131rm\u0131z\u0131")));
    EXPECT_TRUE(localizedCaseInsensitiveContains(QStringLiteral("\u0130zmir"), QStringLiteral("izmir")));
    EXPECT_FALSE(localizedCaseInsensitiveContains(QStringLiteral("KIRMIZI"), QStringLiteral("kirmizi")));
    SearchIndex index;
    index.append({QStringLiteral("KIRMIZI")});
    // The index follows the same Turkish pairing as the function above.
    EXPECT_FALSE(index.contains(0, SearchText(QStringLiteral("kirmizi"))));
    EXPECT_TRUE(index.contains(0, SearchText(QStringLiteral("k\u0131rm"))));
}

} // namespace
