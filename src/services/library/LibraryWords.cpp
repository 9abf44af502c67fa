/*
 * Turns text into the words the library compares. The text is lower-cased and walked one code
 * point at a time, with surrogate pairs joined. Letters, marks and numbers are kept, and each run
 * of anything else becomes one space between words. Separators at the start or end leave nothing.
 */
#include "services/library/LibraryWords.h"

namespace tallowmere {

namespace {

bool isWordCharacter(char32_t c) {
    // ASCII takes a fast path with no category lookup, so ASCII spaces and punctuation are always
    // separators.
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

QString libraryWords(const QString& text) {
    const QString lowered = text.toLower();
    const QChar* units = lowered.constData();
    const qsizetype size = lowered.size();
    QString words;
    words.reserve(size);
    bool betweenWords = false;
    for (qsizetype i = 0; i < size;) {
        char32_t c = units[i].unicode();
        qsizetype length = 1;
        // A lone surrogate stays one unit with its own value, and its Surrogate category makes it
        // a separator.
        if (units[i].isHighSurrogate() && i + 1 < size && units[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(units[i], units[i + 1]);
            length = 2;
        }
        if (isWordCharacter(c)) {
            // The space goes in only just before a kept character, and never before the first one.
            // Leading and trailing separators therefore add nothing: "--a--" gives "a".
            if (betweenWords && !words.isEmpty())
                words += u' ';
            betweenWords = false;
            words.append(units + i, length);
        } else {
            betweenWords = true;
        }
        i += length;
    }
    return words;
}

} // namespace tallowmere
