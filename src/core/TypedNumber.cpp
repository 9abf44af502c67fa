#include "core/TypedNumber.h"

#include "core/LocaleNumberFormat.h"

#include <algorithm>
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

// The kinds of mark that stand between digit groups; one number uses one kind throughout.
enum class GroupMark { none, separator, space };

struct FoundMark {
    GroupMark kind = GroupMark::none;
    qsizetype length = 0;
};

// The group mark at the start of `text`: any space, the locale's separator, or an apostrophe where
// the locale groups with ’.
FoundMark groupMarkAt(QStringView text, const LocaleNumberFormat& format) {
    if (text.isEmpty())
        return {};
    if (text.front().isSpace())
        return {GroupMark::space, 1};
    const QString& separator = format.groupSeparator;
    if (!separator.isEmpty() && text.startsWith(separator))
        return {GroupMark::separator, separator.size()};
    if (separator == u"\u2019" && text.front() == u'\'')
        return {GroupMark::separator, 1};
    return {};
}

// A way of grouping digits: the most digits the first group may have, then the size of every group
// but the last, and of the last.
struct Grouping {
    qsizetype longestFirst;
    qsizetype higher;
    qsizetype last;

    bool fits(const std::vector<qsizetype>& sizes) const {
        if (sizes.front() > longestFirst || sizes.back() != last)
            return false;
        for (std::size_t i = 1; i + 1 < sizes.size(); ++i)
            if (sizes[i] != higher)
                return false;
        return true;
    }
};

// Whether groups of these sizes, the first one first, are grouped as a common locale or this one
// groups digits.
bool groupedAsALocaleGroups(const std::vector<qsizetype>& sizes, const LocaleNumberFormat& format) {
    const Grouping groupings[] = {
        {3, 3, 3}, // 1,234,567
        {2, 2, 3}, // 12,34,567
        {format.higherGroups + format.leastLeadingDigits - 1, format.higherGroups, format.firstGroup},
    };
    for (const Grouping& grouping : groupings)
        if (grouping.fits(sizes))
            return true;
    return false;
}

// The largest power of ten an exponent may give; a Decimal holds no number beyond it.
constexpr int largestExponent = 10000;

// The exponent at the start of `text` ("e3", "E-2"): its value and length; a length of 0 when the
// text starts with none, and no value when it is too large to mean a number.
struct Exponent {
    std::optional<int> value = 0;
    qsizetype length = 0;
};

Exponent readExponent(QStringView text) {
    if (!text.startsWith(u'e') && !text.startsWith(u'E'))
        return {};
    const bool hasSign = text.size() > 1 && (text[1] == u'+' || text[1] == u'-');
    const qsizetype start = hasSign ? 2 : 1;
    const qsizetype end = digitsFrom(text, start);
    if (end == start)
        return {};
    bool fits = false;
    const int value = text.mid(start, end - start).toInt(&fits);
    if (!fits || value > largestExponent)
        return {std::nullopt, end};
    return {text[1] == u'-' ? -value : value, end};
}

// `number` × 10^exponent, its digits moved across the point.
void scale(NumberText& number, int exponent) {
    QString digits = number.whole + number.fraction;
    qsizetype point = number.whole.size() + exponent;
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    if (point > digits.size())
        digits.append(QString(point - digits.size(), u'0'));
    number.whole = digits.left(point);
    number.fraction = digits.mid(point);
}

// Whether `c` would read as part of a number or as arithmetic with it: a digit of any script or a fraction
// ("12٣", "3 ½"), a sign or a dash ("5-", "10 –20"), an operator or a slash ("12 × 18", "12.5 ± 0.1", "2^3",
// "5 / 8"). "%", "‰" and "٪" are units, not operators.
bool readsAsNumberOrArithmetic(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Symbol_Math:
    case QChar::Punctuation_Dash:
        return true;
    default:
        return c == U'/' || c == U'*' || c == U'^';
    }
}

