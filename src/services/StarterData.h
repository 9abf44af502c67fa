#pragma once

#include "core/Calendar.h"

namespace tallowmere {

class ModelContext;

// One worked example for a new workspace: a realtor customer with a product, a stock material and
// one order waiting for the customer's proof approval, and the business settings when there are none.
// The example is known by its order number alone, so it is added again once that order is deleted.
struct StarterData {
    static constexpr char sampleOrderNumber[] = "TLW-SAMPLE-001";

    struct Inserted {
        bool settings = false;
        bool example = false;
    };

    // Inserts, as one unit of work, the settings when the store has none and the example when no
    // order is numbered "TLW-SAMPLE-001". Does not save.
    static Inserted insertIfMissing(ModelContext& context, const Clock& clock,
                                    const Calendar& calendar = Calendar::current());
};

} // namespace tallowmere
