#include "viewmodels/proofs/ProofsProductionScreenModel.h"

#include "core/TextCompare.h"
#include "models/Customer.h"
#include "services/ProofProductionService.h"

#include <algorithm>

namespace tallowmere {

bool proofQueueMatchesSearch(const CustomerOrder& order, const QString& searchText) {
    if (searchText.isEmpty()) {
        return true;
    }
    return localizedCaseInsensitiveContains(order.orderNumber, searchText) ||
           (order.customer && localizedCaseInsensitiveContains(order.customer->name, searchText)) ||
           localizedCaseInsensitiveContains(order.productSummary(), searchText) ||
           localizedCaseInsensitiveContains(rawValue(order.status()), searchText) ||
           localizedCaseInsensitiveContains(rawValue(order.proofApprovalStatus()), searchText);
}

ChecklistMark checklistMark(const ProductionChecklistItem& item, const CustomerOrder& order) {
    if (item.title == QStringLiteral("Proof approved")) {
        return order.proofApprovalStatus() == ProofApprovalStatus::approved
                   ? ChecklistMark::proofApproved
                   : ChecklistMark::proofNeedsAttention;
    }
    return item.isRequired ? ChecklistMark::required : ChecklistMark::optional;
}

void ProofsProductionScreenModel::setOrders(std::vector<CustomerOrder*> orders) {
    m_orders = std::move(orders);
    requeue();
}

void ProofsProductionScreenModel::setSearchText(const QString& searchText) {
    m_searchText = searchText;
    requeue();
}

void ProofsProductionScreenModel::setShowCompletedOrders(bool show) {
    m_showCompleted = show;
    requeue();
}

void ProofsProductionScreenModel::selectFirstQueuedUnlessSelected() {
    if (!m_selectedOrderID && !m_visible.empty()) {
        m_selectedOrderID = m_visible.front()->id;
    }
}

CustomerOrder* ProofsProductionScreenModel::selectedOrder() const {
    if (m_selectedOrderID) {
        const auto found = std::find_if(m_orders.begin(), m_orders.end(), [&](const CustomerOrder* order) {
            return order->id == *m_selectedOrderID;
        });
        if (found != m_orders.end()) {
            return *found;
        }
    }
    return m_visible.empty() ? nullptr : m_visible.front();
}

std::vector<ProofRecord*> ProofsProductionScreenModel::proofsForOrder(const CustomerOrder& order) const {
    return ProofProductionService::proofsForOrder(order, m_proofs);
}

void ProofsProductionScreenModel::requeue() {
    m_visible.clear();
    for (CustomerOrder* order : m_orders) {
        const OrderStatus status = order->status();
        const bool finished = status == OrderStatus::completed || status == OrderStatus::cancelled;
        if ((m_showCompleted || !finished) && proofQueueMatchesSearch(*order, m_searchText)) {
            m_visible.push_back(order);
        }
    }
}

} // namespace tallowmere
