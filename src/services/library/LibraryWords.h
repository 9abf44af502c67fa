#pragma once

#include <QString>

namespace tallowmere {

// The words of a text as the library compares them: the text lower-cased (full Unicode mapping), cut
// at every character that is not a letter, mark or number, and joined by single spaces. "Hand-Made
// Mom's Mug!" gives "hand made mom s mug"; a text without letters or digits gives "". Accents stay.
QString libraryWords(const QString& text);

} // namespace tallowmere
