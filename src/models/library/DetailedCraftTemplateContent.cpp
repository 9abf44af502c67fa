/*
 * Provides the one shared default-constructed content document that unreadable template content
 * falls back to.
 */
#include "models/library/DetailedCraftTemplateContent.h"

namespace tallowmere {

const DetailedCraftTemplateContent& DetailedCraftTemplateContent::empty() {
    static const DetailedCraftTemplateContent empty;
    return empty;
}

} // namespace tallowmere
