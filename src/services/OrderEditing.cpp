/*
 * Holds the order editor's save rules: the two refusal messages, the lookup of the chosen
 * customer, the filter deciding which draft lines are kept, and the totals over the kept lines.
 * Each function depends only on its arguments and stores nothing.
 */
#include "services/OrderEditing.h"

#include "models/BusinessSettings.h"
#include "models/Customer.h"

#include <algorithm>

namespace tallowmere {

const QString OrderEditing::selectCustomerMessage = QStringLiteral("Select a customer before saving.");
const QString OrderEditing::addLineMessage =
    QStringLiteral("Add at least one product line with a product name and quantity.");

// Linear search by id; the first customer with a matching id wins.
Customer* OrderEditing::selectedCustomer(const std::vector<Customer*>& customers,
                                         const std::optional<QUuid>& id) {
    if (!id) {
        return nullptr;
    }
    const auto found =
        std::find_if(customers.begin(), customers.end(), [&](const Customer* c) { return c->id == *id; });
    return found == customers.end() ? nullptr : *found;
}

std::vector<OrderLineItemDraft> OrderEditing::acceptedLines(const std::vector<OrderLineItemDraft>& drafts) {
    std::vector<OrderLineItemDraft> accepted;
    for (const OrderLineItemDraft& draft : drafts) {
        // Lines with a quantity below 1 are dropped here; the upper quantity bound is not checked.
        if (draft.quantity < 1) {
            continue;
        }
        const QString name = draft.productNameSnapshot.trimmed();
        if (name.isEmpty()) {
            continue;
        }
        // The draft is copied and then given its trimmed name, so "  Mug " is kept as "Mug". Kept
        // lines stay in their draft order.
        accepted.push_back(draft);
        accepted.back().productNameSnapshot = name;
    }
    return accepted;
}

OrderTotalsResult OrderEditing::totals(const std::vector<OrderLineItemDraft>& lines,
                                       const OrderEditorState& state, const BusinessSettings* settings) {
    OrderTotalsInput input;
    for (const OrderLineItemDraft& draft : lines) {
        input.lines.push_back(draft.totalInput());
    }
    input.discount = state.discount;
    // Without a settings record no tax is charged.
    input.salesTaxPercentage = settings ? settings->salesTaxRate : Decimal(0);
    // The deposit is passed as the amount paid, so the calculator's balance already accounts for
    // it.
    input.amountPaid = state.depositAmount;
    return OrderTotalsCalculator::calculate(input);
}

} // namespace tallowmere
