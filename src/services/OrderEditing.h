#pragma once

#include "core/Decimal.h"
#include "models/Order.h"
#include "services/OrderLineItemDraft.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

class BusinessSettings;
class Customer;
class Product;

// What the order editor is opened with; it never changes while the editor is open.
struct OrderEditorInputs {
    CustomerOrder* order = nullptr; // none for a new order
    std::vector<Customer*> customers;
    std::vector<Product*> products;
    std::vector<CustomerOrder*> existingOrders; // their numbers feed the numbering of a new order
    const BusinessSettings* settings = nullptr;
};

// Everything the owner can set on an order in the editor.
struct OrderEditorState {
    std::optional<QUuid> selectedCustomerID;
    QDateTime dueDate;
    FulfillmentMethod fulfillmentMethod = FulfillmentMethod::pickup;
    OrderStatus status = OrderStatus::newOrder;
    PaymentStatus paymentStatus = PaymentStatus::unpaid;
    ProofApprovalStatus proofApprovalStatus = ProofApprovalStatus::notStarted;
    Decimal depositAmount = 0;
    Decimal discount = 0;
    QString customerNotes;
    QString internalProductionNotes;
    QString shippingTrackingNumber;
    std::vector<OrderLineItemDraft> lineItems;
};

// The rules of the order editor: which customer and which lines a save takes, and the totals.
// OrderActions::save writes them.
struct OrderEditing {
    static const QString selectCustomerMessage;
    static const QString addLineMessage;

    // The customer of `customers` with `id`; none when `id` is none or no customer has it.
    static Customer* selectedCustomer(const std::vector<Customer*>& customers,
                                      const std::optional<QUuid>& id);

    // The lines that are saved: a quantity of at least 1 and a name that is not blank once trimmed.
    static std::vector<OrderLineItemDraft> acceptedLines(const std::vector<OrderLineItemDraft>& drafts);

    // The order-totals calculator over `lines` with the state's discount and deposit and the
    // settings' sales tax rate (0 without a settings record).
    static OrderTotalsResult totals(const std::vector<OrderLineItemDraft>& lines,
                                    const OrderEditorState& state, const BusinessSettings* settings);
};

} // namespace tallowmere
