#pragma once

#include <QPalette>
#include <QRectF>

class QPainter;

namespace tallowmere {

// A card on the thin material: a rounded, slightly translucent rectangle, as panels are drawn.
void paintCard(QPainter* painter, const QRectF& rect, const QPalette& palette);

} // namespace tallowmere
