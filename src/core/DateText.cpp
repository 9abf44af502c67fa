#include "core/DateText.h"

#include "core/AppLocale.h"

namespace tallowmere {

QString abbreviatedDate(QDate date) {
    return appLocale().toString(date, QStringLiteral("MMM d, yyyy"));
}

QString mediumDate(QDate date) {
    return abbreviatedDate(date);
}

QString shortDate(QDate date) {
    return appLocale().toString(date, QLocale::ShortFormat);
}

QString monthAbbreviation(QDate date) {
    return appLocale().toString(date, QStringLiteral("MMM"));
}

QString abbreviatedDateTime(const QDateTime& moment, const QTimeZone& zone) {
    const QDateTime local = moment.toTimeZone(zone);
    return abbreviatedDate(local.date()) + QStringLiteral(" at ") +
           appLocale().toString(local.time(), QLocale::ShortFormat);
}

} // namespace tallowmere
