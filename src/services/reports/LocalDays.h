#pragma once

#include "core/Calendar.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>

namespace tallowmere {

// Moments read on one calendar's wall clock: the calendar date of a moment and its time of day. Each
// day's bounds in the calendar's time zone are worked out once and kept, so reading many moments
// converts few of them through the time zone.
class LocalDays {
public:
    explicit LocalDays(const Calendar& calendar) : m_calendar(calendar) {}

    QDate date(std::int64_t msecsSinceEpoch) { return dayOf(msecsSinceEpoch).date; }
    // Milliseconds since midnight on the wall clock.
    std::int64_t timeOfDay(std::int64_t msecsSinceEpoch);

private:
    struct Day {
        std::int64_t start; // first millisecond of the day
        std::int64_t end;   // first millisecond of the next day
        QDate date;
        bool steadyOffset; // the offset from UTC does not change during the day
        int offsetSeconds; // the offset at the start of the day
    };
    const Day& dayOf(std::int64_t msecsSinceEpoch);

    const Calendar& m_calendar;
    std::map<std::int64_t, Day> m_daysByStart;
    const Day* m_last = nullptr;
};

// A text for each calendar date, made once per date however many moments share it.
class DateTexts {
public:
    explicit DateTexts(std::function<QString(QDate)> format) : m_format(std::move(format)) {}
    const QString& text(QDate date);

private:
    std::function<QString(QDate)> m_format;
    QHash<qint64, QString> m_byDay;
};

// Whole days from one moment to another on the calendar's wall clock: the difference of their dates,
// less a day when the later time of day has not come round yet (toward zero either way).
std::int64_t wholeDaysBetween(LocalDays& days, std::int64_t from, std::int64_t to);

} // namespace tallowmere
