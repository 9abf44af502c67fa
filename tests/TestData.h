#pragma once

#include <QString>

namespace tallowmere::testing {

// The checkout's tests/ folder, which holds the golden files and the stored data the tests read.
QString testDataDir();

} // namespace tallowmere::testing
