/*
 * Builds the texts of proofing and production for an order from its records, without changing or
 * storing anything. proofsForOrder picks and orders an order's proofs; makeProofRecord uses it to
 * number the next revision, and proofMessage supplies that record's message. qualityChecklist
 * feeds both the approval-gated checks and the quality section of productionSheet. proofText and
 * the two file-name helpers turn a stored proof or an order into an exported text file and its
 * name. The anonymous helpers share the fallbacks for a missing customer and for empty text.
 */
#include "services/ProofProductionService.h"

#include "core/DateText.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "services/SafeFileNames.h"

#include <QStringList>

#include <algorithm>

namespace tallowmere {

namespace {

// A null customer yields the fallback, so callers choose their wording: "Customer" for records and
// the sheet, "there" for the greeting "Hi there".
QString customerNameOr(const CustomerOrder& order, const QString& fallback) {
    return order.customer ? order.customer->name : fallback;
}

// An empty field prints as "-" so a blank value still shows its label line in the exported text.
QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// One line item as labelled rows; prices go through currencyString and empty personalization or
// notes become "-".
QString lineItemBlock(const OrderLineItem& line) {
    return QStringLiteral("Product: ") + line.productNameSnapshot + QStringLiteral("\nQuantity: ") +
           QString::number(line.quantity) + QStringLiteral("\nPersonalization: ") +
           orDash(line.personalization) + QStringLiteral("\nMaterial notes: ") + orDash(line.materialNotes) +
           QStringLiteral("\nUnit price: ") + currencyString(line.unitRetailPrice) +
           QStringLiteral("\nUnit cost: ") + currencyString(line.unitCost);
}

} // namespace

// A proof belongs to the order if either link matches, so a proof with no orderID is still found
// through the order number.
std::vector<ProofRecord*> ProofProductionService::proofsForOrder(const CustomerOrder& order,
                                                                 const std::vector<ProofRecord*>& proofs) {
    std::vector<ProofRecord*> own;
    for (ProofRecord* proof : proofs) {
        if ((proof->orderID && *proof->orderID == order.id) || proof->orderNumber == order.orderNumber) {
            own.push_back(proof);
        }
    }
    // stable_sort keeps the given order among proofs with equal revision and generation time. For
    // example, revisions 1, 3, 2 come back as 3, 2, 1, so the first element is the latest.
    std::stable_sort(own.begin(), own.end(), [](const ProofRecord* a, const ProofRecord* b) {
        if (a->revisionNumber != b->revisionNumber) {
            return a->revisionNumber > b->revisionNumber;
        }
        return a->generatedAt > b->generatedAt;
    });
    return own;
}

ProofRecord ProofProductionService::makeProofRecord(const CustomerOrder& order,
                                                    const std::vector<ProofRecord*>& existingProofs,
                                                    const Clock& clock) const {
    // Starting at 0 makes an order's first proof Rev 1; with Rev 1 and Rev 2 on file the new proof
    // is Rev 3.
    qint64 highestRevision = 0;
    for (const ProofRecord* proof : proofsForOrder(order, existingProofs)) {
        highestRevision = std::max(highestRevision, proof->revisionNumber);
    }
    const QString title =
        QStringLiteral("Proof ") + order.orderNumber + QStringLiteral(" - ") + order.productSummary();
    const QDateTime generatedAt = clock();
    const QDateTime createdAt = clock();
    const QDateTime updatedAt = clock();
    // The proof gets a fresh id and copies the current approvalTerms, so later changes to the
    // terms leave this record's copy as it was made.
    return ProofRecord(QUuid::createUuid(), order.id, order.orderNumber,
                       customerNameOr(order, QStringLiteral("Customer")), title, highestRevision + 1,
                       ProofRecordStatus::ready, proofMessage(order), approvalTerms, QString(), generatedAt,
                       std::nullopt, std::nullopt, createdAt, updatedAt);
}

QString ProofProductionService::proofMessage(const CustomerOrder& order) {
    QStringList projectLines;
    // Each line reads like "- 2x Mug: No personalization entered" when the line has no
    // personalization.
    for (const OrderLineItem* line : order.lineItems) {
        projectLines << QStringLiteral("- ") + QString::number(line->quantity) + QStringLiteral("x ") +
                            line->productNameSnapshot + QStringLiteral(": ") +
                            (line->personalization.isEmpty() ? QStringLiteral("No personalization entered")
                                                             : line->personalization);
    }
    // An order with no line items still gets a details section, filled by the pending placeholder.
    const QString projectDetails = projectLines.isEmpty() ? QStringLiteral("- Custom project details pending")
                                                          : projectLines.join(u'\n');
    return QStringLiteral("Hi ") + customerNameOr(order, QStringLiteral("there")) +
           QStringLiteral(",\n\nYour proof for order ") + order.orderNumber +
           QStringLiteral(" is ready for review.\n\nProject details:\n") + projectDetails +
           QStringLiteral(
               "\n\nPlease check:\n- Spelling and capitalization\n- Dates, names, numbers, and custom "
               "wording\n- Colors and layout\n- Finished size and quantity\n\nReply with APPROVED to "
               "move this order into production, or send all requested changes in one message.");
}

// Each call makes new ids, so two checklists for the same order never share item ids.
std::vector<ProductionChecklistItem> ProofProductionService::qualityChecklist(const CustomerOrder& order) {
    struct Check {
        const char* title;
        QString detail;
        bool isRequired;
    };
    // The first check's detail carries the order's proof approval status at the time of the call.
    // Every check is required except "Final photos taken".
    const Check checks[] = {
        {"Proof approved", QStringLiteral("Proof status is ") + rawValue(order.proofApprovalStatus()) + u'.',
         true},
        {"Spelling verified", QStringLiteral("Compare all personalized text against the approved proof."),
         true},
        {"Materials ready",
         QStringLiteral("Confirm blanks, vinyl, transfer tape, packaging, and extras are on hand."), true},
        {"Machine test complete",
         QStringLiteral("Run a scrap test before final cutting, pressing, printing, or engraving."), true},
        {"Alignment checked", QStringLiteral("Use center marks, rulers, or jigs before applying pressure."),
         true},
        {"Edges clean", QStringLiteral("Remove loose vinyl, paper fibers, dust, glue, or residue."), true},
        {"Final photos taken", QStringLiteral("Capture a final reference photo before packaging."), false},
        {"Packaging ready",
         QStringLiteral("Include care card, thank-you note, and protection for shipment or pickup."), true},
    };
    std::vector<ProductionChecklistItem> items;
    for (const Check& check : checks) {
        items.push_back(
            {QUuid::createUuid(), QString::fromUtf8(check.title), check.detail, check.isRequired, false});
    }
    return items;
}

QString ProofProductionService::productionSheet(const CustomerOrder& order, const Calendar& calendar) {
    QStringList blocks;
    for (const OrderLineItem* line : order.lineItems) {
        blocks << lineItemBlock(*line);
    }
    QStringList reservations;
    for (const InventoryReservation* reservation : order.materialReservations) {
        reservations << QStringLiteral("- ") + reservation->materialNameSnapshot + QStringLiteral(": ") +
                            plainNumber(reservation->quantity);
    }
    QStringList checks;
    // The sheet takes a fresh checklist, so it lists only titles and details; no completion state
    // is carried over.
    for (const ProductionChecklistItem& item : qualityChecklist(order)) {
        checks << QStringLiteral("- ") + item.title + QStringLiteral(": ") + item.detail;
    }
    // The due date is converted to a calendar date through the given calendar before abbreviation.
    // Empty line items and reservations get placeholder sentences instead of an empty section.
    return QStringLiteral("Production Sheet\nOrder: ") + order.orderNumber + QStringLiteral("\nCustomer: ") +
           customerNameOr(order, QStringLiteral("Customer")) + QStringLiteral("\nDue: ") +
           abbreviatedDate(calendar.date(order.dueDate)) + QStringLiteral("\nFulfillment: ") +
           rawValue(order.fulfillmentMethod()) + QStringLiteral("\nStatus: ") + rawValue(order.status()) +
           QStringLiteral("\nProof: ") + rawValue(order.proofApprovalStatus()) +
           QStringLiteral("\nPayment: ") + rawValue(order.paymentStatus()) +
           QStringLiteral("\n\nLine Items\n") +
           (blocks.isEmpty() ? QStringLiteral("No line items entered.")
                             : blocks.join(QStringLiteral("\n\n"))) +
           QStringLiteral("\n\nReserved Materials\n") +
           (reservations.isEmpty() ? QStringLiteral("No material reservations yet.")
                                   : reservations.join(u'\n')) +
           QStringLiteral("\n\nProduction Notes\n") + orDash(order.internalProductionNotes) +
           QStringLiteral("\n\nQuality Checks\n") + checks.join(u'\n');
}

// The generated time is written in the calendar's time zone. The terms come from the proof itself,
// so an export shows what the customer was asked to approve even if approvalTerms has changed
// since.
QString ProofProductionService::proofText(const ProofRecord& proof, const Calendar& calendar) {
    return proof.proofTitle + u'\n' + proof.displayRevision() + QStringLiteral("\nOrder: ") +
           proof.orderNumber + QStringLiteral("\nCustomer: ") + proof.customerName +
           QStringLiteral("\nGenerated: ") + abbreviatedDateTime(proof.generatedAt, calendar.timeZone()) +
           QStringLiteral("\n\n") + proof.proofMessage + QStringLiteral("\n\nApproval Terms\n") +
           proof.approvalTerms + QStringLiteral("\n\nCustomer Response\n") + orDash(proof.customerResponse);
}

QString ProofProductionService::proofFileName(const ProofRecord& proof) {
    return proposedFileName(QStringLiteral("Proof-") + proof.orderNumber + u'-' + proof.displayRevision(),
                            QStringLiteral(".txt"));
}

QString ProofProductionService::productionSheetFileName(const CustomerOrder& order) {
    return proposedFileName(QStringLiteral("Production-") + order.orderNumber, QStringLiteral(".txt"));
}

} // namespace tallowmere
