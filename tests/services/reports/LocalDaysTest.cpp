#include "services/reports/LocalDays.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

// Every 37 minutes over two years, in a zone with daylight saving and in a fixed one, the wall clock
// agrees with Qt's own conversion of each moment.
TEST(LocalDaysTest, ReadsEveryMomentAsQtsTimeZoneConversionDoes) {
    for (const QTimeZone& zone : {QTimeZone("America/New_York"), QTimeZone(-5 * 3600 - 30 * 60)}) {
        if (!zone.isValid())
            continue;
        const Calendar calendar(zone, Qt::Sunday);
        LocalDays days(calendar);
        const std::int64_t first =
            QDateTime(QDate(1969, 6, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        const std::int64_t last = first + std::int64_t(2 * 366) * 86'400'000;
        for (std::int64_t msecs = first; msecs < last; msecs += 37 * 60'000) {
            const QDateTime wall = QDateTime::fromMSecsSinceEpoch(msecs, zone);
            ASSERT_EQ(days.date(msecs), wall.date()) << wall.toString(Qt::ISODate).toStdString();
            ASSERT_EQ(days.timeOfDay(msecs), wall.time().msecsSinceStartOfDay())
                << wall.toString(Qt::ISODate).toStdString();
        }
    }
}

} // namespace
} // namespace tallowmere
