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
// when the typing pauses, and before the panel shows another proof, of this order or another.
class ProofPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProofPanel(const QString& approvalTerms, QWidget* parent = nullptr);

    // Shows the order with its proofs, latest first. Without a proof the message editor shows the
    // message a new proof would carry and takes no typing, since there is nothing to keep it in.
    void showOrder(const CustomerOrder& order, const std::vector<ProofRecord*>& proofs);

signals:
    void createRequested();
    void markRequested(tallowmere::ProofMark mark);
    // The text typed into the proof shown as the typing began.
    void textEdited(const QUuid& proofID, tallowmere::ProofText field, const QString& text);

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
    // The proof the fields show and take typing for; null while the order has none.
    QUuid m_proofID;
    TypingPause m_typing;
};

} // namespace tallowmere
