#pragma once

#include "core/Enumeration.h"

namespace tallowmere {

// The unit of a finished size; the raw value is also the text shown in pickers.
enum class MeasurementUnit { inches, millimeters, centimeters };

template <>
inline constexpr EnumCase<MeasurementUnit> enumCases<MeasurementUnit>[] = {
    {MeasurementUnit::inches, "Inches"},
    {MeasurementUnit::millimeters, "Millimeters"},
    {MeasurementUnit::centimeters, "Centimeters"},
};

} // namespace tallowmere
