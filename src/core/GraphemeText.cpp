#include "core/GraphemeText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tallowmere {

QString leadingGraphemes(const QString& text, qsizetype count) {
    if (count <= 0) {
        return QString();
    }
    // Whether a boundary lies before a character depends only on what precedes it and on that character,
    // so boundaries found before the end of a leading window are final. The window grows until it holds
    // `count` clusters, which keeps a long text from being scanned in full.
    for (qsizetype window = count * 8;; window *= 2) {
        const bool whole = window >= text.size();
        // A window that ends inside a surrogate pair would show a lone half whose boundary is not final.
        const qsizetype cut = !whole && text.at(window - 1).isHighSurrogate() ? window - 1 : window;
        const QString part = whole ? text : text.left(cut);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part);
        qsizetype found = 0;
        qsizetype end = 0;
        while (found < count && (end = finder.toNextBoundary()) != -1 && end != 0) {
            ++found;
            if (found == count && (whole || end < part.size())) {
                return text.left(end);
            }
        }
        if (whole) {
            return text;
        }
    }
}

QString leadingGraphemesWithin(const QString& text, qsizetype length) {
    if (length >= text.size()) {
        return text;
    }
    if (length <= 0) {
        return QString();
    }
    // Whether a boundary lies before a character depends only on what precedes it and on that character,
    // so the text up to the character after the cut (both halves of it when it is a surrogate pair)
    // settles where the last boundary within the cut is.
    const qsizetype window = text.at(length).isHighSurrogate() ? length + 2 : length + 1;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.left(window));
    finder.setPosition(length);
    const qsizetype end = finder.isAtBoundary() ? length : finder.toPreviousBoundary();
    return text.left(std::max<qsizetype>(end, 0));
}

QString leadingGraphemesWithinUtf8(const QString& text, qsizetype bytes) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    qsizetype used = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        used += QStringView(text).sliced(fits, end - fits).toUtf8().size();
        if (used > bytes) {
            break;
        }
        fits = end;
    }
    return text.left(fits);
}

} // namespace tallowmere
