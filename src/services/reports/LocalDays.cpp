/*
 * Turns UTC milliseconds into milliseconds on one time zone's wall clock and splits them into a
 * calendar date and a time of day. Offsets are cached per stretch of 2^34 ms as the offset at the
 * stretch's start plus each later transition inside it. The stretch last used is kept, so a run of
 * nearby moments skips the map. wholeDaysBetween builds on date and timeOfDay.
 */
#include "services/reports/LocalDays.h"

#include <QDateTime>

namespace tallowmere {

namespace {

constexpr std::int64_t msecsPerDay = 86'400'000;
constexpr std::int64_t stretchLength = std::int64_t(1) << 34; // about 199 days

// Rounds toward negative infinity for a positive divisor, so moments before 1970 fall on the
// earlier day: -1 ms over msecsPerDay gives quotient 0 and remainder -1, hence -1.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

} // namespace

std::int64_t LocalDays::wallClock(std::int64_t msecs) {
    const std::int64_t number = floorDivide(msecs, stretchLength);
    if (!m_last || number != m_lastNumber) {
        auto found = m_stretches.find(number);
        if (found == m_stretches.end()) {
            const std::int64_t start = number * stretchLength;
            const QDateTime first = QDateTime::fromMSecsSinceEpoch(start, QTimeZone::utc());
            Stretch stretch{m_zone.offsetFromUtc(first), {}};
            if (m_zone.hasTransitions()) {
                const QDateTime last =
                    QDateTime::fromMSecsSinceEpoch(start + stretchLength - 1, QTimeZone::utc());
                for (const QTimeZone::OffsetData& change : m_zone.transitions(first, last)) {
                    const std::int64_t at = change.atUtc.toMSecsSinceEpoch();
                    // A transition exactly at the start is already counted in offsetAtStart.
                    if (at > start)
                        stretch.changes.emplace_back(at, change.offsetFromUtc);
                }
            }
            // std::map nodes never move when later stretches are inserted, so m_last stays valid.
            found = m_stretches.emplace(number, std::move(stretch)).first;
        }
        m_last = &found->second;
        m_lastNumber = number;
    }
    int offset = m_last->offsetAtStart;
    // The last change at or before the moment gives the offset, since transitions come in time
    // order.
    for (const auto& [at, later] : m_last->changes) {
        if (at > msecs)
            break;
        offset = later;
    }
    return msecs + std::int64_t(offset) * 1000;
}

QDate LocalDays::date(std::int64_t msecs) {
    return QDate::fromJulianDay(QDate(1970, 1, 1).toJulianDay() + floorDivide(wallClock(msecs), msecsPerDay));
}

std::int64_t LocalDays::timeOfDay(std::int64_t msecs) {
    const std::int64_t wall = wallClock(msecs);
    return wall - floorDivide(wall, msecsPerDay) * msecsPerDay;
}

const QString& DateTexts::text(QDate date) {
    auto found = m_byDay.find(date.toJulianDay());
    if (found == m_byDay.end())
        found = m_byDay.insert(date.toJulianDay(), m_format(date));
    return found.value();
}

std::int64_t wholeDaysBetween(LocalDays& days, std::int64_t from, std::int64_t to) {
    std::int64_t difference = days.date(from).daysTo(days.date(to));
    const std::int64_t fromTime = days.timeOfDay(from);
    const std::int64_t toTime = days.timeOfDay(to);
    // Example: 18:00 on Mar 5 to 09:00 on Mar 7 is 2 dates apart, but 09:00 comes before 18:00, so
    // the result is 1 whole day; the negative branch mirrors this.
    if (difference > 0 && toTime < fromTime)
        --difference;
    else if (difference < 0 && toTime > fromTime)
        ++difference;
    return difference;
}

} // namespace tallowmere
