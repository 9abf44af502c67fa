#include "services/SafeFileNames.h"

#include "core/GraphemeText.h"
#include "core/SingleLineText.h"

#include <QStringList>

namespace tallowmere {

namespace {

// A file name takes at most 255 bytes; a package name stays well within that, leaving room for a
// layer's number, ".svg" and the folder's "-Cricut-Handoff-2".
constexpr qsizetype handoffNameBytes = 120;
// A file name takes at most 255 bytes, the extension included.
constexpr qsizetype proposedNameBytes = 200;

bool isLetterMarkOrNumber(char32_t codePoint) {
    switch (QChar::category(codePoint)) {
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

QString joinedAlphanumericRuns(const QString& text) {
    QStringList pieces;
    QString piece;
    for (char32_t codePoint : text.toUcs4()) {
        if (isLetterMarkOrNumber(codePoint)) {
            piece += QString::fromUcs4(&codePoint, 1);
        } else if (!piece.isEmpty()) {
            pieces.append(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces.join(u'-');
}

} // namespace

QString proposedFileName(const QString& name, const QString& extension) {
    // A name far longer than fits is cut first, so that a huge one is never walked in full.
    QString stem = singleLineText(leadingGraphemes(name, proposedNameBytes));
    stem.replace(u'/', u'-').replace(u':', u'-').replace(u' ', u'-');
    return leadingGraphemesWithinUtf8(stem, proposedNameBytes) + extension;
}

QString handoffSafeName(const QString& text) {
    QString name = joinedAlphanumericRuns(text);
    if (name.toUtf8().size() > handoffNameBytes) {
        name = leadingGraphemesWithinUtf8(name, handoffNameBytes);
        while (name.endsWith(u'-'))
            name.chop(1);
    }
    return name.isEmpty() ? QStringLiteral("Cricut-Project") : name;
}

QString designExportFileStem(const QString& designName) {
    const QString trimmed = designName.trimmed();
    return joinedAlphanumericRuns(trimmed.isEmpty() ? QStringLiteral("Tallowmere-Design") : trimmed);
}

} // namespace tallowmere
