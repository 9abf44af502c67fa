#pragma once

#include "core/Calendar.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tallowmere {

// Moments read on one calendar's wall clock: the calendar date of a moment and its time of day. The
// time zone's offsets are looked up once for each stretch of about two hundred days that holds a
// moment read, with the moments at which they change, so reading many moments asks the time zone
// little.
class LocalDays {
public:
    explicit LocalDays(const Calendar& calendar) : m_zone(calendar.timeZone()) {}

    QDate date(std::int64_t msecsSinceEpoch);
    // Milliseconds since midnight on the wall clock.
    std::int64_t timeOfDay(std::int64_t msecsSinceEpoch);

private:
    struct Stretch {
        int offsetAtStart; // seconds ahead of UTC at the stretch's first moment
        std::vector<std::pair<std::int64_t, int>> changes; // later offsets and the moments they begin
    };
    // The moment as milliseconds on the wall clock, counted from 1 January 1970.
    std::int64_t wallClock(std::int64_t msecsSinceEpoch);

    QTimeZone m_zone;
    std::map<std::int64_t, Stretch> m_stretches; // by number
    std::int64_t m_lastNumber = 0;
    const Stretch* m_last = nullptr;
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
