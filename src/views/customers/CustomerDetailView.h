#pragma once

#include "views/shared/PageLayout.h"

class QLabel;
class QListView;

namespace tallowmere {

class Customer;
class CustomerOrder;
class ElidedLabel;
class EmptyStateView;
class InfoRow;
class OrderHistoryListModel;
class OrderHistoryRowDelegate;

// The right pane of the customers screen: one customer in full, with the customer's orders newest
// first. Its buttons only hand the customer or order to the screen. The pane is built once; showing
// another customer only changes its texts and its history list.
class CustomerDetailView : public ColumnScroll {
    Q_OBJECT
public:
    explicit CustomerDetailView(QWidget* parent = nullptr);

    // Shows `customer`, or the empty state when there is none.
    void showCustomer(Customer* customer);

signals:
    void editRequested(tallowmere::Customer* customer);
    void deleteRequested(tallowmere::Customer* customer);
    void duplicateRequested(tallowmere::CustomerOrder* order);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* customerPane();
    QWidget* header();
    QLayout* facts();
    QWidget* addressSection();
    QWidget* notesSection();
    QWidget* historySection();
    void showOrders(const Customer& customer);
    void fitHistoryToRows();
    void duplicateOrderAt(int row);

    Customer* m_customer = nullptr;
    EmptyStateView* m_empty;
    QWidget* m_pane;
    QLabel* m_name;
    ElidedLabel* m_businessName;
    InfoRow* m_email;
    InfoRow* m_phone;
    InfoRow* m_contact;
    InfoRow* m_type;
    InfoRow* m_sales;
    InfoRow* m_completed;
    QWidget* m_addresses;
    QLabel* m_billing;
    QLabel* m_shipping;
    QWidget* m_notes;
    QLabel* m_notesText;
    OrderHistoryListModel* m_orders;
    OrderHistoryRowDelegate* m_rowDelegate;
    QListView* m_history;
    QLabel* m_noOrders;
};

} // namespace tallowmere
