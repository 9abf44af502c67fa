/*
 * Checks ProofActions, which creates, marks, edits and exports proof records for a customer order
 * through a ModelContext. The fixture keeps one completed order in a temporary store. Its create
 * and mark helpers pass the proofs newest first, as fetched from the context at that moment, along
 * with a clock fixed at actionTime. Each creating or marking action is expected to leave nothing
 * unsaved and to change only the order's latest proof and the order itself.
 */
#include "services/ProofActions.h"

#include "services/ProofProductionService.h"
#include "services/ProofsTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;
using namespace proofs_testing;

// The time every action stamps. Seeded proofs carry earlier, so a changed stamp shows which proof
// an action touched.
const QDateTime actionTime = utc("2026-03-05T09:00:00.000Z");
const QDateTime earlier = utc("2026-03-01T10:00:00.000Z");

struct ProofActionsTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    ProofProductionService service;
    // Starts as Completed with approval Not Started, the state the no-proof test expects to
    // survive.
    CustomerOrder* order = addOrder(context, QStringLiteral("FHW-20260301-004"), addCustomer(context, "Bea"),
                                    utc("2026-03-10T12:00:00.000Z"), OrderStatus::completed);

    // The proof list is fetched afresh on each call, so a new revision sees the ones made before
    // it.
    ProofActions::Created create() {
        return ProofActions::createProof(context, service, *order, proofsNewestFirst(context),
                                         fixedClock(actionTime));
    }
    std::optional<QString> mark(ProofMark how) {
        return ProofActions::mark(context, how, *order, proofsNewestFirst(context), fixedClock(actionTime));
    }
};

// The first proof is revision 1 and ready. The order's status and its approval status both become
// Proof Ready, and the changes are saved.
TEST_F(ProofActionsTest, CreatingInsertsTheNextRevisionAndPutsTheOrderAtProofReady) {
    const auto created = create();
    EXPECT_EQ(created.message, QStringLiteral("Created Rev 1 for FHW-20260301-004."));
    EXPECT_EQ(created.proof->revisionNumber, 1);
    EXPECT_EQ(created.proof->status(), ProofRecordStatus::ready);
    EXPECT_EQ(order->statusRawValue, QStringLiteral("Proof Ready"));
    EXPECT_EQ(order->proofApprovalStatusRawValue, QStringLiteral("Proof Ready"));
    EXPECT_FALSE(context.hasUnsavedChanges());

    ASSERT_TRUE(mark(ProofMark::changesRequested));
    // After changes are requested, the next proof is revision 2 and comes first for the order,
    // while revision 1 keeps its changes-requested status.
    const auto revision = create();
    EXPECT_EQ(revision.message, QStringLiteral("Created Rev 2 for FHW-20260301-004."));
    EXPECT_EQ(ProofProductionService::proofsForOrder(*order, proofsNewestFirst(context)).front(),
              revision.proof);
    EXPECT_EQ(created.proof->status(), ProofRecordStatus::changesRequested);
}

// One row of the marking table. It holds the latest proof's expected status, whether its sent or
// approved time gets set, the order's expected approval and status texts, and the returned
// message.
struct MarkCase {
    ProofMark mark;
    const char* proofStatus;
    bool setsSent;
    bool setsApproved;
    const char* approval;
    const char* orderStatus;
    const char* message;
};

TEST_F(ProofActionsTest, MarkingChangesOnlyTheLatestProofAndTheOrderByTheTable) {
    const MarkCase cases[] = {
        {ProofMark::sent, "Sent", true, false, "Sent to Customer", "Awaiting Customer Approval",
         "Marked Rev 2 sent to Ann."},
        {ProofMark::approved, "Approved", false, true, "Approved", "Approved",
         "Approved Rev 2 and moved FHW-20260301-004 to Approved."},
        {ProofMark::changesRequested, "Changes Requested", false, false, "Changes Requested", "Design Needed",
         "Marked changes requested for FHW-20260301-004."},
    };
    for (const MarkCase& c : cases) {
        // Each row starts from On Hold, so the order status it checks can only come from this
        // mark.
        context.modify(order, [](CustomerOrder& o) { o.statusRawValue = QStringLiteral("On Hold"); });
        ProofRecord* older = addProof(context, order, 1, earlier);
        // Linked by number only, and the highest revision: the latest proof.
        ProofRecord* latest = addProofByNumber(context, order->orderNumber, 2, earlier);
        const std::optional<QString> message = mark(c.mark);
        ASSERT_TRUE(message);
        EXPECT_EQ(*message, QString::fromUtf8(c.message));
        EXPECT_EQ(latest->statusRawValue, QString::fromUtf8(c.proofStatus));
        EXPECT_EQ(latest->updatedAt, actionTime);
        EXPECT_EQ(latest->sentAt.has_value(), c.setsSent);
        EXPECT_EQ(latest->approvedAt.has_value(), c.setsApproved);
        EXPECT_EQ(older->statusRawValue, QStringLiteral("Ready"));
        EXPECT_EQ(older->updatedAt, earlier);
        EXPECT_EQ(order->proofApprovalStatusRawValue, QString::fromUtf8(c.approval));
        EXPECT_EQ(order->statusRawValue, QString::fromUtf8(c.orderStatus));
        EXPECT_FALSE(context.hasUnsavedChanges());
        // Removing both proofs lets the next row seed revisions 1 and 2 afresh.
        context.remove(older);
        context.remove(latest);
    }
}

