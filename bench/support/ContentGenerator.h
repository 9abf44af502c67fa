#pragma once

#include "models/library/DetailedCraftTemplateContent.h"

namespace tallowmere::bench {

// A content document filled like one of the library's sample templates (seven steps, ten checks,
// five troubleshooting records and variations, sentence-long texts); `seed` varies its texts and figures.
DetailedCraftTemplateContent generateContent(int seed);

} // namespace tallowmere::bench
