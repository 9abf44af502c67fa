#pragma once

#include <QWidget>

namespace tallowmere {

class CustomerOrder;
class InfoRow;
class OrderLineListModel;
class PanelCard;
class PanelList;
class QualityChecklistListModel;
class ReservedMaterialListModel;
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

    SectionHeader* m_header;
    InfoRow* m_orderNumber;
    InfoRow* m_due;
    InfoRow* m_customer;
    InfoRow* m_balance;
    InfoRow* m_payment;
    InfoRow* m_profit;
    OrderLineListModel* m_lines;
    QualityChecklistListModel* m_checklist;
    PanelCard* m_reservationsCard;
    ReservedMaterialListModel* m_reservations;
};

} // namespace tallowmere
