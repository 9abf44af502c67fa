#pragma once

#include <QString>

namespace tallowmere {

// The first `count` user-perceived characters (grapheme clusters) of a text, never splitting one.
QString leadingGraphemes(const QString& text, qsizetype count);

// The longest start of a text whose UTF-8 form takes at most `bytes` bytes, never splitting a
// user-perceived character.
QString leadingGraphemesWithinUtf8(const QString& text, qsizetype bytes);

// The longest start of a text that takes at most `length` UTF-16 code units and ends between two
// user-perceived characters. Only the start is scanned, however long the text.
QString leadingGraphemesWithin(const QString& text, qsizetype length);

} // namespace tallowmere
