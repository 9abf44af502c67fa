#pragma once

#include "viewmodels/customers/CustomersScreenModel.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace tallowmere {

class Customer;
class CustomerDetailView;
class CustomerEditorView;
class CustomerListModel;
class CustomerOrder;
class EmptyStateView;
class ModelContext;
class SaveDialog;
struct ScreenEnvironment;

// The owner's address book: a searchable, sortable list of customers beside the detail of one
// customer with the customer's order history.
class CustomersView : public QWidget {
    Q_OBJECT
public:
    explicit CustomersView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    // The customer the detail pane shows: the selected one, even when the search hides it, or else
    // the first listed one.
    Customer* selectedCustomer() const;

private:
    void reloadQueries();
    void updateList();
    void showCustomer();
    void showCustomerIfChanged();
    void selectListedRow();
    void openEditor(Customer* customer);
    void exportList();
    void confirmDeletion(Customer* customer);
    void deleteCustomer(Customer* customer);
    void duplicate(CustomerOrder* order);

    ScreenEnvironment& m_environment;
    ModelContext& m_context;
    SaveDialog& m_saveDialog;

    CustomersScreenModel m_model;
    Customer* m_shownCustomer = nullptr;
    CustomerEditorView* m_editor = nullptr;

    QLineEdit* m_searchField;
    QComboBox* m_sortPicker;
    QPushButton* m_exportButton;
    QStackedWidget* m_panes;
    QListView* m_list;
    CustomerListModel* m_listModel;
    EmptyStateView* m_noMatches;
    CustomerDetailView* m_detail;
    bool m_updatingSelection = false;
};

} // namespace tallowmere
