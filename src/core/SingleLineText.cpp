/*
 * Prepares text to be repeated in a one-line message: singleLineText writes each character that
 * could break the line or reorder bidirectional text as a space, and the message forms cut long
 * titles and file names by user-perceived characters, keeping a file's extension.
 */
#include "core/SingleLineText.h"

#include "core/GraphemeText.h"

#include <algorithm>

namespace tallowmere {

namespace {

constexpr qsizetype longestTitleInMessage = 80;
constexpr qsizetype longestExtension = 16;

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

// The extension of a file name with its dot, or nothing where the name has none.
QString extensionOf(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype length = fileName.size() - dot - 1;
    // No dot, a leading dot (".profile"), a trailing dot or more than 16 characters after the last
    // dot mean no extension; "report.final.pdf" gives ".pdf".
    if (dot <= 0 || length == 0 || length > longestExtension)
        return {};
    const QString extension = fileName.mid(dot);
    const bool lettersAndDigits =
        std::all_of(extension.begin() + 1, extension.end(), [](QChar c) { return c.isLetterOrNumber(); });
    return lettersAndDigits ? extension : QString();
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
    // leadingGraphemes returned fewer code units than the title holds, so the title was cut.
    if (shown.size() < title.size()) {
        shown += u'…';
    }
    return singleLineText(shown);
}

QString fileNameInMessage(const QString& fileName) {
    const QString extension = extensionOf(fileName);
    // A name without an extension, or one short enough to show whole, is shown as a title.
    if (extension.isEmpty() || leadingGraphemes(fileName, longestTitleInMessage).size() == fileName.size())
        return titleInMessage(fileName);
    const QString stem = fileName.chopped(extension.size());
    // The stem gets what the extension leaves of 80: a long name ending ".pdf" keeps 76 graphemes
    // of its stem, then "…" and ".pdf".
    return singleLineText(leadingGraphemes(stem, longestTitleInMessage - extension.size()) + u'…' +
                          extension);
}

} // namespace tallowmere
