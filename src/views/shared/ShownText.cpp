/*
 * Returns a text within shownTextLength unchanged, and cuts a longer one to leave room for a
 * closing ellipsis.
 */
#include "views/shared/ShownText.h"

#include "core/GraphemeText.h"

namespace tallowmere {

QString shownText(const QString& text) {
    if (text.size() <= shownTextLength) {
        return text;
    }
    return leadingGraphemesWithin(text, shownTextLength - 1) + QChar(0x2026);
}

} // namespace tallowmere
