/*
 * Builds the production column once and refills it for each order. The constructor stacks four
 * cards under the header. Each card builder keeps in members the widgets that showOrder later
 * writes to, so the cards must be built before any call to showOrder. The three action buttons
 * only forward their clicks to the panel's own signals. showOrder writes every info row, hands new
 * records to the three list models and hides the reserved-materials card while the order has no
 * reservations.
 */
#include "views/proofs/ProductionPanel.h"

#include "core/Calendar.h"
#include "core/DateText.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "views/Symbols.h"
#include "views/proofs/OrderLineListModel.h"
#include "views/proofs/ProofsPanelPieces.h"
#include "views/proofs/QualityChecklistListModel.h"
#include "views/proofs/ReservedMaterialListModel.h"
#include "views/shared/FittingGrid.h"
#include "views/shared/Labels.h"
#include "views/shared/Typography.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

// The section header is the first widget in the column, and the cards follow in their
// top-to-bottom order; the stretch at the end keeps them packed at the top when the panel is
// taller than its content.
ProductionPanel::ProductionPanel(QWidget* parent) : QWidget(parent) {
    m_header = new SectionHeader(tr("Production Sheet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(m_header);
    layout->addWidget(orderCard());
    layout->addWidget(actionsCard());
    layout->addWidget(checklistCard());
    layout->addWidget(reservationsCard());
    layout->addStretch(1);
}

// The six info rows start with empty values and are filled only by showOrder. They are added in
// reading order to a grid built for two columns that share the width.
QWidget* ProductionPanel::orderCard() {
    auto* card = new PanelCard(10);
    m_orderNumber = new InfoRow(tr("Order"), QString());
    m_due = new InfoRow(tr("Due"), QString());
    m_customer = new InfoRow(tr("Customer"), QString());
    m_balance = new InfoRow(tr("Balance"), QString());
    m_payment = new InfoRow(tr("Payment"), QString());
    m_profit = new InfoRow(tr("Profit"), QString());
    auto* grid = new FittingGridLayout(2, FittingGridLayout::Columns::shareWidth, 18, 8);
    for (InfoRow* row : {m_orderNumber, m_due, m_customer, m_balance, m_payment, m_profit}) {
        grid->addWidget(row);
    }
    card->column()->addLayout(grid);
    // A sunken horizontal line separates the key facts from the list of order lines below them.
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    card->column()->addWidget(divider);
    // The model is parented to the panel, so it lives as long as the panel. PanelList reparents
    // the delegate to itself, so the bare new needs no owner here.
    m_lines = new OrderLineListModel(this);
    auto* lines = new PanelList(m_lines, new OrderLineRowDelegate);
    lines->setObjectName(QStringLiteral("orderLines"));
    lines->setAccessibleName(tr("Order lines"));
    card->column()->addWidget(lines);
    return card;
}

QWidget* ProductionPanel::actionsCard() {
    auto* card = new PanelCard(10);
    card->column()->addWidget(plainLabel(tr("Production Actions"), TextStyle::headline));
    auto* advance = new QPushButton(Symbols::icon(QStringLiteral("forward.frame")), tr("Advance Status"));
    advance->setDefault(true);
    auto* exportProof = new QPushButton(Symbols::icon(QStringLiteral("doc.text")), tr("Export Proof"));
    auto* exportSheet = new QPushButton(Symbols::icon(QStringLiteral("printer")), tr("Export Sheet"));
    // Each click is passed straight on as a signal, so whoever listens does the advancing and
    // exporting.
    connect(advance, &QPushButton::clicked, this, &ProductionPanel::advanceRequested);
    connect(exportProof, &QPushButton::clicked, this, &ProductionPanel::exportProofRequested);
    connect(exportSheet, &QPushButton::clicked, this, &ProductionPanel::exportSheetRequested);
    // Three columns, each as wide as the widest button, so the three actions share one width.
    auto* row = new FittingGridLayout(3, FittingGridLayout::Columns::asWidestWidget, 8, 8);
    row->addWidget(advance);
    row->addWidget(exportProof);
    row->addWidget(exportSheet);
    card->column()->addLayout(row);
    return card;
}

QWidget* ProductionPanel::checklistCard() {
    auto* card = new PanelCard(10);
    card->column()->addWidget(plainLabel(tr("Quality Checklist"), TextStyle::headline));
    m_checklist = new QualityChecklistListModel(this);
    auto* checklist = new PanelList(m_checklist, new QualityChecklistRowDelegate);
    checklist->setObjectName(QStringLiteral("qualityChecklist"));
    checklist->setAccessibleName(tr("Quality Checklist"));
    card->column()->addWidget(checklist);
    return card;
}

QWidget* ProductionPanel::reservationsCard() {
    // Unlike the other cards, this one is kept in a member because showOrder shows or hides it as
    // a whole.
    m_reservationsCard = new PanelCard(10);
    m_reservationsCard->setObjectName(QStringLiteral("reservedMaterials"));
    m_reservationsCard->column()->addWidget(plainLabel(tr("Reserved Materials"), TextStyle::headline));
    m_reservations = new ReservedMaterialListModel(this);
    auto* reservations = new PanelList(m_reservations, new ReservedMaterialRowDelegate);
    reservations->setObjectName(QStringLiteral("reservedMaterialList"));
    reservations->setAccessibleName(tr("Reserved Materials"));
    m_reservationsCard->column()->addWidget(reservations);
    return m_reservationsCard;
}

void ProductionPanel::showOrder(const CustomerOrder& order) {
    // The calendar is taken on each call, so the due date follows the calendar in force when the
    // order is shown.
    const Calendar calendar = Calendar::current();
    m_header->setSubtitle(rawValue(order.fulfillmentMethod()));
    m_orderNumber->setValue(order.orderNumber);
    m_due->setValue(abbreviatedDate(calendar.date(order.dueDate)));
    // Without a customer, the row shows the label text "Customer" instead of being left blank.
    m_customer->setValue(order.customer ? order.customer->name : tr("Customer"));
    m_balance->setValue(currencyString(order.remainingBalance()));
    m_payment->setValue(rawValue(order.paymentStatus()));
    m_profit->setValue(currencyString(order.expectedGrossProfit));
    // PanelList refits its height on a model reset and hides itself when the model has no rows.
    m_lines->setRecords(order.lineItems);
    m_checklist->showChecklist(order);
    m_reservations->setRecords(order.materialReservations);
    // Hides the whole card, heading included, when there are no reservations; the PanelList alone
    // would hide only the list and leave the heading.
    m_reservationsCard->setVisible(!order.materialReservations.empty());
}

} // namespace tallowmere
