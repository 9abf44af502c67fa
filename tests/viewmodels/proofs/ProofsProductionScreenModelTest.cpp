/*
 * Tests the proofs and production screen model against orders in a temporary store. The fixture
 * adds four orders with different statuses and dates, gives one an unknown raw status, and hands
 * them to the model sorted by due date. The tests check which orders are queued, searched and
 * selected, and how checklist items are marked.
 */
#include "viewmodels/proofs/ProofsProductionScreenModel.h"

#include "services/ProofProductionService.h"
#include "services/ProofsTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;
using namespace proofs_testing;

// Members are initialised in declaration order: the store must exist before context refers to it,
// and the orders must exist before SetUp changes them.
struct ProofsScreenModelTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    CustomerOrder* newOrder =
        addOrder(context, "FHW-1", addCustomer(context, "Ann Adams"), utc("2026-03-10T12:00:00.000Z"),
                 OrderStatus::newOrder, "0", {addLine(context, "Name Mug")});
    CustomerOrder* completed =
        addOrder(context, "FHW-2", nullptr, utc("2026-03-08T12:00:00.000Z"), OrderStatus::completed);
    CustomerOrder* cancelled =
        addOrder(context, "FHW-3", nullptr, utc("2026-03-12T12:00:00.000Z"), OrderStatus::cancelled);
    // No status is given here; SetUp replaces it with a raw value that matches no known status.
    CustomerOrder* unknown = addOrder(context, "FHW 4", nullptr, utc("2026-03-11T12:00:00.000Z"));
    ProofsProductionScreenModel model;

    void SetUp() override {
        // The search test below shows that the unknown "Paused" status reads as a new order, while
        // the proof status is sent to customer.
        context.modify(unknown, [](CustomerOrder& o) {
            o.statusRawValue = QStringLiteral("Paused");
            o.setProofApprovalStatus(ProofApprovalStatus::sentToCustomer);
        });
        // The model receives the orders only after the change above, so it sees the changed order.
        model.setOrders(ordersByDueDate(context));
    }
    QStringList queued() const {
        QStringList numbers;
        for (const CustomerOrder* order : model.visibleOrders()) {
            numbers << order->orderNumber;
        }
        return numbers;
    }
};

TEST_F(ProofsScreenModelTest, QueuesOrdersInWorkByDueDateAndFinishedOnesOnlyWithTheCheckbox) {
    // Completed and cancelled orders stay out of the queue until the checkbox is set; the others
    // keep their due-date order.
    EXPECT_EQ(queued(), (QStringList{"FHW-1", "FHW 4"}));
    model.setShowCompletedOrders(true);
    EXPECT_EQ(queued(), (QStringList{"FHW-2", "FHW-1", "FHW 4", "FHW-3"}));
}

// The search texts are the order number, the customer name, the product names (or "no products"),
// the status and the proof status. The text is matched as typed without trimming, so "W " matches
// only "FHW 4".
TEST_F(ProofsScreenModelTest, SearchesFiveTextsAsTypedWithLetterCaseIgnored) {
    model.setShowCompletedOrders(true);
    const std::pair<const char*, QStringList> cases[] = {
        {"", {"FHW-2", "FHW-1", "FHW 4", "FHW-3"}},
        {"fhw-", {"FHW-2", "FHW-1", "FHW-3"}},
        {"ann", {"FHW-1"}},
        {"name mug", {"FHW-1"}},
        {"no products", {"FHW-2", "FHW 4", "FHW-3"}},
        {"cancelled", {"FHW-3"}},
        {"new", {"FHW-1", "FHW 4"}},
        {"sent to customer", {"FHW 4"}},
        {"W ", {"FHW 4"}},
        {"paused", {}},
    };
    for (const auto& [text, expected] : cases) {
        model.setSearchText(QString::fromUtf8(text));
        EXPECT_EQ(queued(), expected) << '"' << text << '"';
    }
}

TEST_F(ProofsScreenModelTest, KeepsAHiddenSelectionAndFallsBackWithoutChangingIt) {
    // With nothing chosen yet, the first queued order is shown.
    EXPECT_EQ(model.selectedOrder(), newOrder);
    model.selectFirstQueuedUnlessSelected();
    EXPECT_EQ(model.selectedOrderID(), newOrder->id);

    model.select(unknown->id);
    model.setSearchText("FHW-1");
    EXPECT_EQ(model.selectedOrder(), unknown) << "hidden by the search, still shown";
    model.selectFirstQueuedUnlessSelected();
    EXPECT_EQ(model.selectedOrderID(), unknown->id);

    model.select(completed->id);
    EXPECT_EQ(model.selectedOrder(), completed) << "hidden by the checkbox, still shown";

    // Once the selected order is removed, the displayed order falls back to the first visible one,
    // while the stored id keeps pointing at the removed order.
    const QUuid gone = completed->id;
    context.remove(completed);
    model.setOrders(ordersByDueDate(context));
    EXPECT_EQ(model.selectedOrder(), newOrder);
    EXPECT_EQ(model.selectedOrderID(), gone);

    // When nothing is visible and the selection is gone, no order is shown.
    model.setSearchText("nothing like it");
    EXPECT_EQ(model.selectedOrder(), nullptr);
}

// The first checklist item follows the order's proof approval, and declined counts as needing
// attention just like not yet approved. The rest follow whether each item is required.
TEST_F(ProofsScreenModelTest, MarksTheProofCheckByTheOrdersApprovalAndOthersByRequirement) {
    auto marks = [&] {
        std::vector<ChecklistMark> result;
        for (const ProductionChecklistItem& item : ProofProductionService::qualityChecklist(*newOrder)) {
            result.push_back(checklistMark(item, *newOrder));
        }
        return result;
    };
    using enum ChecklistMark;
    EXPECT_EQ(marks(), (std::vector{proofNeedsAttention, required, required, required, required, required,
                                    optional, required}));
    context.modify(newOrder,
                   [](CustomerOrder& o) { o.setProofApprovalStatus(ProofApprovalStatus::approved); });
    EXPECT_EQ(marks().front(), proofApproved);
    context.modify(newOrder,
                   [](CustomerOrder& o) { o.setProofApprovalStatus(ProofApprovalStatus::declined); });
    EXPECT_EQ(marks().front(), proofNeedsAttention);
}

} // namespace
} // namespace tallowmere
