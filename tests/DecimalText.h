#pragma once

#include "core/Decimal.h"

#include <gtest/gtest.h>

namespace tallowmere::testing {

// A decimal from its exact text; a text that does not parse fails the test.
inline Decimal dec(const char* text) {
    std::optional<Decimal> value = Decimal::fromString(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

} // namespace tallowmere::testing
