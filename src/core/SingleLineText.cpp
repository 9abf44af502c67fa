#include "core/SingleLineText.h"

#include "core/GraphemeText.h"

namespace tallowmere {

namespace {

constexpr qsizetype longestTitleInMessage = 80;

bool isDirectionalFormatting(QChar c) {
    const char16_t code = c.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool breaksTheLine(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return isDirectionalFormatting(c);
    }
}

} // namespace

QString singleLineText(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        if (breaksTheLine(c)) {
            c = u' ';
        }
    }
    return line;
}

QString titleInMessage(const QString& title) {
    QString shown = leadingGraphemes(title, longestTitleInMessage);
    if (shown.size() < title.size()) {
        shown += u'…';
    }
    return singleLineText(shown);
}

} // namespace tallowmere
