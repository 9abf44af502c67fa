/*
 * Builds the next order number from three pieces: a cleaned prefix, a day stamp and a sequence.
 * cleanedPrefix walks the upper-cased prefix by grapheme and keeps only letters and numbers, using
 * ICU properties. dateStamp formats the day in the caller's calendar. readSequence parses the tail
 * of each existing number that shares the same prefix-and-day base. nextOrderNumber then takes one
 * past the largest sequence found and pads it to at least three digits.
 */
#include "services/OrderNumberGenerator.h"

#include <QSet>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace tallowmere {

namespace {

const QString fallbackPrefix = QStringLiteral("FHW");

// Only the first code point of a grapheme matters. A proper surrogate pair is combined; otherwise
// the single UTF-16 unit is used as it is.
char32_t firstCodePoint(QStringView character) {
    if (character.size() > 1 && character[0].isHighSurrogate() && character[1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(character[0], character[1]);
    }
    return character[0].unicode();
}

// Letters and numbers in the Unicode sense: Alphabetic, or any numeric type.
bool isLetterOrNumber(char32_t codePoint) {
    // A code point qualifies if it is alphabetic or has any ICU numeric type, so digits of other
    // scripts count too. Spaces, punctuation and symbols do not qualify.
    const auto c = static_cast<UChar32>(codePoint);
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// Trimmed, upper-cased with the full Unicode mapping, and reduced to the user-perceived characters
// whose first code point is a letter or a number.
QString cleanedPrefix(const QString& prefix) {
    // Upper-casing happens before splitting, so boundaries are found on the text that is kept. For
    // example, " ab-c1 " becomes "AB-C1" and then "ABC1".
    const QString upper = prefix.trimmed().toUpper();
    QString cleaned;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, upper);
    qsizetype start = 0;
    // The finder returns -1 after the last boundary, and `start` holds the previous boundary.
    // Whole graphemes are kept, so a combining mark stays with its base letter.
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QStringView character = QStringView(upper).sliced(start, end - start);
        if (isLetterOrNumber(firstCodePoint(character))) {
            cleaned += character;
        }
        start = end;
    }
    // A prefix left empty after cleaning, such as "--", falls back to the fixed default.
    return cleaned.isEmpty() ? fallbackPrefix : cleaned;
}

// An invalid day does not fail; it gets the code's fixed fallback stamp. %04d pads a year below
// 1000 to four digits.
QString dateStamp(const QDateTime& date, const Calendar& calendar) {
    const QDate day = calendar.date(date);
    const int year = day.isValid() ? day.year() : 2000;
    const int month = day.isValid() ? day.month() : 1;
    const int dayOfMonth = day.isValid() ? day.day() : 1;
    return QString::asprintf("%04d%02d%02d", year, month, dayOfMonth);
}

// An optional sign followed by ASCII digits only, within the int64 range.
std::optional<std::int64_t> readSequence(QStringView text) {
    // A leading "+" is stripped before parsing, while "-" is passed through to from_chars. Only
    // ASCII digits are accepted, so "+007" reads 7, "-3" reads -3, and "12a" or "" read nothing.
    const bool hasSign = text.startsWith(u'+') || text.startsWith(u'-');
    const QStringView digits = hasSign ? text.sliced(1) : text;
    const bool allDigits =
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digits.isEmpty() || !allDigits) {
        return std::nullopt;
    }
    const QByteArray latin = (text.startsWith(u'-') ? text : digits).toLatin1();
    std::int64_t value = 0;
    // A value beyond int64, such as twenty nines, reports an error and is ignored.
    const auto [end, error] = std::from_chars(latin.cbegin(), latin.cend(), value);
    if (error != std::errc() || end != latin.cend()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

QString OrderNumberGenerator::nextOrderNumber(const QString& prefix, const QDateTime& date,
                                              const QStringList& existingNumbers, const Calendar& calendar) {
    const QString base = cleanedPrefix(prefix) + u'-' + dateStamp(date, calendar) + u'-';

    std::optional<std::int64_t> largest;
    QSet<std::int64_t> used;
    for (const QString& number : existingNumbers) {
        // The prefix, the day and the trailing dash must all match before a number is considered.
        if (!number.startsWith(base)) {
            continue;
        }
        // The text after the base is the sequence: base + "012" reads 12, while base + "x" is
        // skipped.
        const std::optional<std::int64_t> sequence = readSequence(QString(number).remove(base));
        if (sequence) {
            // `largest` is seeded with the first sequence read and then only grows.
            largest = std::max(largest.value_or(*sequence), *sequence);
            used.insert(*sequence);
        }
    }

    std::int64_t next = 1;
    // Gaps are not reused: with 001 and 005 taken, the next number is 006.
    if (largest && *largest < std::numeric_limits<std::int64_t>::max()) {
        next = *largest + 1;
    } else if (largest) {
        // The day's sequence is exhausted; the smallest free positive number keeps the result unique.
        while (used.contains(next)) {
            ++next;
        }
    }
    // %03lld pads short sequences but does not cut long ones: 7 becomes "007" and 1234 stays
    // "1234".
    return base + QString::asprintf("%03lld", static_cast<long long>(next));
}

} // namespace tallowmere
