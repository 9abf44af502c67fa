#include "views/proofs/ProductionPanel.h"

#include "core/Calendar.h"
#include "core/DateText.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "services/ProofProductionService.h"
#include "viewmodels/proofs/ProofsProductionScreenModel.h"
#include "views/Symbols.h"
#include "views/proofs/ProofsPanelPieces.h"
#include "views/shared/Labels.h"
#include "views/shared/Typography.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

QString checklistSymbol(ChecklistMark mark) {
    switch (mark) {
    case ChecklistMark::proofApproved:
        return QStringLiteral("checkmark.circle.fill");
    case ChecklistMark::proofNeedsAttention:
        return QStringLiteral("exclamationmark.circle.fill");
    case ChecklistMark::optional:
        return QStringLiteral("circle.dashed");
    case ChecklistMark::required:
        break;
    }
    return QStringLiteral("circle");
}

QColor checklistColor(ChecklistMark mark) {
    switch (mark) {
    case ChecklistMark::proofApproved:
        return namedColor(NamedColor::green);
    case ChecklistMark::proofNeedsAttention:
        return namedColor(NamedColor::orange);
    case ChecklistMark::optional:
        return namedColor(NamedColor::blue);
    case ChecklistMark::required:
        break;
    }
    return secondaryTextColor();
}

QLabel* wrappingLabel(const QString& text, TextStyle style) {
    QLabel* label = plainLabel(text, style);
    label->setWordWrap(true);
    return label;
}

} // namespace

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

QWidget* ProductionPanel::orderCard() {
    auto* card = new PanelCard(10);
    m_orderNumber = new InfoRow(tr("Order"), QString());
    m_due = new InfoRow(tr("Due"), QString());
    m_customer = new InfoRow(tr("Customer"), QString());
    m_balance = new InfoRow(tr("Balance"), QString());
    m_payment = new InfoRow(tr("Payment"), QString());
    m_profit = new InfoRow(tr("Profit"), QString());
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(8);
    InfoRow* const rows[3][2] = {{m_orderNumber, m_due}, {m_customer, m_balance}, {m_payment, m_profit}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            grid->addWidget(rows[row][column], row, column);
        }
    }
    card->column()->addLayout(grid);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    card->column()->addWidget(divider);
    m_lines = new QVBoxLayout;
    m_lines->setSpacing(0);
    card->column()->addLayout(m_lines);
    return card;
}

QWidget* ProductionPanel::actionsCard() {
    auto* card = new PanelCard(10);
    card->column()->addWidget(plainLabel(tr("Production Actions"), TextStyle::headline));
    auto* advance = new QPushButton(Symbols::icon(QStringLiteral("forward.frame")), tr("Advance Status"));
    advance->setDefault(true);
    auto* exportProof = new QPushButton(Symbols::icon(QStringLiteral("doc.text")), tr("Export Proof"));
    auto* exportSheet = new QPushButton(Symbols::icon(QStringLiteral("printer")), tr("Export Sheet"));
    connect(advance, &QPushButton::clicked, this, &ProductionPanel::advanceRequested);
    connect(exportProof, &QPushButton::clicked, this, &ProductionPanel::exportProofRequested);
    connect(exportSheet, &QPushButton::clicked, this, &ProductionPanel::exportSheetRequested);
    auto* row = new QHBoxLayout;
    row->addWidget(advance);
    row->addWidget(exportProof);
    row->addWidget(exportSheet);
    row->addStretch(1);
    card->column()->addLayout(row);
    return card;
}

QWidget* ProductionPanel::checklistCard() {
    auto* card = new PanelCard(10);
    card->column()->addWidget(plainLabel(tr("Quality Checklist"), TextStyle::headline));
    m_checklist = new QVBoxLayout;
    m_checklist->setSpacing(0);
    card->column()->addLayout(m_checklist);
    return card;
}

QWidget* ProductionPanel::reservationsCard() {
    m_reservationsCard = new PanelCard(10);
    m_reservationsCard->setObjectName(QStringLiteral("reservedMaterials"));
    m_reservationsCard->column()->addWidget(plainLabel(tr("Reserved Materials"), TextStyle::headline));
    m_reservations = new QVBoxLayout;
    m_reservationsCard->column()->addLayout(m_reservations);
    return m_reservationsCard;
}

void ProductionPanel::showOrder(const CustomerOrder& order) {
    const Calendar calendar = Calendar::current();
    m_header->setSubtitle(rawValue(order.fulfillmentMethod()));
    m_orderNumber->setValue(order.orderNumber);
    m_due->setValue(abbreviatedDate(calendar.date(order.dueDate)));
    m_customer->setValue(order.customer ? order.customer->name : tr("Customer"));
    m_balance->setValue(currencyString(order.remainingBalance()));
    m_payment->setValue(rawValue(order.paymentStatus()));
    m_profit->setValue(currencyString(order.expectedGrossProfit));
    showLines(order);
    showChecklist(order);
    showReservations(order);
}

void ProductionPanel::showLines(const CustomerOrder& order) {
    clearLayout(m_lines);
    for (const OrderLineItem* line : order.lineItems) {
        auto* block = new QWidget;
        auto* texts = new QVBoxLayout(block);
        texts->setContentsMargins(0, 4, 0, 4);
        texts->setSpacing(5);
        texts->addWidget(
            wrappingLabel(QString::number(line->quantity) + QStringLiteral("x ") + line->productNameSnapshot,
                          TextStyle::headline));
        texts->addWidget(wrappingLabel(line->personalization.isEmpty() ? tr("No personalization entered.")
                                                                       : line->personalization,
                                       TextStyle::body));
        QLabel* notes = wrappingLabel(
            line->materialNotes.isEmpty() ? tr("No material notes.") : line->materialNotes, TextStyle::body);
        applySecondaryStyle(notes);
        texts->addWidget(notes);
        m_lines->addWidget(block);
    }
}

void ProductionPanel::showChecklist(const CustomerOrder& order) {
    clearLayout(m_checklist);
    for (const ProductionChecklistItem& item : ProofProductionService::qualityChecklist(order)) {
        const ChecklistMark mark = checklistMark(item, order);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("checklistRow"));
        row->setProperty("symbol", checklistSymbol(mark));
        auto* layout = new QGridLayout(row);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setHorizontalSpacing(10);
        layout->setVerticalSpacing(3);
        auto* symbol = new QLabel;
        const int side = symbol->fontMetrics().height();
        symbol->setPixmap(Symbols::icon(checklistSymbol(mark), checklistColor(mark)).pixmap(side, side));
        layout->addWidget(symbol, 0, 0, Qt::AlignTop);
        QLabel* title = plainLabel(item.title, TextStyle::body);
        QFont medium = title->font();
        medium.setWeight(QFont::Medium);
        title->setFont(medium);
        layout->addWidget(title, 0, 1);
        // One line each; a detail cut off shows whole in its tooltip.
        auto* detail = new ElidedLabel(item.detail, TextStyle::body);
        applySecondaryStyle(detail);
        layout->addWidget(detail, 1, 1);
        layout->setColumnStretch(1, 1);
        m_checklist->addWidget(row);
    }
}

void ProductionPanel::showReservations(const CustomerOrder& order) {
    clearLayout(m_reservations);
    for (const InventoryReservation* reservation : order.materialReservations) {
        m_reservations->addWidget(
            new InfoRow(reservation->materialNameSnapshot, numberText(reservation->quantity)));
    }
    m_reservationsCard->setVisible(!order.materialReservations.empty());
}

} // namespace tallowmere
