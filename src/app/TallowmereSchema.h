#pragma once

#include "store/RecordType.h"

#include <vector>

namespace tallowmere {

// The record types the store is opened with, in their fixed order. Each subsystem adds its own
// types here, in their places, when it is built.
struct TallowmereSchema {
    static const std::vector<RecordType>& models();
};

} // namespace tallowmere
