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

} // namespace tallowmere
