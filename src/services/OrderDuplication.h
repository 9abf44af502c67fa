#pragma once

#include "core/Calendar.h"

namespace tallowmere {

class CustomerOrder;
class ModelContext;

// What a repeated order keeps of the source's customer and production notes.
enum class DuplicatedNotes { copied, cleared };

// Repeats a past order as a new one for the same customer.
struct OrderDuplication {
    // Inserts a copy of `source` with the same lines (snapshots, products and prices) and the same
    // stored money amounts, numbered after every order in `context` for today, dated now and due
    // seven calendar days later, back at the start of the workflow: New, Unpaid, Pickup, proof Not
    // Started, no deposit, no tracking number and no material reservations. The source is not
    // changed. Returns the new order.
    static CustomerOrder* duplicate(ModelContext& context, const CustomerOrder& source, DuplicatedNotes notes,
                                    const Clock& clock = systemClock(),
                                    const Calendar& calendar = Calendar::current());
};

} // namespace tallowmere
