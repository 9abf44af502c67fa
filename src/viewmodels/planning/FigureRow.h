#pragma once

#include <QString>

#include <utility>

namespace tallowmere {

// A label and the value shown beside it.
using FigureRow = std::pair<QString, QString>;

} // namespace tallowmere
