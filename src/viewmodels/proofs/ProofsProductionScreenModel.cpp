/*
 * Drives the proofs-and-production screen. One SearchableList of orders carries the search, the
 * in-work filter and the selection. Proofs are kept as a plain list and matched to an order on
 * request through ProofProductionService. Two free functions give the queue's search texts and
 * each checklist row's mark.
 */
#include "viewmodels/proofs/ProofsProductionScreenModel.h"

#include "models/Customer.h"
#include "services/ProofProductionService.h"

namespace tallowmere {

QStringList proofQueueSearchedTexts(const CustomerOrder& order) {
    return {order.orderNumber, order.customer ? order.customer->name : QString(), order.productSummary(),
            rawValue(order.status()), rawValue(order.proofApprovalStatus())};
}

ChecklistMark checklistMark(const ProductionChecklistItem& item, const CustomerOrder& order) {
    // Only a row titled exactly "Proof approved" follows the order's approval; any other title,
    // even one differing in case, gets the required or optional mark.
    if (item.title == QStringLiteral("Proof approved")) {
        return order.proofApprovalStatus() == ProofApprovalStatus::approved
                   ? ChecklistMark::proofApproved
                   : ChecklistMark::proofNeedsAttention;
    }
    return item.isRequired ? ChecklistMark::required : ChecklistMark::optional;
}

ProofsProductionScreenModel::ProofsProductionScreenModel()
    : m_queue([](const CustomerOrder& order) { return proofQueueSearchedTexts(order); }) {
    setShowCompletedOrders(false);
}

void ProofsProductionScreenModel::setShowCompletedOrders(bool show) {
    m_showCompleted = show;
    m_queue.setFilter([show](const CustomerOrder& order) {
        const OrderStatus status = order.status();
        return show || (status != OrderStatus::completed && status != OrderStatus::cancelled);
    });
}

void ProofsProductionScreenModel::selectFirstQueuedUnlessSelected() {
    // Only fills an empty selection; a selected order that the search or filter hides keeps its
    // selection.
    if (!m_queue.selectedID() && !visibleOrders().empty()) {
        m_queue.selectOnly(visibleOrders().front()->id);
    }
}

std::vector<ProofRecord*> ProofsProductionScreenModel::proofsForOrder(const CustomerOrder& order) const {
    return ProofProductionService::proofsForOrder(order, m_proofs);
}

} // namespace tallowmere
