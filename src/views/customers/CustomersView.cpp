/*
 * Runs the customers screen: a header with search, sort, export and add controls over either an
 * empty state or a split of the customer list and the detail pane. m_model holds the fetched
 * customers, the search text, the sort and the selected ID. Each control updates it, then calls
 * updateList to refill the list model and reselect the row, and showCustomerIfChanged to refresh
 * the detail pane only when the shown customer differs. reloadQueries refetches whenever the
 * watched records change. m_updatingSelection keeps the selection changes made inside updateList
 * from being read back as the owner's choice.
 */
#include "views/customers/CustomersView.h"

#include "models/Customer.h"
#include "models/Order.h"
#include "platform/SaveDialog.h"
#include "services/CustomerActions.h"
#include "services/CustomerCSVExporter.h"
#include "services/OrderActions.h"
#include "store/ModelContext.h"
#include "views/Confirmation.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/TextExport.h"
#include "views/customers/CustomerDetailView.h"
#include "views/customers/CustomerEditorView.h"
#include "views/customers/CustomerListModel.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"
#include "views/shared/PaneSplit.h"
#include "views/shared/Typography.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tallowmere {

CustomersView::CustomersView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment), m_context(environment.modelContext),
      m_saveDialog(environment.desktop.saveDialog) {
    m_searchField = new QLineEdit;
    m_searchField->setPlaceholderText(tr("Search customers"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setMinimumWidth(120);

    m_sortPicker = new QComboBox;
    m_sortPicker->setAccessibleName(tr("Sort"));
    m_sortPicker->setFixedWidth(190);
    // Items follow the allCases order, so a picker index maps straight back to its option.
    for (CustomerSortOption option : allCases<CustomerSortOption>()) {
        m_sortPicker->addItem(rawValue(option));
    }

    m_exportButton = new QPushButton(Symbols::icon(QStringLiteral("square.and.arrow.up")), tr("Export CSV"));
    m_exportButton->setToolTip(tr("Export the visible customer list to CSV."));
    auto* addButton = new QPushButton(Symbols::icon(QStringLiteral("person.badge.plus")), tr("Add Customer"));
    addButton->setToolTip(tr("Add a customer record."));
    addButton->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: palette(highlight); color: palette(highlighted-text); "
        "border-radius: 5px; padding: 4px 10px; }"));

    auto* trailing = new QWidget;
    auto* controls = new QHBoxLayout(trailing);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(m_searchField);
    controls->addWidget(plainLabel(tr("Sort"), TextStyle::body));
    controls->addWidget(m_sortPicker);
    controls->addWidget(m_exportButton);
    controls->addWidget(addButton);

    // Window-wide, so it also works while the sidebar has the focus; it lives only as long as the
    // screen is shown.
    auto* newCustomerAction = new QAction(tr("Add Customer"), this);
    newCustomerAction->setShortcut(QKeySequence::New);
    newCustomerAction->setShortcutContext(Qt::WindowShortcut);
    addAction(newCustomerAction);

    m_listModel = new CustomerListModel(this);
    m_list = new QListView;
    m_list->setModel(m_listModel);
    m_list->setItemDelegate(new CustomerRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows of one height: the list lays out thousands of them at once without measuring each.
    m_list->setUniformItemSizes(true);
    m_noMatches = new EmptyStateView(tr("No matching customers"),
                                     tr("Try a different name, business, email, phone, or customer type."),
                                     QStringLiteral("magnifyingglass"));
    auto* listPane = new QWidget;
    auto* listLayout = new QGridLayout(listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(m_list, 0, 0);
    // The list and the no-matches view share one grid cell, with the empty state centred over the
    // list.
    listLayout->addWidget(m_noMatches, 0, 0, Qt::AlignCenter);
    listPane->setMaximumWidth(420);

    m_detail = new CustomerDetailView;

    auto* split = new PaneSplit;
    split->addPane(listPane, 300);
    split->addPane(m_detail, 480);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({360, 10000});

    m_panes = new QStackedWidget;
    // Page 0 is the no-customers state and page 1 the split; reloadQueries picks between them by
    // these indices.
    m_panes->addWidget(new EmptyStateView(
        tr("No customers yet"),
        tr("Add your first customer to start creating orders and tracking purchase history."),
        QStringLiteral("person.2")));
    m_panes->addWidget(split);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addWidget(new PageHeader(
        tr("Customers"), tr("Keep contact details, notes, and order history in one place."), trailing));
    // Below what the two panes' contents need the panes scroll sideways under the header instead of being
    // cut off.
    layout->addWidget(sidewaysScroll(m_panes), 1);

    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.setSearchText(text);
        updateList();
        showCustomerIfChanged();
    });
    connect(m_sortPicker, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.setSort(allCases<CustomerSortOption>().at(std::size_t(index)));
        updateList();
        showCustomerIfChanged();
    });
    connect(m_exportButton, &QPushButton::clicked, this, &CustomersView::exportList);
    connect(addButton, &QPushButton::clicked, this, [this] { openEditor(nullptr); });
    connect(newCustomerAction, &QAction::triggered, this, [this] { openEditor(nullptr); });
    // The owner's selection, including a row the owner deselects.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Ignores the selection changes that selectListedRow makes during updateList.
        if (m_updatingSelection) {
            return;
        }
        const QModelIndexList rows = m_list->selectionModel()->selectedRows();
        // Single selection, so the first selected row is the only one; an empty selection clears
        // the chosen ID.
        m_model.select(rows.isEmpty() ? std::nullopt
                                      : std::optional(m_listModel->recordAt(rows.first().row())->id));
        showCustomerIfChanged();
    });
    connect(m_detail, &CustomerDetailView::editRequested, this, &CustomersView::openEditor);
    connect(m_detail, &CustomerDetailView::deleteRequested, this, &CustomersView::confirmDeletion);
    connect(m_detail, &CustomerDetailView::duplicateRequested, this, &CustomersView::duplicate);
    // The detail pane shows the customer's orders and their products.
    ScreenRefresh::watch<Customer, CustomerOrder, OrderLineItem>(this, m_context,
                                                                 [this] { reloadQueries(); });

    // Fills the screen once at construction.
    reloadQueries();
}

