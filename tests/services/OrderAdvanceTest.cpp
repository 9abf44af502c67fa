/*
 * Tests OrderActions::advance(), which moves an order one step along its status workflow, saves
 * it, and returns a message naming the new status. Each case builds a fresh store and one order
 * whose raw status, fulfillment, proof, payment and amounts come from the table. The table covers
 * each status, the branches that depend on fulfillment and proof approval, and when payment is
 * settled on completion.
 */
#include "services/OrderActions.h"

#include "viewmodels/orders/OrdersTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;

// Defaults describe a pickup order of 100 with 40 paid, so each case sets only the fields that
// matter to it.
struct AdvanceCase {
    const char* status;
    const char* fulfillment = "Pickup";
    const char* proofApproval = "Not Started";
    const char* payment = "Deposit Paid";
    const char* total = "100";
    const char* deposit = "40";
    const char* expectedStatus;
    const char* expectedPayment = "Deposit Paid";
};

TEST(OrderAdvanceTest, MovesOneStepByTheTableAndSettlesPaymentOnlyOnReadyCompletions) {
    const AdvanceCase cases[] = {
        {.status = "New", .expectedStatus = "Design Needed"},
        {.status = "Design Needed", .expectedStatus = "Proof Ready"},
        {.status = "Proof Ready", .expectedStatus = "Awaiting Customer Approval"},
        {.status = "Awaiting Customer Approval",
         .proofApproval = "Sent to Customer",
         .expectedStatus = "Awaiting Customer Approval"},
        {.status = "Awaiting Customer Approval",
         .proofApproval = "Declined",
         .expectedStatus = "Awaiting Customer Approval"},
        {.status = "Awaiting Customer Approval", .proofApproval = "Approved", .expectedStatus = "Approved"},
        {.status = "Approved", .expectedStatus = "Ready to Cut"},
        {.status = "Ready to Cut", .expectedStatus = "In Production"},
        {.status = "In Production", .expectedStatus = "Quality Check"},
        {.status = "Quality Check", .fulfillment = "Shipping", .expectedStatus = "Ready to Ship"},
        {.status = "Quality Check", .fulfillment = "Pickup", .expectedStatus = "Ready for Pickup"},
        {.status = "Quality Check", .fulfillment = "Drone", .expectedStatus = "Ready for Pickup"},
        {.status = "Ready to Ship",
         .deposit = "100",
         .expectedStatus = "Completed",
         .expectedPayment = "Paid"},
        {.status = "Ready to Ship",
         .deposit = "120",
         .expectedStatus = "Completed",
         .expectedPayment = "Paid"},
        {.status = "Ready to Ship", .deposit = "40", .expectedStatus = "Completed"},
        {.status = "Ready for Pickup",
         .payment = "Refunded",
         .deposit = "100",
         .expectedStatus = "Completed",
         .expectedPayment = "Paid"},
        {.status = "Ready for Pickup",
         .payment = "paid in cash",
         .expectedStatus = "Completed",
         .expectedPayment = "Unpaid"},
        {.status = "Shipped",
         .payment = "Partially Paid",
         .deposit = "100",
         .expectedStatus = "Completed",
         .expectedPayment = "Partially Paid"},
        {.status = "Completed", .deposit = "100", .expectedStatus = "Completed"},
        {.status = "On Hold", .expectedStatus = "On Hold"},
        {.status = "Cancelled", .expectedStatus = "Cancelled"},
        {.status = "someday", .expectedStatus = "Design Needed"},
    };
    for (const AdvanceCase& c : cases) {
        TemporaryStore store;
        ModelContext& context = store.context();
        CustomerOrder* order = addOrder(context, QStringLiteral("FHW-7"));
        context.modify(order, [&](CustomerOrder& o) {
            o.statusRawValue = QString::fromUtf8(c.status);
            o.fulfillmentMethodRawValue = QString::fromUtf8(c.fulfillment);
            o.proofApprovalStatusRawValue = QString::fromUtf8(c.proofApproval);
            o.paymentStatusRawValue = QString::fromUtf8(c.payment);
            o.totalSale = dec(c.total);
            o.depositAmount = dec(c.deposit);
        });
        const QString message = OrderActions::advance(context, *order);
        const std::string label = std::string(c.status) + " / " + c.fulfillment + " / " + c.proofApproval;
        EXPECT_EQ(order->statusRawValue, QString::fromUtf8(c.expectedStatus)) << label;
        EXPECT_EQ(order->paymentStatusRawValue, QString::fromUtf8(c.expectedPayment)) << label;
        // The message names the resulting status even when the status didn't change.
        EXPECT_EQ(message, QStringLiteral("FHW-7 is now %1.").arg(QString::fromUtf8(c.expectedStatus)))
            << label;
        // Advancing never touches the proof approval status.
        EXPECT_EQ(order->proofApprovalStatusRawValue, QString::fromUtf8(c.proofApproval)) << label;
        EXPECT_FALSE(context.hasUnsavedChanges()) << label;
    }
}

} // namespace
} // namespace tallowmere
