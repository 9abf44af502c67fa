/*
 * Lays a text out once in the constructor, placing lines from the top down, and keeps the layout
 * for drawing and its total height rounded up.
 */
#include "views/shared/WrappedLines.h"

#include "views/shared/ShownText.h"

#include <QStyle>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace tallowmere {

WrappedLines::WrappedLines(const QString& text, const QFont& font, int width, Qt::LayoutDirection direction) {
    QString lines = shownText(text);
    // "\r\n" is replaced first so that it becomes one break, not two; every break then becomes a
    // Unicode line separator, where QTextLayout starts a new line.
    lines.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    lines.replace(u'\r', QChar::LineSeparator).replace(u'\n', QChar::LineSeparator);
    m_layout.setText(lines);
    m_layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (direction != Qt::LayoutDirectionAuto)
        option.setAlignment(QStyle::visualAlignment(direction, Qt::AlignLeft));
    m_layout.setTextOption(option);
    qreal top = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        // A width of 0 or below is laid out as 1 pixel wide.
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    m_layout.endLayout();
    m_height = int(std::ceil(top));
}

void WrappedLines::draw(QPainter* painter, const QPoint& topLeft) const {
    m_layout.draw(painter, topLeft);
}

} // namespace tallowmere
