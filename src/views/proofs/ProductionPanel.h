#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace tallowmere {

class CustomerOrder;
class InfoRow;
class PanelCard;
class SectionHeader;

// The production column of the proofs screen for one order: its key facts and lines, the three
// production actions, the quality checklist and, when it has any, its reserved materials. It changes
// nothing itself: it asks through its signals.
class ProductionPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProductionPanel(QWidget* parent = nullptr);

    void showOrder(const CustomerOrder& order);

signals:
    void advanceRequested();
    void exportProofRequested();
    void exportSheetRequested();

private:
    QWidget* orderCard();
    QWidget* actionsCard();
    QWidget* checklistCard();
    QWidget* reservationsCard();
    void showLines(const CustomerOrder& order);
    void showChecklist(const CustomerOrder& order);
    void showReservations(const CustomerOrder& order);

    SectionHeader* m_header;
    InfoRow* m_orderNumber;
    InfoRow* m_due;
    InfoRow* m_customer;
    InfoRow* m_balance;
    InfoRow* m_payment;
    InfoRow* m_profit;
    QVBoxLayout* m_lines;
    QVBoxLayout* m_checklist;
    PanelCard* m_reservationsCard;
    QVBoxLayout* m_reservations;
};

} // namespace tallowmere
