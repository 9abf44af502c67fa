#pragma once

#include <QLocale>

namespace tallowmere {

// The user's locale for texts; the C/POSIX locale counts as United States English.
QLocale appLocale();

} // namespace tallowmere
