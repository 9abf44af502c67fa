/*
 * Draws text as a short summary in a few wrapped lines. A QTextLayout finds where each line breaks
 * at the rect's width, and each line is then painted on its own, one line spacing below the one
 * before.
 */
#include "views/cards/WrappedText.h"

#include "views/shared/ShownText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace tallowmere {

int linesHeight(const QFont& font, int lines) {
    return QFontMetrics(font).lineSpacing() * lines;
}

int drawWrappedText(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
                    const QColor& color, int maxLines) {
    const QFontMetrics metrics(font);
    // Line breaks in the text read as spaces: a card shows a summary.
    QString flat = shownText(text);
    flat.replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    painter->setFont(font);
    painter->setPen(color);
    int y = rect.top();
    int lines = 0;
    // Each pass lays out one more line at the rect's width. The loop stops at maxLines, or earlier
    // when the layout has no text left to place.
    while (lines < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(rect.width());
        ++lines;
        const bool last = lines == maxLines;
        // The last allowed line takes all of the remaining text, not just what fits, so elidedText
        // ends it with an ellipsis when more follows. For example, with maxLines 2 and text for
        // three lines, the second and third lines run together and are cut.
        const QString lineText =
            last ? flat.mid(line.textStart()) : flat.mid(line.textStart(), line.textLength());
        const QString shown = last ? metrics.elidedText(lineText, Qt::ElideRight, rect.width()) : lineText;
        painter->drawText(QRect(rect.left(), y, rect.width(), metrics.lineSpacing()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    // The height is one line spacing per line drawn: three lines at a 17 px spacing give 51.
    return y - rect.top();
}

} // namespace tallowmere
