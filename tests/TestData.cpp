/*
 * Gives the checkout's tests folder, fixed at build time.
 */
#include "TestData.h"

namespace tallowmere::testing {

QString testDataDir() {
    return QStringLiteral(TALLOWMERE_TEST_DATA_DIR);
}

} // namespace tallowmere::testing
