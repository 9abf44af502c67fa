/*
 * Formats dates and moments for display through the app locale, with a fixed month-day-year
 * pattern for the abbreviated forms and the locale's own patterns for the long and short ones.
 */
#include "core/DateText.h"

#include "core/AppLocale.h"

#include <QRegularExpression>

namespace tallowmere {

QString abbreviatedDate(QDate date) {
    return appLocale().toString(date, QStringLiteral("MMM d, yyyy"));
}

QString longDate(QDate date) {
    const QLocale locale = appLocale();
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The weekday with the comma or blank that parts it from the date.
    format.remove(QRegularExpression(QStringLiteral("d{3,4}[,.]?\\s*")));
    return locale.toString(date, format.trimmed());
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
