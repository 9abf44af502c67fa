#pragma once

#include "models/ProofRecord.h"
#include "viewmodels/orders/OrdersTestSupport.h"

#include <optional>

// Proof records for the proofs-and-production tests, made in one line each.
namespace tallowmere::proofs_testing {

using testing::utc;

inline ProofRecord* addProof(ModelContext& context, const CustomerOrder* order, qint64 revision,
                             const QDateTime& generatedAt = utc("2026-03-01T10:00:00.000Z"),
                             ProofRecordStatus status = ProofRecordStatus::ready) {
    const std::optional<QUuid> orderID = order ? std::optional<QUuid>(order->id) : std::nullopt;
    const QString number = order ? order->orderNumber : QStringLiteral("ELSEWHERE-1");
    return context.insert(ProofRecord(QUuid::createUuid(), orderID, number, QStringLiteral("Ann"),
                                      QStringLiteral("Proof ") + number, revision, status,
                                      QStringLiteral("Message"), QStringLiteral("Terms"), QString(),
                                      generatedAt, std::nullopt, std::nullopt, generatedAt, generatedAt));
}

// A proof that names an order only by its number, as proofs of an order deleted and entered again do.
inline ProofRecord* addProofByNumber(ModelContext& context, const QString& orderNumber, qint64 revision,
                                     const QDateTime& generatedAt = utc("2026-03-01T10:00:00.000Z")) {
    ProofRecord* proof = addProof(context, nullptr, revision, generatedAt);
    context.modify(proof, [&](ProofRecord& p) {
        p.orderID = std::nullopt;
        p.orderNumber = orderNumber;
    });
    return proof;
}

// Every stored proof, newest first, as the proofs screen reads them.
inline std::vector<ProofRecord*> proofsNewestFirst(const ModelContext& context) {
    return context.fetch<ProofRecord>(
        [](const ProofRecord* a, const ProofRecord* b) { return a->generatedAt > b->generatedAt; });
}

} // namespace tallowmere::proofs_testing
