/*
 * Implements the proof record: a constructor that fills every stored field, the status accessors
 * over the raw stored text, a short revision label, and the declaration that names each field for
 * the store. The declaration is built once and shared by every later call.
 */
#include "models/ProofRecord.h"

namespace tallowmere {

// The id goes to the Record base, and every text and date taken by value is moved into its member.
ProofRecord::ProofRecord(QUuid id, std::optional<QUuid> orderID, QString orderNumber, QString customerName,
                         QString proofTitle, qint64 revisionNumber, ProofRecordStatus status,
                         QString proofMessage, QString approvalTerms, QString customerResponse,
                         QDateTime generatedAt, std::optional<QDateTime> sentAt,
                         std::optional<QDateTime> approvedAt, QDateTime createdAt, QDateTime updatedAt)
    : Record(id), orderID(orderID), orderNumber(std::move(orderNumber)),
      customerName(std::move(customerName)), proofTitle(std::move(proofTitle)),
      revisionNumber(revisionNumber), statusRawValue(status), proofMessage(std::move(proofMessage)),
      approvalTerms(std::move(approvalTerms)), customerResponse(std::move(customerResponse)),
      generatedAt(std::move(generatedAt)), sentAt(std::move(sentAt)), approvedAt(std::move(approvedAt)),
      createdAt(std::move(createdAt)), updatedAt(std::move(updatedAt)) {}

ProofRecordStatus ProofRecord::status() const {
    return statusRawValue.valueOr(ProofRecordStatus::draft);
}

// Only the status and updatedAt change here; sentAt and approvedAt are left for the caller to set.
void ProofRecord::setStatus(ProofRecordStatus status, const QDateTime& now) {
    statusRawValue = status;
    updatedAt = now;
}

// No padding is added: revision 0 gives "Rev 0" and revision 3 gives "Rev 3".
QString ProofRecord::displayRevision() const {
    return QStringLiteral("Rev ") + QString::number(revisionNumber);
}

const RecordDeclaration<ProofRecord>& ProofRecord::declaration() {
    using P = ProofRecord;
    // Built on the first call. The RecordDeclaration constructor adds the unique id field first,
    // and a field name repeated here would throw logic_error at that moment. The status is
    // declared through statusRawValue, so it is stored as its text.
    static const auto declaration = RecordDeclaration<P>("ProofRecord")
                                        .field("orderID", &P::orderID)
                                        .field("orderNumber", &P::orderNumber)
                                        .field("customerName", &P::customerName)
                                        .field("proofTitle", &P::proofTitle)
                                        .field("revisionNumber", &P::revisionNumber)
                                        .field("statusRawValue", &P::statusRawValue)
                                        .field("proofMessage", &P::proofMessage)
                                        .field("approvalTerms", &P::approvalTerms)
                                        .field("customerResponse", &P::customerResponse)
                                        .field("generatedAt", &P::generatedAt)
                                        .field("sentAt", &P::sentAt)
                                        .field("approvedAt", &P::approvedAt)
                                        .field("createdAt", &P::createdAt)
                                        .field("updatedAt", &P::updatedAt);
    return declaration;
}

} // namespace tallowmere
