/*
 * Carries an order's proofs through creation, marking, text edits and export. createProof and mark
 * change the proof and the order while one store batch is alive, then call save, so both records
 * move together. ruleFor maps each mark to the proof's status, the order's approval status and the
 * order status, and markMessage words the outcome. Text edits change only the proof and its update
 * time. The proofs of an order come from proofsForOrder, and its first entry is treated as the
 * latest.
 */
#include "services/ProofActions.h"

#include "core/SingleLineText.h"
#include "models/Order.h"
#include "services/ProofProductionService.h"
#include "store/ModelContext.h"

namespace tallowmere {

namespace {

// The three statuses that one mark sets together across the proof and its order.
struct MarkRule {
    ProofRecordStatus proofStatus;
    ProofApprovalStatus approval;
    OrderStatus orderStatus;
};

// changesRequested breaks out to the return below, which also covers any value outside the enum.
// That result sends the order back to design needed.
MarkRule ruleFor(ProofMark mark) {
    switch (mark) {
    case ProofMark::sent:
        return {ProofRecordStatus::sent, ProofApprovalStatus::sentToCustomer,
                OrderStatus::awaitingCustomerApproval};
    case ProofMark::approved:
        return {ProofRecordStatus::approved, ProofApprovalStatus::approved, OrderStatus::approved};
    case ProofMark::changesRequested:
        break;
    }
    return {ProofRecordStatus::changesRequested, ProofApprovalStatus::changesRequested,
            OrderStatus::designNeeded};
}

// A sent message names the customer; approved and changes-requested messages name the order
// number. Each inserted text goes through titleInMessage.
QString markMessage(ProofMark mark, const ProofRecord& proof, const CustomerOrder& order) {
    switch (mark) {
    case ProofMark::sent:
        return QStringLiteral("Marked ") + proof.displayRevision() + QStringLiteral(" sent to ") +
               titleInMessage(proof.customerName) + u'.';
    case ProofMark::approved:
        return QStringLiteral("Approved ") + proof.displayRevision() + QStringLiteral(" and moved ") +
               titleInMessage(order.orderNumber) + QStringLiteral(" to Approved.");
    case ProofMark::changesRequested:
        break;
    }
    return QStringLiteral("Marked changes requested for ") + titleInMessage(order.orderNumber) + u'.';
}

// Both order statuses change inside one modify call.
void setProofStatuses(ModelContext& context, CustomerOrder& order, ProofApprovalStatus approval,
                      OrderStatus status) {
    context.modify(&order, [&](CustomerOrder& changed) {
        changed.setProofApprovalStatus(approval);
        changed.setStatus(status);
    });
}

} // namespace

ProofActions::Created ProofActions::createProof(ModelContext& context, const ProofProductionService& service,
                                                CustomerOrder& order,
                                                const std::vector<ProofRecord*>& allProofs,
                                                const Clock& clock) {
    // Declared outside the block so the pointer is still usable after the batch ends.
    ProofRecord* proof = nullptr;
    {
        // The insert and the order's status change happen while this batch object is alive. It is
        // destroyed at the closing brace, before the message is built and the save runs.
        const StoreBatch unit = context.batch();
        proof = context.insert(service.makeProofRecord(order, allProofs, clock));
        setProofStatuses(context, order, ProofApprovalStatus::proofReady, OrderStatus::proofReady);
    }
    QString message = QStringLiteral("Created ") + proof->displayRevision() + QStringLiteral(" for ") +
                      titleInMessage(order.orderNumber) + u'.';
    // Saving is explicit here, unlike in editText.
    context.save();
    return {proof, std::move(message)};
}

std::optional<QString> ProofActions::mark(ModelContext& context, ProofMark mark, CustomerOrder& order,
                                          const std::vector<ProofRecord*>& allProofs, const Clock& clock) {
    const std::vector<ProofRecord*> proofs = ProofProductionService::proofsForOrder(order, allProofs);
    // An order with no proofs gets no status change and no save. nullopt tells the caller that
    // nothing happened.
    if (proofs.empty()) {
        return std::nullopt;
    }
    ProofRecord* latest = proofs.front();
    const MarkRule rule = ruleFor(mark);
    {
        const StoreBatch unit = context.batch();
        context.modify(latest, [&](ProofRecord& proof) {
            // The status time and the sent or approved time come from separate clock calls, so
            // they can differ slightly. Marking changes requested sets only the status.
            const QDateTime now = clock();
            proof.setStatus(rule.proofStatus, now);
            if (mark == ProofMark::sent) {
                proof.sentAt = clock();
            } else if (mark == ProofMark::approved) {
                proof.approvedAt = clock();
            }
        });
        setProofStatuses(context, order, rule.approval, rule.orderStatus);
    }
    // Built after the batch, so the message reads the updated proof and order.
    QString message = markMessage(mark, *latest, order);
    context.save();
    return message;
}

void ProofActions::editText(ModelContext& context, ProofText field, const QString& text, ProofRecord& proof,
                            const Clock& clock) {
    context.modify(&proof, [&](ProofRecord& edited) {
        (field == ProofText::message ? edited.proofMessage : edited.customerResponse) = text;
        edited.updatedAt = clock();
    });
}

ProofRecord ProofActions::proofToExport(const ProofProductionService& service, const CustomerOrder& order,
                                        const std::vector<ProofRecord*>& allProofs, const Clock& clock) {
    const std::vector<ProofRecord*> proofs = ProofProductionService::proofsForOrder(order, allProofs);
    // With no existing proof, a new record is built and returned by value; this function inserts
    // nothing. Otherwise a copy of the latest proof is returned.
    return proofs.empty() ? service.makeProofRecord(order, allProofs, clock) : *proofs.front();
}

} // namespace tallowmere
