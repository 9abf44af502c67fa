#pragma once

#include <QString>

namespace tallowmere {

// The text with every control character (tab, line feed and the other C0 and C1 codes) and every line
// or paragraph separator written as a space: what a title, a proposed file name or a status line holds.
QString singleLineText(const QString& text);

} // namespace tallowmere