// Whether `rest`, the text right after a number, holds nothing but units: words, marks and symbols, as
// many as typed ("12.5 in", 12" and "12″" in inches, "12 sq in", "4.5 in wide", "0,05 €", "100 % margin").
// What would read a number in part is no unit: the number's own decimal or group mark right after it
// ("12,500," in English), or anywhere in `rest` a digit of any script, a fraction, a sign, a dash, an
// operator or a slash, also in a compatibility form such as "²" or "／" ("12 .50", "5 / 8", "12 x 18",
// "3 ½", "5-").
bool onlyUnitsFollow(QStringView rest, const QLocale& locale) {
    const LocaleNumberFormat format = LocaleNumberFormat::of(locale);
    if (rest.startsWith(u'.') || rest.startsWith(locale.decimalPoint()) ||
        groupMarkAt(rest, format).kind == GroupMark::separator)
        return false;
    const QList<uint> units = rest.toString().normalized(QString::NormalizationForm_KC).toUcs4();
    return std::none_of(units.begin(), units.end(), readsAsNumberOrArithmetic);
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

WholeDigits readWholeDigits(QStringView text, const QLocale& locale) {
    const LocaleNumberFormat format = LocaleNumberFormat::of(locale);
    const qsizetype firstGroup = digitsFrom(text, 0);
    const WholeDigits plain{text.left(firstGroup).toString(), firstGroup};
    if (firstGroup == 0 || text.front() == u'0')
        return plain;
    std::vector<qsizetype> sizes = {firstGroup};
    QString digits = plain.digits;
    GroupMark kind = GroupMark::none;
    qsizetype end = firstGroup;
    for (;;) {
        const FoundMark mark = groupMarkAt(text.mid(end), format);
        const qsizetype groupEnd = digitsFrom(text, end + mark.length);
        if (mark.kind == GroupMark::none || (kind != GroupMark::none && mark.kind != kind) ||
            groupEnd == end + mark.length)
            break;
        kind = mark.kind;
        sizes.push_back(groupEnd - end - mark.length);
        digits += text.mid(end + mark.length, sizes.back());
        end = groupEnd;
    }
    if (sizes.size() == 1 || !groupedAsALocaleGroups(sizes, format))
        return plain;
    return {digits, end};
}

NumberDigits readNumberDigits(QStringView text, const QLocale& locale, DecimalMarks marks) {
    const WholeDigits whole = readWholeDigits(text, locale);
    NumberDigits number{whole.digits, QString(), whole.length};
    const QStringView rest = text.mid(whole.length);
    const QString decimalPoint = locale.decimalPoint();
    const qsizetype mark = rest.startsWith(decimalPoint) ? decimalPoint.size()
                           : marks == DecimalMarks::localeOrPoint && rest.startsWith(u'.') ? 1
                                                                                           : 0;
    if (mark == 0)
        return number;
    const qsizetype fractionEnd = digitsFrom(rest, mark);
    if (whole.digits.isEmpty() && fractionEnd == mark)
        return number; // a mark alone is no number
    number.fraction = rest.mid(mark, fractionEnd - mark).toString();
    number.length += fractionEnd;
    return number;
}

QString NumberText::plainText() const {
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

std::optional<Decimal> NumberText::exactValue() const {
    const QString plain = plainText();
    const std::optional<Decimal> value = Decimal::fromString(plain);
    if (!value || value->toString() != plain)
        return std::nullopt;
    return value;
}

std::optional<LeadingNumber> readLeadingNumberText(QStringView typed, const QLocale& locale) {
    const QString plain = withPlainDigitsAndSigns(typed, locale);
    QStringView text = QStringView(plain).trimmed();
    LeadingNumber number;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        number.negative = text.front() == u'-';
        text = text.mid(1);
    }
    const NumberDigits digits = readNumberDigits(text, locale, DecimalMarks::localeOrPoint);
    if (!digits.found())
        return std::nullopt;
    QStringView rest = text.mid(digits.length);
    const Exponent exponent = readExponent(rest);
    rest = rest.mid(exponent.length);
    if (!exponent.value || !onlyUnitsFollow(rest, locale))
        return std::nullopt;
    number.whole = digits.whole;
    number.fraction = digits.fraction;
    scale(number, *exponent.value);
    number.rest = rest.toString();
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
