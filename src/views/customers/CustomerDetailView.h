#pragma once

#include <QScrollArea>

namespace tallowmere {

class Customer;
class CustomerOrder;

// The right pane of the customers screen: one customer in full, with the customer's orders newest
// first. Its buttons only hand the customer or order to the screen.
class CustomerDetailView : public QScrollArea {
    Q_OBJECT
public:
    explicit CustomerDetailView(QWidget* parent = nullptr);

    // Shows `customer`, or the empty state when there is none.
    void showCustomer(Customer* customer);

signals:
    void editRequested(tallowmere::Customer* customer);
    void deleteRequested(tallowmere::Customer* customer);
    void duplicateRequested(tallowmere::CustomerOrder* order);

private:
    QWidget* customerPane(Customer* customer);
    QWidget* orderHistory(const Customer& customer);
    QWidget* orderRow(CustomerOrder* order);
    void replaceContent(QWidget* content);
};

} // namespace tallowmere
