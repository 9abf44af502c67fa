/*
 * Builds the proof column once and refills it for each order. The constructor stacks the header,
 * the latest-proof card, the approval card and the history card. The builders keep in members the
 * widgets that showOrder writes to. Typing in the message and response fields goes through
 * m_typing, whose callbacks emit textEdited with m_proofID as read at the moment of emitting. For
 * that reason, showOrder flushes pending typing before it changes m_proofID. The mark buttons and
 * the response field can be used only while the order has a proof.
 */
#include "views/proofs/ProofPanel.h"

#include "models/Order.h"
#include "models/ProofRecord.h"
#include "services/ProofProductionService.h"
#include "views/EditorFields.h"
#include "views/Symbols.h"
#include "views/cards/LongTextEdit.h"
#include "views/orders/OrderBadgeColors.h"
#include "views/proofs/ProofHistoryListModel.h"
#include "views/proofs/ProofsPanelPieces.h"
#include "views/shared/FittingGrid.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

ProofPanel::ProofPanel(const QString& approvalTerms, QWidget* parent) : QWidget(parent) {
    m_header = new SectionHeader(tr("Customer Proof"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(m_header);
    layout->addWidget(latestProofCard(approvalTerms));
    layout->addWidget(approvalCard());
    layout->addWidget(historyCard());
    layout->addStretch(1);
}

QWidget* ProofPanel::latestProofCard(const QString& approvalTerms) {
    auto* card = new PanelCard(10);
    // The badge starts empty in the secondary text colour; showOrder sets its status and colour.
    m_badge = new StatusBadge(QString(), secondaryTextColor());
    m_revision = plainLabel(QString(), TextStyle::body);
    applySecondaryStyle(m_revision);
    auto* row = new QHBoxLayout;
    row->addWidget(m_badge);
    row->addStretch(1);
    row->addWidget(m_revision);
    card->column()->addLayout(row);

    m_message = new LongTextEdit;
    m_message->setObjectName(QStringLiteral("proofMessage"));
    m_message->setAccessibleName(tr("Proof message"));
    // The message is shown in the system's fixed-width font.
    m_message->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_message->setMinimumHeight(220);
    // Tab moves focus to the next widget instead of inserting a tab into the message.
    m_message->setTabChangesFocus(true);
    // The callback reads m_proofID when it fires, not when it is set up, so it tags the text with
    // the proof shown at that moment.
    m_typing.watch(m_message,
                   [this](const QString& text) { emit textEdited(m_proofID, ProofText::message, text); });
    card->column()->addWidget(m_message);

    // The approval terms are given once at construction and never change; they wrap over as many
    // lines as the width needs.
    m_terms = plainLabel(approvalTerms, TextStyle::callout);
    m_terms->setWordWrap(true);
    applySecondaryStyle(m_terms);
    card->column()->addWidget(m_terms);
    return card;
}

void ProofPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The scrolling column sizes this panel before the wrapped terms know their width; reserve the
    // lines they need at the width they got, so they never run into the message above them.
    m_terms->setMinimumHeight(m_terms->heightForWidth(m_terms->width()));
}

QWidget* ProofPanel::approvalCard() {
    auto* card = new PanelCard(10);
    card->column()->addWidget(plainLabel(tr("Approval Actions"), TextStyle::headline));
    // Each button pairs a symbol icon with its label.
    auto button = [](const QString& symbol, const QString& label) {
        return new QPushButton(Symbols::icon(symbol), label);
    };
    QPushButton* create = button(QStringLiteral("doc.badge.plus"), tr("Create Revision"));
    m_markSent = button(QStringLiteral("paperplane"), tr("Mark Sent"));
    m_approve = button(QStringLiteral("checkmark.seal"), tr("Approve"));
    m_changes = button(QStringLiteral("arrow.triangle.2.circlepath"), tr("Changes"));
    connect(create, &QPushButton::clicked, this, &ProofPanel::createRequested);
    // The three mark buttons share one signal and differ only by the ProofMark they pass; Create
    // has a signal of its own.
    connect(m_markSent, &QPushButton::clicked, this, [this] { emit markRequested(ProofMark::sent); });
    connect(m_approve, &QPushButton::clicked, this, [this] { emit markRequested(ProofMark::approved); });
    connect(m_changes, &QPushButton::clicked, this,
            [this] { emit markRequested(ProofMark::changesRequested); });
    // Two rows of two, or one above the other in a narrow column, so the four actions stay in view.
    auto* grid = new FittingGridLayout(2, FittingGridLayout::Columns::asWidestWidget, 8, 8);
    for (QPushButton* action : {create, m_markSent, m_approve, m_changes}) {
        grid->addWidget(action);
    }
    card->column()->addLayout(grid);

    m_response = growingTextField(QString(), 2, 4);
    m_response->setObjectName(QStringLiteral("customerResponse"));
    m_response->setPlaceholderText(tr("Customer response"));
    m_response->setAccessibleName(tr("Customer response"));
    // Tagged with m_proofID in the same way as the message, so a response is handed on for the
    // proof it was typed into.
    m_typing.watch(m_response, [this](const QString& text) {
        emit textEdited(m_proofID, ProofText::customerResponse, text);
    });
    card->column()->addWidget(m_response);
    return card;
}

// The revisions are rows of a list drawn by a delegate: showing another order only resets its model.
QWidget* ProofPanel::historyCard() {
    auto* card = new PanelCard(8);
    card->column()->addWidget(plainLabel(tr("History"), TextStyle::headline));
    m_history = new ProofHistoryListModel(this);
    auto* list = new PanelList(m_history, new ProofHistoryRowDelegate);
    list->setObjectName(QStringLiteral("proofHistory"));
    list->setAccessibleName(tr("History"));
    card->column()->addWidget(list);
    // Shown in place of the list, which hides itself when it has no rows.
    m_noHistory = plainLabel(tr("No proof revisions yet."), TextStyle::body);
    applySecondaryStyle(m_noHistory);
    card->column()->addWidget(m_noHistory);
    return card;
}

void ProofPanel::showOrder(const CustomerOrder& order, const std::vector<ProofRecord*>& proofs) {
    // The proofs come latest first, so the front one is the latest. An empty vector gives no
    // latest proof and a null QUuid.
    const ProofRecord* latest = proofs.empty() ? nullptr : proofs.front();
    const QUuid proofID = latest ? latest->id : QUuid();
    if (proofID != m_proofID) {
        // The typing belongs to the proof shown until now, even when a later revision of the same order
        // takes its place. Handing it on may show this order at once.
        m_typing.writeNow();
        // Changes only after the pending typing has been handed on, so that text still carries the
        // id of the proof it was typed into.
        m_proofID = proofID;
    }
    // The order's approval status is the header subtitle, and it is also the badge text when there
    // is no proof.
    const QString approval = rawValue(order.proofApprovalStatus());
    m_header->setSubtitle(approval);
    if (latest) {
        // With a proof, the badge shows that proof's own status and colour, and the fields show
        // the text stored on it.
        m_badge->setBadge(rawValue(latest->status()), badgeColor(latest->status()));
        m_revision->setText(latest->displayRevision());
        m_typing.show(m_message, latest->proofMessage);
        m_typing.show(m_response, latest->customerResponse);
    } else {
        // Without a proof, the badge shows the order's approval status in the colour for no
        // status.
        m_badge->setBadge(approval, badgeColor(std::nullopt));
        m_revision->setText(tr("No proof"));
        // The field shows the message that a new proof would carry, taken from the order. The
        // response field is not refilled because it is hidden below.
        m_typing.show(m_message, ProofProductionService::proofMessage(order));
    }
    // The message is read-only while there is no proof to store typing in; the tooltip says why.
    m_message->setReadOnly(!latest);
    m_message->setToolTip(latest ? QString() : tr("Create a proof to edit its message."));
    // Create Revision is left out of this loop, so it stays enabled even when the order has no
    // proof.
    for (QPushButton* mark : {m_markSent, m_approve, m_changes}) {
        mark->setEnabled(latest);
    }
    // The response field is shown only while there is a proof.
    m_response->setVisible(latest);
    m_history->setRecords(proofs);
    // The empty-history note is visible exactly when the list is empty.
    m_noHistory->setVisible(proofs.empty());
}

} // namespace tallowmere
