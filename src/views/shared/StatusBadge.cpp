/*
 * Draws a badge as a capsule filled with its colour at 16 percent alpha, with its text centred in
 * the full colour. The size hint pads the text 8 pixels on each side and 4 above and below, and
 * setBadge updates the geometry and the painting after each change.
 */
#include "views/shared/StatusBadge.h"

#include "views/shared/Typography.h"

#include <QPainter>

namespace tallowmere {

StatusBadge::StatusBadge(const QString& text, const QColor& color, QWidget* parent)
    : QWidget(parent), m_text(text), m_color(color) {
    QFont font = textStyleFont(TextStyle::caption);
    font.setWeight(QFont::DemiBold);
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void StatusBadge::setBadge(const QString& text, const QColor& color) {
    m_text = text;
    m_color = color;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize StatusBadge::sizeHint() const {
    const QFontMetrics metrics(font());
    // For example, a text 40 pixels wide in a font 15 pixels high asks for 56 by 23.
    return {metrics.horizontalAdvance(m_text) + 2 * 8, metrics.height() + 2 * 4};
}

void StatusBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_color;
    fill.setAlphaF(0.16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // A radius of half the height makes both ends full semicircles.
    const qreal radius = height() / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setPen(m_color);
    painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

} // namespace tallowmere
