#pragma once

#include <QDate>
#include <QString>

namespace tallowmere {

// Date texts in the user's locale (United States English for C/POSIX).
QString abbreviatedDate(QDate date);   // "Mar 7, 2025"
QString mediumDate(QDate date);        // same as abbreviated
QString shortDate(QDate date);         // "3/7/25"
QString monthAbbreviation(QDate date); // "Mar"

} // namespace tallowmere
