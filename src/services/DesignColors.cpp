/*
 * Reads colour text into QColor for the proof and design previews. Both readers trim, treat "none"
 * as transparent, strip end marks and parse six hex digits into an opaque colour, falling back to
 * textColor.
 */
#include "services/DesignColors.h"

#include <optional>

namespace tallowmere {

namespace {

// Removes every leading and trailing "#": "##ff00ff#" gives "ff00ff"; a "#" inside stays and then
// fails as a digit.
QString withoutEndMarks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u'#')
        ++start;
    while (end > start && text[end - 1] == u'#')
        --end;
    return text.mid(start, end - start);
}

std::optional<int> hexDigitValue(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return std::nullopt;
}

// Six characters read as one base-16 number; a leading "+" is allowed where `signAllowed`.
std::optional<int> sixDigitValue(const QString& digits, bool signAllowed) {
    // The length is checked before any "+" is dropped, so with a sign only five digits follow;
    // without signAllowed a "+" is not a digit and the text is rejected.
    if (digits.size() != 6)
        return std::nullopt;
    const QStringView number =
        signAllowed && digits.front() == u'+' ? QStringView(digits).mid(1) : QStringView(digits);
    int value = 0;
    for (QChar c : number) {
        const std::optional<int> digit = hexDigitValue(c);
        if (!digit)
            return std::nullopt;
        value = value * 16 + *digit;
    }
    return value;
}

// Splits the 24-bit value into red, green and blue: 0x12AB34 gives 0x12, 0xAB, 0x34.
QColor colorOf(int value) {
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

} // namespace

QColor proofColor(const QString& text, const QColor& textColor) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0)
        return QColor(Qt::transparent);
    const std::optional<int> value = sixDigitValue(withoutEndMarks(trimmed), false);
    return value ? colorOf(*value) : textColor;
}

QColor designColor(const QString& text, const QColor& textColor) {
    const QString trimmed = text.trimmed();
    // A blank text reaches sixDigitValue as an empty string, fails the length check and so gives
    // textColor.
    if (trimmed.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0)
        return QColor(Qt::transparent);
    const std::optional<int> value = sixDigitValue(withoutEndMarks(trimmed), true);
    return value ? colorOf(*value) : textColor;
}

} // namespace tallowmere
