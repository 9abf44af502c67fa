#pragma once

#include <QString>

namespace tallowmere {

// The first `count` user-perceived characters (grapheme clusters) of a text, never splitting one.
QString leadingGraphemes(const QString& text, qsizetype count);

} // namespace tallowmere
