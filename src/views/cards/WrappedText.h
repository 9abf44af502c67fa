#pragma once

#include <QString>

class QFont;
class QPainter;
class QRect;
class QColor;

namespace tallowmere {

// Draws `text` wrapped at word boundaries into at most `maxLines` lines from the top of `rect`, the
// last one cut off with an ellipsis when more follows. Returns the height drawn.
int drawWrappedText(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
                    const QColor& color, int maxLines);

// The height `lines` lines of `font` take.
int linesHeight(const QFont& font, int lines);

} // namespace tallowmere
