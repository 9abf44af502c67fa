#pragma once

#include "core/Calendar.h"
#include "models/ProofRecord.h"

#include <QString>

#include <optional>
#include <vector>

namespace tallowmere {

class CustomerOrder;
class ModelContext;
struct ProofProductionService;

// What the owner records about the latest proof of an order.
enum class ProofMark { sent, approved, changesRequested };

// The texts of the latest proof that the owner types into.
enum class ProofText { message, customerResponse };

// Every change the screens make to proofs. The approval actions each change one proof record and the
// order's proof approval status and status, whatever they were, then save; a failed save keeps the
// changes for the next save and the store tells the owner. Each returns its status line.
struct ProofActions {
    // Inserts the order's next proof revision (Ready) and sets the order's proof approval and status
    // to Proof Ready. Returns the new proof and "Created Rev <n> for <order number>.".
    struct Created {
        ProofRecord* proof;
        QString message;
    };
    static Created createProof(ModelContext& context, const ProofProductionService& service,
                               CustomerOrder& order, const std::vector<ProofRecord*>& allProofs,
                               const Clock& clock);

    // Marks the order's latest proof (the first of ProofProductionService::proofsForOrder):
    //   sent             proof Sent, sentAt now;         order Sent to Customer / Awaiting Customer Approval
    //   approved         proof Approved, approvedAt now; order Approved / Approved
    //   changesRequested proof Changes Requested;        order Changes Requested / Design Needed
    // The proof's updatedAt becomes now. Without a proof nothing changes, nothing is saved and
    // nothing is returned.
    static std::optional<QString> mark(ModelContext& context, ProofMark mark, CustomerOrder& order,
                                       const std::vector<ProofRecord*>& allProofs, const Clock& clock);

    // Writes the typed text into the proof it was typed into, whether or not a later revision has been
    // made since, and makes its updatedAt now; the store saves it with the next autosave.
    static void editText(ModelContext& context, ProofText field, const QString& text, ProofRecord& proof,
                         const Clock& clock);

    // The proof an export of the order writes: its latest proof, or, when it has none, the proof a new
    // revision would be, which is never stored.
    static ProofRecord proofToExport(const ProofProductionService& service, const CustomerOrder& order,
                                     const std::vector<ProofRecord*>& allProofs, const Clock& clock);
};

} // namespace tallowmere
