#pragma once

#include "core/Calendar.h"
#include "models/ProductionChecklistItem.h"
#include "models/ProofRecord.h"

#include <QString>

#include <vector>

namespace tallowmere {

class CustomerOrder;

// The texts of proofing and production for an order: its next proof revision, the proof message,
// the quality checklist, the production sheet and the exported proof text. Reads records only.
struct ProofProductionService {
    // The terms every new proof is approved under; each proof keeps a copy of the terms it was made with.
    QString approvalTerms = QStringLiteral(
        "Please verify spelling, personalization, dimensions, colors, quantity, and layout. Production "
        "begins after written approval. Changes requested after approval may require a revision fee.");

    // The order's proofs among `proofs`: those linked by the order's id or carrying its number,
    // latest first (highest revision, then latest generated; ties keep the given order).
    static std::vector<ProofRecord*> proofsForOrder(const CustomerOrder& order,
                                                    const std::vector<ProofRecord*>& proofs);

    // The order's next proof, not inserted: status Ready, numbered one above the highest revision of
    // the order's proofs in `existingProofs` (the same proofs proofsForOrder lists), so the new one is
    // always the latest.
    ProofRecord makeProofRecord(const CustomerOrder& order, const std::vector<ProofRecord*>& existingProofs,
                                const Clock& clock) const;

    // The message that goes to the customer with the proof.
    static QString proofMessage(const CustomerOrder& order);

    // The order's eight quality checks, each with a new id, none complete.
    static std::vector<ProductionChecklistItem> qualityChecklist(const CustomerOrder& order);

    // The production sheet: the order's facts, lines, reserved materials, notes and quality checks.
    static QString productionSheet(const CustomerOrder& order,
                                   const Calendar& calendar = Calendar::current());

    // A proof as the text file the owner exports, with the terms stored in the proof.
    static QString proofText(const ProofRecord& proof, const Calendar& calendar = Calendar::current());

    // "Proof-17-Rev-2.txt" and "Production-17.txt": every "/", ":" and space of the name becomes "-".
    static QString proofFileName(const ProofRecord& proof);
    static QString productionSheetFileName(const CustomerOrder& order);
};

} // namespace tallowmere