void CustomersView::reloadQueries() {
    // An open editor whose customer has been removed is closed before the refetch.
    if (m_editor && m_editor->customer() && m_editor->customer()->isRemoved()) {
        m_editor->reject();
    }
    m_model.setCustomers(
        m_context.fetch<Customer>([](const Customer* a, const Customer* b) { return a->name < b->name; }));
    m_panes->setCurrentIndex(m_model.customers().empty() ? 0 : 1);
    updateList();
    // Unconditional here, because the shown customer's fields or orders may have changed even when
    // it is the same record.
    showCustomer();
}

void CustomersView::updateList() {
    // Set for the whole refill, since both setRecords and the reselection below can emit
    // selectionChanged.
    m_updatingSelection = true;
    m_listModel->setRecords(m_model.listed());
    // Laid out now rather than on a later turn of the event loop, so a keystroke repaints the window once.
    m_list->doItemsLayout();
    selectListedRow();
    m_updatingSelection = false;
    // The no-matches view and the export button follow the listed rows, not the whole customer
    // set.
    m_noMatches->setVisible(m_model.listed().empty());
    m_exportButton->setEnabled(!m_model.listed().empty());
}

// Highlights the selected customer's row when it is listed; a customer shown only as the fallback
// is not highlighted.
void CustomersView::selectListedRow() {
    // rowOf gives a negative row for a customer who is not listed, and the selection is then
    // cleared.
    const int row = m_model.selectedID() ? m_listModel->rowOf(*m_model.selectedID()) : -1;
    if (row < 0) {
        m_list->selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_listModel->index(row);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

Customer* CustomersView::selectedCustomer() const {
    return m_model.shownCustomer();
}

void CustomersView::showCustomer() {
    m_shownCustomer = selectedCustomer();
    m_detail->showCustomer(m_shownCustomer);
}

// The search and the sort change the detail pane only when they change which customer it shows.
void CustomersView::showCustomerIfChanged() {
    if (selectedCustomer() != m_shownCustomer) {
        showCustomer();
    }
}

void CustomersView::openEditor(Customer* customer) {
    // Only one editor at a time; a second request while one is open does nothing.
    if (m_editor) {
        return;
    }
    m_editor = new CustomerEditorView(m_context, m_environment.clock, customer, this);
    connect(m_editor, &QDialog::finished, this, [this] {
        // deleteLater, because finished is emitted from inside the editor itself.
        m_editor->deleteLater();
        m_editor = nullptr;
    });
    m_editor->open();
}

void CustomersView::exportList() {
    if (m_model.listed().empty()) {
        return;
    }
    exportTextDocument(this, m_saveDialog, {CustomerCSVExporter::exportCustomers(m_model.listed())},
                       TextContentType::commaSeparatedValues, QStringLiteral("customers.csv"),
                       tr("Export Customers"));
}

void CustomersView::confirmDeletion(Customer* customer) {
    // The confirmed action captures the ID, not the pointer, and looks the customer up again, so a
    // customer removed while the confirmation was open is skipped.
    const QUuid id = customer->id;
    confirmDestructive(this,
                       {tr("Delete this customer?"),
                        tr("Orders will keep their order numbers, but this customer record will be removed."),
                        tr("Delete Customer")},
                       [this, id] {
                           if (Customer* doomed = m_context.find<Customer>(id)) {
                               deleteCustomer(doomed);
                           }
                       });
}

void CustomersView::deleteCustomer(Customer* customer) {
    // The selection is dropped before the removal, so the model never holds the ID of a removed
    // customer.
    if (m_model.selectedID() == customer->id) {
        m_model.select(std::nullopt);
    }
    CustomerActions::remove(m_context, *customer);
}

void CustomersView::duplicate(CustomerOrder* order) {
    // The duplicate order copies the original's notes and takes its times from the screen's clock.
    OrderActions::duplicate(m_context, *order, DuplicatedNotes::copied, m_environment.clock);
}

} // namespace tallowmere
