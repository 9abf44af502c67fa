/*
 * Learns how a locale writes numbers from QLocale's symbols and from sample numbers it formats,
 * then writes plain ASCII number text that way: of caches the result per thread, and digits maps
 * each digit and inserts separators at the measured group sizes.
 */
#include "core/LocaleNumberFormat.h"

#include <optional>
#include <utility>

namespace tallowmere {

namespace {

// Counts code points, not UTF-16 units, so a digit outside the Basic Multilingual Plane counts
// once.
qsizetype codePoints(QStringView text) {
    return text.toUcs4().size();
}

void readGrouping(const QLocale& locale, LocaleNumberFormat& format) {
    QLocale grouped = locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString separator = grouped.groupSeparator();
    if (separator.isEmpty())
        return;
    // Nineteen digits show both group sizes: English ends "…,456,789", giving 3 and 3; Indian
    // English ends "…,56,789", giving 3 and 2.
    const QStringList groups = grouped.toString(1234567890123456789LL).split(separator);
    if (groups.size() < 3)
        return;
    format.firstGroup = int(codePoints(groups.last()));
    format.higherGroups = int(codePoints(groups[groups.size() - 2]));
    qlonglong power = 1;
    for (int digits = 1; digits <= format.firstGroup; ++digits)
        power *= 10;
    // For groups of 3 this formats 1000, then 10000 and so on: Spanish leaves "1000" whole but
    // groups "10000", so two leading digits are needed before a separator.
    for (int least = 1; least <= 4; ++least, power *= 10) {
        if (grouped.toString(power).contains(separator)) {
            format.leastLeadingDigits = least;
            return;
        }
    }
}

LocaleNumberFormat readFormat(const QLocale& locale) {
    LocaleNumberFormat format;
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() == 1)
        format.zeroDigit = zero.front();
    format.negativeSign = locale.negativeSign();
    format.positiveSign = locale.positiveSign();
    format.groupSeparator = locale.groupSeparator();
    format.decimalPoint = locale.decimalPoint();
    readGrouping(locale, format);
    return format;
}

} // namespace

LocaleNumberFormat LocaleNumberFormat::of(const QLocale& locale) {
    // Screens ask for one locale over and over; it is read from QLocale once.
    thread_local std::optional<std::pair<QLocale, LocaleNumberFormat>> last;
    // Only the last locale asked for is kept; asking for another one replaces it.
    if (!last || last->first != locale)
        last.emplace(locale, readFormat(locale));
    return last->second;
}

QString LocaleNumberFormat::digits(QStringView plain, Grouping grouping) const {
    const qsizetype point = plain.indexOf(u'.');
    const qsizetype wholeDigits = point < 0 ? plain.size() : point;
    const bool grouped = grouping == Grouping::locale;
    QString text;
    text.reserve(plain.size() * 2);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i == point) {
            text += decimalPoint;
            continue;
        }
        if (grouped && i >= leastLeadingDigits && i < wholeDigits) {
            const qsizetype left = wholeDigits - i; // digits from here to the decimal point
            // For "1234567" in English, left is 6 at the "2" and 3 at the "5", giving "1,234,567";
            // positions before leastLeadingDigits never get a separator.
            if (left == firstGroup || (left > firstGroup && (left - firstGroup) % higherGroups == 0))
                text += groupSeparator;
        }
        const char32_t digit = zeroDigit + char32_t(plain[i].unicode() - u'0');
        text += QStringView(QChar::fromUcs4(digit));
    }
    return text;
}

} // namespace tallowmere
