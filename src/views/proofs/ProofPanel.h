#pragma once

#include "services/ProofActions.h"
#include "views/TypingPause.h"

#include <QUuid>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace tallowmere {

class LongTextEdit;

class CustomerOrder;
class ProofHistoryListModel;
class ProofRecord;
class SectionHeader;
class StatusBadge;

// The proof column of the proofs screen for one order: its latest proof with the editable message
// and the approval terms, the four approval actions with the customer's response, and the history
// of every revision. It changes nothing itself: it asks through its signals. What is typed is handed on
// when the typing pauses, and before the panel shows another order.
class ProofPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProofPanel(const QString& approvalTerms, QWidget* parent = nullptr);

    // Shows the order with its proofs, latest first. Without a proof the message editor shows the
    // message a new proof would carry and takes no typing, since there is nothing to keep it in.
    void showOrder(const CustomerOrder& order, const std::vector<ProofRecord*>& proofs);
    // Hands on what was typed and not yet handed on.
    void writeTyping() { m_typing.writeNow(); }

signals:
    void createRequested();
    void markRequested(tallowmere::ProofMark mark);
    // The text typed into the latest proof of the order.
    void textEdited(const QUuid& orderID, tallowmere::ProofText field, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* latestProofCard(const QString& approvalTerms);
    QWidget* approvalCard();
    QWidget* historyCard();

    SectionHeader* m_header;
    StatusBadge* m_badge;
    QLabel* m_revision;
    QLabel* m_terms;
    LongTextEdit* m_message;
    QPushButton* m_markSent;
    QPushButton* m_approve;
    QPushButton* m_changes;
    LongTextEdit* m_response;
    ProofHistoryListModel* m_history;
    QLabel* m_noHistory;
    QUuid m_orderID;
    TypingPause m_typing;
};

} // namespace tallowmere
