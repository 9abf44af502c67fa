#include "core/TypedNumber.h"

namespace tallowmere {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype digitsFrom(QStringView text, qsizetype at) {
    while (at < text.size() && isAsciiDigit(text[at]))
        ++at;
    return at;
}

// The length of the group mark at the start of `text`, 0 without one.
qsizetype groupMarkLength(QStringView text, const QString& separator, bool anySpace) {
    if (!separator.isEmpty() && text.startsWith(separator))
        return separator.size();
    return anySpace && !text.isEmpty() && text.front().isSpace() ? 1 : 0;
}

} // namespace

WholeDigits readWholeDigits(QStringView text, const QLocale& locale, GroupMarks marks) {
    const QString separator = locale.groupSeparator();
    const bool anySpace =
        marks == GroupMarks::localeOrSpace || (separator.size() == 1 && separator.front().isSpace());
    const qsizetype firstGroup = digitsFrom(text, 0);
    const WholeDigits plain{text.left(firstGroup).toString(), firstGroup};
    if (firstGroup == 0 || firstGroup > 3 || text.front() == u'0')
        return plain;
    WholeDigits grouped = plain;
    for (;;) {
        const qsizetype mark = groupMarkLength(text.mid(grouped.length), separator, anySpace);
        const qsizetype groupStart = grouped.length + mark;
        const qsizetype groupEnd = digitsFrom(text, groupStart);
        if (mark == 0 || groupEnd == groupStart)
            return grouped;
        if (groupEnd - groupStart != 3)
            return plain;
        grouped.digits += text.mid(groupStart, 3);
        grouped.length = groupEnd;
    }
}

QString LeadingNumber::plainText() const {
    QStringView digits(whole);
    while (digits.startsWith(u'0'))
        digits = digits.mid(1);
    QStringView tail(fraction);
    while (tail.endsWith(u'0'))
        tail.chop(1);
    if (digits.isEmpty() && tail.isEmpty())
        return QStringLiteral("0");
    QString text = digits.isEmpty() ? QStringLiteral("0") : digits.toString();
    if (!tail.isEmpty())
        text += u'.' + tail.toString();
    return negative ? u'-' + text : text;
}

LeadingNumber readLeadingNumberText(QStringView text, const QLocale& locale) {
    LeadingNumber number;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        number.negative = text.front() == u'-';
        number.length = 1;
    }
    const WholeDigits whole = readWholeDigits(text.mid(number.length), locale);
    number.whole = whole.digits;
    number.length += whole.length;
    const QStringView rest = text.mid(number.length);
    const QString decimalSeparator = locale.decimalPoint();
    const qsizetype mark = rest.startsWith(u'.')               ? 1
                           : rest.startsWith(decimalSeparator) ? decimalSeparator.size()
                                                               : 0;
    if (mark > 0) {
        const qsizetype fractionEnd = digitsFrom(text, number.length + mark);
        number.fraction = text.mid(number.length + mark, fractionEnd - number.length - mark).toString();
        number.length = fractionEnd;
    }
    return number;
}

std::optional<QString> readWholeNumberText(QStringView text, const QLocale& locale) {
    const qsizetype signLength = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    const WholeDigits whole = readWholeDigits(text.mid(signLength), locale);
    if (whole.digits.isEmpty() || signLength + whole.length != text.size())
        return std::nullopt;
    return text.startsWith(u'-') ? u'-' + whole.digits : whole.digits;
}

} // namespace tallowmere
