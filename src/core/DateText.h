#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace tallowmere {

// Date texts in the user's locale (United States English for C/POSIX).
QString abbreviatedDate(QDate date);   // "Mar 7, 2025"
QString mediumDate(QDate date);        // same as abbreviated
QString shortDate(QDate date);         // "3/7/25"
QString monthAbbreviation(QDate date); // "Mar"
// The locale's long date without the weekday: "March 7, 2025", "7. März 2025".
QString longDate(QDate date);

// A moment as the abbreviated date and the locale's short time in `zone`: "Mar 7, 2025 at 3:45 PM".
// Every screen and export that shows a date with a time writes it with this one helper.
QString abbreviatedDateTime(const QDateTime& moment, const QTimeZone& zone);

} // namespace tallowmere
