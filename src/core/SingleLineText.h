#pragma once

#include <QString>

namespace tallowmere {

// The text with every control character (tab, line feed and the other C0 and C1 codes), every line or
// paragraph separator and every bidirectional embedding, override or isolate (U+202A–U+202E,
// U+2066–U+2069) written as a space: what a title, a proposed file name or a status line holds. A
// title can then neither break a line nor turn the text after it around.
QString singleLineText(const QString& text);

// A title as a message repeats it: on one line, and cut after 80 user-perceived characters with "…".
QString titleInMessage(const QString& title);

// A file name as a message repeats it: as a title, but a name too long is cut before its extension (a
// last dot and up to 16 letters or digits after it), which stays after the "…": the owner still sees
// what kind of file was written.
QString fileNameInMessage(const QString& fileName);

} // namespace tallowmere
