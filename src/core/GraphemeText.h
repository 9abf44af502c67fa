#pragma once

#include <QString>

namespace tallowmere {

// The first `count` user-perceived characters (grapheme clusters) of a text, never splitting one.
QString leadingGraphemes(const QString& text, qsizetype count);

// The longest start of a text whose UTF-8 form takes at most `bytes` bytes, never splitting a
// user-perceived character.
QString leadingGraphemesWithinUtf8(const QString& text, qsizetype bytes);

} // namespace tallowmere
