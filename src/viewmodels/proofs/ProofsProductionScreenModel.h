#pragma once

#include "models/Order.h"
#include "models/ProductionChecklistItem.h"
#include "models/ProofRecord.h"
#include "viewmodels/SearchableList.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

// What the queue's search looks in: an order's number, customer name, product summary, status and
// proof approval status.
QStringList proofQueueSearchedTexts(const CustomerOrder& order);

// How a row of the quality checklist is marked: the proof check by the order's proof approval, every
// other check by whether it is required.
enum class ChecklistMark { proofApproved, proofNeedsAttention, required, optional };
ChecklistMark checklistMark(const ProductionChecklistItem& item, const CustomerOrder& order);

// The proofs-and-production screen without its widgets: the queue of orders in work (one searchable
// list), the order whose panels are shown and that order's proofs.
class ProofsProductionScreenModel {
public:
    ProofsProductionScreenModel();

    // Every stored order by due date, earliest first.
    void setOrders(std::vector<CustomerOrder*> orders) { m_queue.setRecords(std::move(orders)); }
    // Every stored proof, newest generated first.
    void setProofRecords(std::vector<ProofRecord*> proofs) { m_proofs = std::move(proofs); }
    // Used as typed, never trimmed.
    void setSearchText(const QString& searchText) { m_queue.setSearchText(searchText); }
    // Completed and Cancelled orders are queued only while this is on.
    void setShowCompletedOrders(bool show);
    void select(std::optional<QUuid> orderID) { m_queue.selectOnly(orderID); }
    // When the screen comes into view: the selection stays, or the first queued order is selected.
    void selectFirstQueuedUnlessSelected();

    const std::vector<CustomerOrder*>& orders() const { return m_queue.records(); }
    const std::vector<ProofRecord*>& proofRecords() const { return m_proofs; }
    const QString& searchText() const { return m_queue.searchText(); }
    bool showsCompletedOrders() const { return m_showCompleted; }
    std::optional<QUuid> selectedOrderID() const { return m_queue.selectedID(); }

    // The queue: the orders still in work (all with the checkbox on) that the search keeps, by due date.
    const std::vector<CustomerOrder*>& visibleOrders() const { return m_queue.listed(); }
    // The selected order among all orders, also when the queue hides it; else the first queued order
    // (the selection itself stays as it is); none when the queue is empty.
    CustomerOrder* selectedOrder() const { return m_queue.shown(); }
    // The order's proofs, latest first; the first is the one the proof actions and export use.
    std::vector<ProofRecord*> proofsForOrder(const CustomerOrder& order) const;

private:
    SearchableList<CustomerOrder> m_queue;
    std::vector<ProofRecord*> m_proofs;
    bool m_showCompleted = false;
};

} // namespace tallowmere
