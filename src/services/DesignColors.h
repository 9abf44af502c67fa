#pragma once

#include <QColor>
#include <QString>

namespace tallowmere {

// Two readers of an element's colour text; they differ on purpose for blank and odd texts. Both trim
// white space, read "none" in any case as transparent, drop "#" marks at either end and read six
// hexadecimal digits as an opaque colour; other texts give `textColor` (the palette's text colour).

// Proof images: a blank text is transparent.
QColor proofColor(const QString& text, const QColor& textColor);

// The designer's preview and swatch: a blank text gives `textColor`, and a leading "+" counts as one
// of the six characters ("+12345" is 0x012345).
QColor designColor(const QString& text, const QColor& textColor);

} // namespace tallowmere
