#pragma once

#include "core/Calendar.h"
#include "models/Order.h"
#include "services/OrderEditing.h"
#include "services/SaveOutcome.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace tallowmere {

class ModelContext;

// What a repeated order keeps of the source's customer and production notes.
enum class DuplicatedNotes { copied, cleared };

// Every change the screens make to orders. Each takes the context and, where a moment is stored,
// the clock and the calendar; none opens a window.
struct OrderActions {
    // Checks the customer and the lines, then inserts a new order numbered for `clock()`'s day, or
    // rewrites the edited order in place with fresh line records (its number, order date and material
    // reservations stay). Only the accepted lines are stored, with their trimmed names; the stored
    // amounts come from the order-totals calculator over those lines. Nothing is written when a check
    // fails or the store refuses the order; the refusal says why.
    static SaveOutcome<CustomerOrder> save(ModelContext& context, const OrderEditorInputs& inputs,
                                           const OrderEditorState& state, const Clock& clock,
                                           const Calendar& calendar = Calendar::current());

    // Inserts a copy of `source` with the same lines (snapshots, products and prices) and the same
    // stored money amounts, numbered after every order in `context` for today, dated now and due
    // seven calendar days later, back at the start of the workflow: New, Unpaid, Pickup, proof Not
    // Started, no deposit, no tracking number and no material reservations. The source is not
    // changed. Returns the new order.
    static CustomerOrder* duplicate(ModelContext& context, const CustomerOrder& source, DuplicatedNotes notes,
                                    const Clock& clock, const Calendar& calendar = Calendar::current());

    // Applies OrderAdvance::nextStep and saves; a failed save keeps the change for the next save and
    // the store tells the owner. Returns the status line: "<order number> is now <status>.", also when
    // the status stayed.
    static QString advance(ModelContext& context, CustomerOrder& order);

    // Gives every stored order named in `orderIDs` the status `status` (a drop on a column of the
    // production board), then saves once, also when nothing changed. Unknown ids change nothing. A
    // failed save keeps the changes for the next save, and the store tells the owner. Returns the
    // orders moved.
    static std::vector<CustomerOrder*> drop(ModelContext& context, const std::vector<QUuid>& orderIDs,
                                            OrderStatus status);

    // Removes the order with its lines; its proofs keep its number.
    static void remove(ModelContext& context, CustomerOrder& order);
};

} // namespace tallowmere
