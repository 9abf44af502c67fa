#include "services/reports/LocalDays.h"

#include <QDateTime>

namespace tallowmere {

const LocalDays::Day& LocalDays::dayOf(std::int64_t msecs) {
    if (m_last && m_last->start <= msecs && msecs < m_last->end)
        return *m_last;
    auto after = m_daysByStart.upper_bound(msecs);
    if (after != m_daysByStart.begin()) {
        const Day& before = std::prev(after)->second;
        if (msecs < before.end)
            return *(m_last = &before);
    }
    const QTimeZone& zone = m_calendar.timeZone();
    const QDate date = QDateTime::fromMSecsSinceEpoch(msecs, zone).date();
    const QDateTime start = m_calendar.startOfDay(date);
    const QDateTime end = m_calendar.startOfDay(date.addDays(1));
    const int offset = zone.offsetFromUtc(start);
    const bool steady = zone.offsetFromUtc(end.addMSecs(-1)) == offset;
    const Day day{start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch(), date, steady, offset};
    return *(m_last = &m_daysByStart.insert_or_assign(day.start, day).first->second);
}

std::int64_t LocalDays::timeOfDay(std::int64_t msecs) {
    const Day& day = dayOf(msecs);
    if (!day.steadyOffset)
        return QDateTime::fromMSecsSinceEpoch(msecs, m_calendar.timeZone()).time().msecsSinceStartOfDay();
    constexpr std::int64_t msecsPerDay = 86'400'000;
    const std::int64_t localMidnight =
        (day.date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * msecsPerDay;
    return msecs + std::int64_t(day.offsetSeconds) * 1000 - localMidnight;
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
    if (difference > 0 && toTime < fromTime)
        --difference;
    else if (difference < 0 && toTime > fromTime)
        ++difference;
    return difference;
}

} // namespace tallowmere
