#pragma once

#include <QString>

#include <system_error>

namespace tallowmere {

// What the system says of an error number ("No space left on device"), to end a failure's text with.
inline QString systemReason(int errorNumber) {
    return QString::fromStdString(std::generic_category().message(errorNumber));
}

} // namespace tallowmere
