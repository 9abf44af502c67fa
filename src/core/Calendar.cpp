/*
 * Answers calendar questions in a fixed time zone and first weekday: the local date of a moment,
 * the day, week or month that holds it, and moments shifted by days or months with their
 * wall-clock time kept. Clocks supply the current moment in UTC.
 */
#include "core/Calendar.h"

#include "core/AppLocale.h"

namespace tallowmere {

Calendar::Calendar(QTimeZone timeZone, Qt::DayOfWeek firstWeekday)
    : m_timeZone(std::move(timeZone)), m_firstWeekday(firstWeekday) {}

Calendar Calendar::current() {
    return Calendar(QTimeZone::systemTimeZone(), appLocale().firstDayOfWeek());
}

QDate Calendar::date(const QDateTime& moment) const {
    return moment.toTimeZone(m_timeZone).date();
}

QDateTime Calendar::startOfDay(QDate day) const {
    return day.startOfDay(m_timeZone);
}

DateInterval Calendar::dayInterval(const QDateTime& moment) const {
    QDate day = date(moment);
    return {startOfDay(day), startOfDay(day.addDays(1))};
}

DateInterval Calendar::weekInterval(const QDateTime& moment) const {
    QDate day = date(moment);
    // Days to step back to the first weekday: Sunday (7) with Monday (1) first gives (7 - 1 + 7) %
    // 7 = 6.
    int back = (day.dayOfWeek() - int(m_firstWeekday) + 7) % 7;
    QDate first = day.addDays(-back);
    return {startOfDay(first), startOfDay(first.addDays(7))};
}

DateInterval Calendar::monthInterval(const QDateTime& moment) const {
    QDate day = date(moment);
    QDate first(day.year(), day.month(), 1);
    return {startOfDay(first), startOfDay(first.addMonths(1))};
}

QDateTime Calendar::addingDays(int days, const QDateTime& moment) const {
    QDateTime local = moment.toTimeZone(m_timeZone);
    return QDateTime(local.date().addDays(days), local.time(), m_timeZone);
}

QDateTime Calendar::addingMonths(int months, const QDateTime& moment) const {
    QDateTime local = moment.toTimeZone(m_timeZone);
    // QDate::addMonths clamps to the end of the month, so January 31 plus one month lands on the
    // last day of February.
    return QDateTime(local.date().addMonths(months), local.time(), m_timeZone);
}

Clock systemClock() {
    return [] { return QDateTime::currentDateTimeUtc(); };
}

Clock fixedClock(const QDateTime& moment) {
    return [moment] { return moment; };
}

} // namespace tallowmere
