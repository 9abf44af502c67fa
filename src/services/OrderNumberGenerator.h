#pragma once

#include "core/Calendar.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tallowmere {

// Numbers new orders as PREFIX-YYYYMMDD-NNN: the cleaned prefix, the order's day in the caller's
// calendar, and one more than the highest sequence already used for that prefix and day.
struct OrderNumberGenerator {
    // Never fails. A prefix with no letters or numbers becomes "FHW". Existing numbers of other
    // prefixes or days, and those whose sequence cannot be read, are ignored.
    static QString nextOrderNumber(const QString& prefix, const QDateTime& date,
                                   const QStringList& existingNumbers, const Calendar& calendar);
};

} // namespace tallowmere