// The proof is sent at earlier, then approved, then sent again at actionTime. The repeat
// overwrites sentAt, and requesting changes afterwards keeps both times.
TEST_F(ProofActionsTest, MarkingKeepsEarlierDatesAndOverwritesOnRepeat) {
    ProofRecord* proof = create().proof;
    ASSERT_TRUE(ProofActions::mark(context, ProofMark::sent, *order, proofsNewestFirst(context),
                                   fixedClock(earlier)));
    ASSERT_TRUE(mark(ProofMark::approved));
    ASSERT_TRUE(mark(ProofMark::sent));
    EXPECT_EQ(proof->sentAt, actionTime);
    EXPECT_EQ(proof->approvedAt, actionTime);
    ASSERT_TRUE(mark(ProofMark::changesRequested));
    EXPECT_EQ(proof->status(), ProofRecordStatus::changesRequested);
    EXPECT_EQ(proof->sentAt, actionTime);
    EXPECT_EQ(proof->approvedAt, actionTime);
}

TEST_F(ProofActionsTest, MarkingWithoutAProofChangesNothing) {
    // A proof belonging to another order must not count. Saving first means any unsaved change
    // found afterwards can only come from the marks.
    addProof(context, addOrder(context, QStringLiteral("OTHER-1")), 1);
    ASSERT_TRUE(context.save());
    for (ProofMark how : {ProofMark::sent, ProofMark::approved, ProofMark::changesRequested}) {
        // With no proof for the order, mark returns no message.
        EXPECT_FALSE(mark(how));
    }
    EXPECT_EQ(order->statusRawValue, QStringLiteral("Completed"));
    EXPECT_EQ(order->proofApprovalStatusRawValue, QStringLiteral("Not Started"));
    EXPECT_FALSE(context.hasUnsavedChanges());
}

// Typing started in a revision stays in it when a later revision is made meanwhile.
TEST_F(ProofActionsTest, TypingGoesIntoTheProofItWasTypedIntoOnly) {
    ProofRecord* older = addProof(context, order, 1, earlier);
    ProofRecord* latest = addProof(context, order, 2, earlier);
    ProofActions::editText(context, ProofText::message, QStringLiteral("Hello Ann"), *older,
                           fixedClock(actionTime));
    ProofActions::editText(context, ProofText::customerResponse, QStringLiteral("Looks great"), *older,
                           fixedClock(actionTime));
    EXPECT_EQ(older->proofMessage, QStringLiteral("Hello Ann"));
    EXPECT_EQ(older->customerResponse, QStringLiteral("Looks great"));
    EXPECT_EQ(older->updatedAt, actionTime);
    // The newer revision keeps the message addProof gave it, and its updatedAt is untouched.
    EXPECT_EQ(latest->proofMessage, QStringLiteral("Message"));
    EXPECT_EQ(latest->updatedAt, earlier);
}

TEST_F(ProofActionsTest, AnExportWritesTheLatestProofOrTheNextRevisionUnstored) {
    // With no proof yet, the export is an unstored revision 1 stamped with the clock, and nothing
    // is inserted.
    const ProofRecord next =
        ProofActions::proofToExport(service, *order, proofsNewestFirst(context), fixedClock(actionTime));
    EXPECT_EQ(next.revisionNumber, 1);
    EXPECT_EQ(next.generatedAt, actionTime);
    EXPECT_EQ(context.count<ProofRecord>(), 0u);

    addProof(context, order, 1, earlier);
    ProofRecord* latest = addProof(context, order, 2, earlier);
    // With proofs present, the export is the latest one, matched by id, and the stored count stays
    // at two.
    const ProofRecord exported =
        ProofActions::proofToExport(service, *order, proofsNewestFirst(context), fixedClock(actionTime));
    EXPECT_EQ(exported.id, latest->id);
    EXPECT_EQ(exported.revisionNumber, 2);
    EXPECT_EQ(context.count<ProofRecord>(), 2u);
}

} // namespace
} // namespace tallowmere
