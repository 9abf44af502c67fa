#include "core/TypedNumber.h"

#include "core/LocaleNumberFormat.h"

#include <vector>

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

// The left-to-right, right-to-left and Arabic letter marks: invisible, they only steer the direction
// a sign is shown in.
bool isDirectionMark(char32_t c) {
    return c == U'\u200E' || c == U'\u200F' || c == U'\u061C';
}

QString withoutDirectionMarks(QString text) {
    text.removeIf([](QChar c) { return isDirectionMark(c.unicode()); });
    return text;
}

void replaceSign(QString& text, const QString& localeSign, QChar plainSign) {
    const QString sign = withoutDirectionMarks(localeSign);
    if (!sign.isEmpty() && sign != plainSign)
        text.replace(sign, plainSign);
}

struct GroupMarkRule {
    QString separator;
    bool anySpace = false;
    bool apostrophe = false;
};

GroupMarkRule groupMarkRule(const LocaleNumberFormat& format, GroupMarks marks) {
    const QString& separator = format.groupSeparator;
    const bool spaceSeparator = separator.size() == 1 && separator.front().isSpace();
    return {separator, marks == GroupMarks::localeOrSpace || spaceSeparator, separator == u"\u2019"};
}

// The length of the group mark at the start of `text`, 0 without one.
qsizetype groupMarkLength(QStringView text, const GroupMarkRule& rule) {
    if (!rule.separator.isEmpty() && text.startsWith(rule.separator))
        return rule.separator.size();
    if (text.isEmpty())
        return 0;
    return (rule.anySpace && text.front().isSpace()) || (rule.apostrophe && text.front() == u'\'') ? 1 : 0;
}

} // namespace

QString withPlainDigitsAndSigns(QStringView text, const QLocale& locale) {
    const LocaleNumberFormat format = LocaleNumberFormat::of(locale);
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (c >= format.zeroDigit && c <= format.zeroDigit + 9)
            plain += QChar(char16_t(u'0' + (c - format.zeroDigit)));
        else if (c == U'\u2212')
            plain += u'-';
        else if (!isDirectionMark(c))
            plain += text.mid(i, width);
        i += width;
    }
    replaceSign(plain, format.negativeSign, u'-');
    replaceSign(plain, format.positiveSign, u'+');
    return plain;
}

WholeDigits readWholeDigits(QStringView text, const QLocale& locale, GroupMarks marks) {
    const LocaleNumberFormat format = LocaleNumberFormat::of(locale);
    const GroupMarkRule rule = groupMarkRule(format, marks);
    const qsizetype firstGroup = digitsFrom(text, 0);
    const WholeDigits plain{text.left(firstGroup).toString(), firstGroup};
    const int longestFirstGroup = format.higherGroups + format.leastLeadingDigits - 1;
    if (firstGroup == 0 || firstGroup > longestFirstGroup || text.front() == u'0')
        return plain;
    std::vector<QStringView> groups;
    qsizetype end = firstGroup;
    for (;;) {
        const qsizetype groupStart = end + groupMarkLength(text.mid(end), rule);
        const qsizetype groupEnd = digitsFrom(text, groupStart);
        if (groupStart == end || groupEnd == groupStart)
            break;
        groups.push_back(text.mid(groupStart, groupEnd - groupStart));
        end = groupEnd;
    }
    if (groups.empty() || groups.back().size() != format.firstGroup)
        return plain;
    WholeDigits grouped = plain;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i + 1 < groups.size() && groups[i].size() != format.higherGroups)
            return plain;
        grouped.digits += groups[i];
    }
    grouped.length = end;
    return grouped;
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

LeadingNumber readLeadingNumberText(QStringView typed, const QLocale& locale) {
    const QString plain = withPlainDigitsAndSigns(typed, locale);
    QStringView text = QStringView(plain).trimmed();
    LeadingNumber number;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        number.negative = text.front() == u'-';
        text = text.mid(1);
    }
    const WholeDigits whole = readWholeDigits(text, locale);
    number.whole = whole.digits;
    text = text.mid(whole.length);
    const QString decimalSeparator = locale.decimalPoint();
    const qsizetype mark = text.startsWith(u'.')               ? 1
                           : text.startsWith(decimalSeparator) ? decimalSeparator.size()
                                                               : 0;
    if (mark > 0) {
        const qsizetype fractionEnd = digitsFrom(text, mark);
        number.fraction = text.mid(mark, fractionEnd - mark).toString();
        text = text.mid(fractionEnd);
    }
    number.rest = text.toString();
    return number;
}

std::optional<QString> readWholeNumberText(QStringView typed, const QLocale& locale) {
    const QString plain = withPlainDigitsAndSigns(typed, locale);
    const QStringView text = QStringView(plain).trimmed();
    const qsizetype signLength = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    const WholeDigits whole = readWholeDigits(text.mid(signLength), locale);
    if (whole.digits.isEmpty() || signLength + whole.length != text.size())
        return std::nullopt;
    return text.startsWith(u'-') ? u'-' + whole.digits : whole.digits;
}

} // namespace tallowmere
