#pragma once

#include "viewmodels/orders/OrdersScreenModel.h"

#include <QWidget>

#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace tallowmere {

class BusinessSettings;
class ChangeSet;
class Customer;
class Product;
class ModelContext;
class OrderEditorView;
class OrderTableModel;
class PricingCalculatorPanel;
class ProductionBoardView;
struct ScreenEnvironment;

// The order desk: every order in a searchable, sortable table or on the production board, the order
// editor for new and existing orders, duplication, deletion after a confirmation, and the pricing
// calculator at the foot of the page.
class OrdersView : public QWidget {
    Q_OBJECT
public:
    explicit OrdersView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    const OrdersScreenModel& list() const { return m_list; }
    CustomerOrder* selectedOrder() const { return m_list.selectedOrder(); }
    OrdersPresentationMode presentationMode() const;
    void setPresentationMode(OrdersPresentationMode mode);

    // Opens the order editor for `order`, or for a new order when it is none.
    void openEditor(CustomerOrder* order);
    OrderEditorView* editor() const { return m_editor; }
    // Inserts a copy of `order` and selects the copy alone.
    void duplicate(CustomerOrder* order);
    // Asks before deleting `order`.
    void confirmDeletion(CustomerOrder* order);

private:
    QWidget* header();
    QWidget* setupReminder();
    QWidget* tablePane();
    // Puts the orders a change touched in place; a change that reaches further marks the orders for
    // reading again.
    void takeChanges(const ChangeSet& changes);
    void refresh();
    // The customers, products and settings the editor and the reminder read.
    void reloadChoices();
    void showList();
    void showSelection();
    void takeSelectionFromTable();
    void deleteOrder(CustomerOrder* order);

    ScreenEnvironment& m_environment;
    ModelContext& m_context;
    OrdersScreenModel m_list;
    std::vector<Customer*> m_customers;
    std::vector<Product*> m_products;
    const BusinessSettings* m_settings = nullptr;
    bool m_choicesStale = true;
    bool m_ordersStale = true;
    // The board shows the list as it is: changes move only their cards.
    bool m_boardCurrent = false;
    bool m_updatingSelection = false;
    OrderEditorView* m_editor = nullptr;

    QLineEdit* m_search;
    QComboBox* m_sortPicker;
    QButtonGroup* m_presentation;
    QPushButton* m_edit;
    QWidget* m_reminder;
    QStackedWidget* m_content;
    QLabel* m_count;
    QPushButton* m_duplicate;
    QPushButton* m_delete;
    QTableView* m_table;
    OrderTableModel* m_tableModel;
    ProductionBoardView* m_board;
    PricingCalculatorPanel* m_pricing;
};

} // namespace tallowmere
