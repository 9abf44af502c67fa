#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <functional>

namespace tallowmere {

// A closed interval of moments: both ends are inside.
struct DateInterval {
    QDateTime start;
    QDateTime end;
    bool contains(const QDateTime& moment) const { return start <= moment && moment <= end; }
};

// The user's calendar: a time zone and a first weekday. Tests build one with fixed values.
class Calendar {
public:
    Calendar(QTimeZone timeZone, Qt::DayOfWeek firstWeekday);
    // The system time zone and the first weekday of the user's locale.
    static Calendar current();

    const QTimeZone& timeZone() const { return m_timeZone; }
    Qt::DayOfWeek firstWeekday() const { return m_firstWeekday; }

    // The calendar date of a moment in this calendar's time zone.
    QDate date(const QDateTime& moment) const;
    QDateTime startOfDay(QDate date) const;

    // Each interval runs from its first instant to the first instant of the next one.
    DateInterval dayInterval(const QDateTime& moment) const;
    DateInterval weekInterval(const QDateTime& moment) const;
    DateInterval monthInterval(const QDateTime& moment) const;

    QDateTime addingDays(int days, const QDateTime& moment) const;
    QDateTime addingMonths(int months, const QDateTime& moment) const;

private:
    QTimeZone m_timeZone;
    Qt::DayOfWeek m_firstWeekday;
};

// "Now", injectable for tests.
using Clock = std::function<QDateTime()>;
Clock systemClock();
Clock fixedClock(const QDateTime& moment);

} // namespace tallowmere
