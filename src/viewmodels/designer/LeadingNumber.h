#pragma once

#include "core/Decimal.h"

#include <QString>

#include <optional>

namespace tallowmere {

// The number at the start of a typed text, read the same way in every locale: surrounding white space
// is ignored, then an optional sign and the longest run of ASCII digits with at most one "." that forms
// a number ("12", "12.", "12.5", ".5"); whatever follows is ignored. "12.5 in" gives 12.5, "3,5" gives
// 3, "1e3" gives 1; "abc", "-" and "." give nothing.
std::optional<Decimal> readLeadingNumber(const QString& text);

} // namespace tallowmere
