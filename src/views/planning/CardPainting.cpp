/*
 * Paints a rounded card with the base colour at 70% opacity and an outline in the mid colour at
 * 35%. The rect is inset by half a pixel so the outline stays inside it.
 */
#include "views/planning/CardPainting.h"

#include <QPainter>

namespace tallowmere {

void paintCard(QPainter* painter, const QRectF& rect, const QPalette& palette) {
    QColor fill = palette.color(QPalette::Base);
    fill.setAlphaF(0.7);
    QColor border = palette.color(QPalette::Mid);
    border.setAlphaF(0.35);
    painter->setPen(border);
    painter->setBrush(fill);
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace tallowmere
