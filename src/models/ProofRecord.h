#pragma once

#include "core/Enumeration.h"
#include "core/StoredEnum.h"
#include "models/Record.h"
#include "models/StoredFields.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace tallowmere {

enum class ProofRecordStatus { draft, ready, sent, changesRequested, approved, declined };

template <>
inline constexpr EnumCase<ProofRecordStatus> enumCases<ProofRecordStatus>[] = {
    {ProofRecordStatus::draft, "Draft"},       {ProofRecordStatus::ready, "Ready"},
    {ProofRecordStatus::sent, "Sent"},         {ProofRecordStatus::changesRequested, "Changes Requested"},
    {ProofRecordStatus::approved, "Approved"}, {ProofRecordStatus::declined, "Declined"},
};

// One revision of a proof sent to a customer for an order. It names its order only by a copy of the
// order's id and keeps copies of the order number and the customer's name, so it stays readable
// after the order or the customer changes or is deleted.
class ProofRecord : public Record {
public:
    ProofRecord() = default;
    ProofRecord(QUuid id, std::optional<QUuid> orderID, QString orderNumber, QString customerName,
                QString proofTitle, qint64 revisionNumber, ProofRecordStatus status, QString proofMessage,
                QString approvalTerms, QString customerResponse, QDateTime generatedAt,
                std::optional<QDateTime> sentAt, std::optional<QDateTime> approvedAt, QDateTime createdAt,
                QDateTime updatedAt);

    std::optional<QUuid> orderID;
    QString orderNumber;
    QString customerName;
    QString proofTitle;
    qint64 revisionNumber = 0;
    StoredEnum<ProofRecordStatus> statusRawValue;
    QString proofMessage;
    QString approvalTerms;
    QString customerResponse;
    QDateTime generatedAt;
    std::optional<QDateTime> sentAt;
    std::optional<QDateTime> approvedAt;
    QDateTime createdAt;
    QDateTime updatedAt;

    // The stored status; a text that names no status reads as Draft.
    ProofRecordStatus status() const;
    // Stores the status and stamps `updatedAt` with `now`, also when the status is unchanged.
    void setStatus(ProofRecordStatus status, const QDateTime& now);
    // "Rev 12".
    QString displayRevision() const;

    static const RecordDeclaration<ProofRecord>& declaration();
};

} // namespace tallowmere
