/*
 * Builds the orders screen: a header with search, sort and a table/board switch, a setup reminder,
 * a stacked content area (empty state, table, production board) and the pricing panel at the foot.
 * Model changes arrive in two steps: takeChanges, connected before the refresh watcher, patches
 * m_list (and the board when it is current) or marks every order stale, and refresh then reloads
 * whatever is stale and lets showList pick the page. The selection lives in m_list as order IDs,
 * and the table only mirrors it, with m_updatingSelection keeping programmatic reselection from
 * feeding back. At most one editor dialog exists at a time, tracked by m_editor.
 */
#include "views/orders/OrdersView.h"

#include "core/MoneyText.h"
#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/Product.h"
#include "services/ChangedOrders.h"
#include "services/OrderActions.h"
#include "store/ModelContext.h"
#include "viewmodels/orders/ProductionBoard.h"
#include "views/BadgeDelegate.h"
#include "views/Confirmation.h"
#include "views/EditorFields.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/TableSelection.h"
#include "views/orders/OrderEditorView.h"
#include "views/orders/OrderTableModel.h"
#include "views/orders/PricingCalculatorPanel.h"
#include "views/orders/ProductionBoardView.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"
#include "views/shared/Typography.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// These values are indices into m_content, so the constructor must add its pages in this order:
// empty state, table, board.
enum ContentPage { emptyPage, tablePage, boardPage };

} // namespace

OrdersView::OrdersView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment), m_context(environment.modelContext) {
    m_content = new QStackedWidget;
    m_content->addWidget(new EmptyStateView(
        tr("No orders yet"), tr("Create an order after adding at least one customer and one product."),
        QStringLiteral("tray")));
    // tablePane must run before the first refresh, because showList writes to the count label,
    // table model and buttons it creates.
    m_content->addWidget(tablePane());
    m_board = new ProductionBoardView;
    m_content->addWidget(m_board);
    connect(m_board, &ProductionBoardView::editRequested, this, &OrdersView::openEditor);
    // The dropped text is turned into order IDs by ProductionBoard::droppedOrderIDs; this handler
    // only forwards the move and touches neither m_list nor the board itself.
    connect(m_board, &ProductionBoardView::dropped, this, [this](const QString& text, OrderStatus status) {
        OrderActions::drop(m_context, ProductionBoard::droppedOrderIDs(text), status);
    });

    // Created without settings; m_choicesStale starts true, so the refresh at the end of the
    // constructor hands it the settings through reloadChoices.
    m_pricing = new PricingCalculatorPanel(nullptr);

    QVBoxLayout* layout = scrollingPageLayout(this);
    layout->addWidget(header());
    layout->addWidget(setupReminder());
    layout->addWidget(m_content, 1);
    layout->addWidget(m_pricing);

    // Window-wide, so it also works while the sidebar has the focus; it lives as long as the screen.
    auto* newOrder = new QAction(tr("New Order"), this);
    newOrder->setShortcut(QKeySequence::New);
    newOrder->setShortcutContext(Qt::WindowShortcut);
    addAction(newOrder);
    // A null order means a new one; openEditor returns at once while an editor is open, so a
    // repeated shortcut never stacks dialogs.
    connect(newOrder, &QAction::triggered, this, [this] { openEditor(nullptr); });

    connect(&environment.navigation, &ScreenNavigation::newOrderEditorRequested, this,
            [this](QWidget* screen) {
                // The navigation signal reaches every screen; only the screen it names opens an
                // editor.
                if (screen == this) {
                    openEditor(nullptr);
                }
            });
    // An order deleted elsewhere closes its editor.
    connect(&m_context, &ModelContext::changed, this, [this] {
        // order() is null for a new order, so it is checked before isRemoved.
        if (m_editor && m_editor->order() && m_editor->order()->isRemoved()) {
            m_editor->reject();
        }
    });
    // Connected before the refresh, so that the list holds the changed orders when it is shown.
    connect(&m_context, &ModelContext::changed, this, &OrdersView::takeChanges);
    // Customers, products and settings are watched as well as orders, because the editor's
    // choices, the reminder and the pricing defaults come from them.
    ScreenRefresh::watch<CustomerOrder, OrderLineItem, Customer, Product, BusinessSettings>(
        this, m_context, [this] { refresh(); });
    // Both stale flags start true, so this first refresh reads the choices and every order.
    refresh();
}

QWidget* OrdersView::header() {
    m_search = new QLineEdit;
    m_search->setPlaceholderText(tr("Search orders"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(140);
    // A new search changes what the board would show, so its cards are marked out of date;
    // showList rebuilds them only if the board is the chosen presentation.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_list.setSearchText(text);
        m_boardCurrent = false;
        showList();
    });

    m_sortPicker = casePicker(OrderSortOption::dueDate);
    m_sortPicker->setAccessibleName(tr("Sort"));
    m_sortPicker->setFixedWidth(170);
    // The sort option, like the search, lives in m_list; the board is marked out of date for the
    // same reason.
    connect(m_sortPicker, &QComboBox::currentIndexChanged, this, [this] {
        m_list.setSortOption(chosenCase<OrderSortOption>(m_sortPicker));
        m_boardCurrent = false;
        showList();
    });

    auto* view = new QWidget;
    view->setFixedWidth(170);
    view->setAccessibleName(tr("View"));
    auto* segments = new QHBoxLayout(view);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    m_presentation = new QButtonGroup(this);
    // Each button's ID is the mode's integer value, which is what lets presentationMode cast
    // checkedId back to a mode; the table segment starts checked.
    for (OrdersPresentationMode mode : allCases<OrdersPresentationMode>()) {
        auto* segment = new QPushButton(rawValue(mode));
        segment->setCheckable(true);
        segment->setChecked(mode == OrdersPresentationMode::table);
        m_presentation->addButton(segment, int(mode));
        segments->addWidget(segment);
    }
    // A QButtonGroup is exclusive by default, so checking one segment unchecks the other.
    connect(m_presentation, &QButtonGroup::idClicked, this, [this] { showList(); });

    m_edit = new QPushButton(Symbols::icon(QStringLiteral("pencil")), tr("Edit"));
    connect(m_edit, &QPushButton::clicked, this, [this] {
        if (CustomerOrder* order = selectedOrder()) {
            openEditor(order);
        }
    });
    auto* newOrder = new QPushButton(Symbols::icon(QStringLiteral("plus")), tr("New Order"));
    newOrder->setDefault(true);
    newOrder->setToolTip(tr("Create a new customer order."));
    connect(newOrder, &QPushButton::clicked, this, [this] { openEditor(nullptr); });

    auto* actions = new QWidget;
    auto* actionsLayout = new QHBoxLayout(actions);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    actionsLayout->addWidget(m_edit);
    actionsLayout->addWidget(newOrder);

    // The actions stay beside the title; the list's controls get a row of their own, so that a
    // narrow window never pushes the actions out of view.
    auto* controls = new QHBoxLayout;
    controls->addWidget(m_search, 1);
    controls->addWidget(plainLabel(tr("Sort"), TextStyle::body));
    controls->addWidget(m_sortPicker);
    controls->addWidget(view);
    auto* header = new QWidget;
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new PageHeader(
        tr("Orders"), tr("Create, price, approve, and move work through production."), actions));
    layout->addLayout(controls);
    return header;
}

QWidget* OrdersView::setupReminder() {
    m_reminder = new QFrame;
    m_reminder->setObjectName(QStringLiteral("setupReminder"));
    // The object-name selector confines the rounded background to the frame, so the icon and text
    // labels inside it do not get their own.
    m_reminder->setStyleSheet(
        QStringLiteral("#setupReminder { background: rgba(128, 128, 128, 28); border-radius: 8px; }"));
    auto* row = new QHBoxLayout(m_reminder);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    auto* symbol = new QLabel;
    symbol->setPixmap(
        Symbols::icon(QStringLiteral("info.circle"), namedColor(NamedColor::blue)).pixmap(18, 18));
    row->addWidget(symbol);
    QLabel* text = plainLabel(tr("Orders need at least one customer and one product. You can add those from "
                                 "Customers and Products."),
                              TextStyle::body);
    text->setWordWrap(true);
    applySecondaryStyle(text);
    row->addWidget(text, 1);
    return m_reminder;
}

QWidget* OrdersView::tablePane() {
    m_count = plainLabel(QString(), TextStyle::body);
    applySecondaryStyle(m_count);
    m_duplicate = new QPushButton(Symbols::icon(QStringLiteral("doc.on.doc")), tr("Duplicate"));
    connect(m_duplicate, &QPushButton::clicked, this, [this] {
        if (CustomerOrder* order = selectedOrder()) {
            duplicate(order);
        }
    });
    m_delete =
        new QPushButton(Symbols::icon(QStringLiteral("trash"), namedColor(NamedColor::red)), tr("Delete"));
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (CustomerOrder* order = selectedOrder()) {
            confirmDeletion(order);
        }
    });
    // Hidden while no order is selected, the buttons keep their room: the row is as tall without them as
    // with them, so the table under it stays in place when the selection changes.
    for (QPushButton* button : {m_duplicate, m_delete}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    auto* actions = new QHBoxLayout;
    actions->addWidget(m_count);
    actions->addStretch(1);
    actions->addWidget(m_duplicate);
    actions->addWidget(m_delete);

    m_tableModel = new OrderTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("orderTable"));
    m_table->setModel(m_tableModel);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected; their IDs go to m_list, and deleteOrder keeps the others
    // selected when one is removed.
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Order comes from m_list through the sort picker, so sorting by header click stays off.
    m_table->setSortingEnabled(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Each row is the font's line height plus 14 pixels, e.g. a 16-pixel line gives 30-pixel rows.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 14);
    m_table->setItemDelegateForColumn(OrderTableModel::status, new BadgeDelegate(m_table));
    m_table->setItemDelegateForColumn(OrderTableModel::payment, new BadgeDelegate(m_table));
    QHeaderView* columns = m_table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setSectionResizeMode(OrderTableModel::products, QHeaderView::Stretch);
    // The loop reads one entry per column, so the array needs at least columnCount_ entries; a 0
    // leaves that column's width to the header.
    const int widths[] = {150, 150, 0, 110, 190, 120, 100, 100};
    for (int column = 0; column < OrderTableModel::columnCount_; ++column) {
        if (widths[column] > 0) {
            columns->resizeSection(column, widths[column]);
        }
    }
    m_table->setMinimumHeight(340);
    // Connected after setModel, because setModel replaces the view's selection model; setting a
    // model again later would drop this connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OrdersView::takeSelectionFromTable);

    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addLayout(actions);
    layout->addWidget(m_table, 1);
    return pane;
}

OrdersPresentationMode OrdersView::presentationMode() const {
    // The cast depends on the button IDs set in header being the mode values.
    return OrdersPresentationMode(m_presentation->checkedId());
}

void OrdersView::setPresentationMode(OrdersPresentationMode mode) {
    // setChecked does not emit idClicked, so the new mode has to be shown here.
    m_presentation->button(int(mode))->setChecked(true);
    showList();
}

void OrdersView::takeChanges(const ChangeSet& changes) {
    // OR-ing keeps an earlier staleness until reloadChoices clears it, even when this change set
    // touches none of these types.
    m_choicesStale = m_choicesStale || changes.touches<Customer>() || changes.touches<Product>() ||
                     changes.touches<BusinessSettings>();
    // Once the orders are stale, refresh fetches them all, so patching the list would be wasted
    // work.
    if (m_ordersStale) {
        return; // every order is read again anyway
    }
    const ChangedOrders changed = changedOrders(changes);
    // A change set flagged as reaching everything cannot be patched in place, so the next refresh
    // reads every order again.
    if (changed.everything) {
        m_ordersStale = true;
    } else {
        m_list.replaceOrders(changed.placed, changed.removed);
        // The board is patched only while it already shows m_list; otherwise showList rebuilds it
        // from the list when the board is next chosen.
        if (m_boardCurrent) {
            m_board->replaceOrders(m_list, changed.placed, changed.removed);
        }
    }
}

void OrdersView::refresh() {
    if (m_choicesStale) {
        reloadChoices();
    }
    if (m_ordersStale) {
        // Fetched by ascending due date; clearing m_boardCurrent makes the board rebuild its cards
        // from the new list the next time it is shown.
        m_list.setOrders(m_context.fetch<CustomerOrder>(
            [](const CustomerOrder* a, const CustomerOrder* b) { return a->dueDate < b->dueDate; }));
        m_ordersStale = false;
        m_boardCurrent = false;
    }
    showList();
}

void OrdersView::reloadChoices() {
    m_choicesStale = false;
    m_customers =
        m_context.fetch<Customer>([](const Customer* a, const Customer* b) { return a->name < b->name; });
    m_products =
        m_context.fetch<Product>([](const Product* a, const Product* b) { return a->name < b->name; });
    const std::vector<BusinessSettings*> settings = m_context.fetch<BusinessSettings>();
    // With no settings record, both the pricing panel and the editor receive null.
    m_settings = settings.empty() ? nullptr : settings.front();
    m_pricing->setSettings(m_settings);
    // The reminder shows when either list is empty; two customers and no products still show it.
    m_reminder->setVisible(m_customers.empty() || m_products.empty());
}

void OrdersView::showList() {
    // Emptiness is judged on all orders, not the filtered ones, so a search with no hits shows the
    // table with a count of 0 rather than the empty state.
    if (m_list.orders().empty()) {
        m_content->setCurrentIndex(emptyPage);
    } else if (presentationMode() == OrdersPresentationMode::board) {
        m_content->setCurrentIndex(boardPage);
        if (!m_boardCurrent) {
            m_board->showOrders(m_list);
            m_boardCurrent = true;
        }
    } else {
        m_content->setCurrentIndex(tablePage);
        m_count->setText(tr("%1 orders").arg(plainNumberText(m_list.filteredOrders().size())));
        // Replacing the rows and reselecting them emit selectionChanged; the flag makes
        // takeSelectionFromTable ignore those signals, so m_list's selected IDs survive the
        // redraw.
        m_updatingSelection = true;
        m_tableModel->setOrders(m_list.filteredOrders());
        selectRowsWithIDs(m_table, m_list.selectedOrderIDs());
        m_updatingSelection = false;
    }
    // Runs for every page, so the Edit button and the row buttons follow m_list's selection even
    // on the board or the empty page.
    showSelection();
}

void OrdersView::showSelection() {
    const bool selected = selectedOrder() != nullptr;
    m_edit->setEnabled(selected);
    m_duplicate->setVisible(selected);
    m_delete->setVisible(selected);
}

void OrdersView::takeSelectionFromTable() {
    if (m_updatingSelection) {
        return;
    }
    // The table's selected rows become the list's selection only for changes the user makes;
    // programmatic ones are screened out above.
    m_list.setSelectedOrderIDs(idsOfSelectedRows(m_table));
    showSelection();
}

void OrdersView::openEditor(CustomerOrder* order) {
    if (m_editor) {
        return;
    }
    // The editor gets the customers, products, orders and settings as the last refresh left them.
    m_editor = new OrderEditorView(m_context, m_environment.clock,
                                   {order, m_customers, m_products, m_list.orders(), m_settings}, this);
    // deleteLater, because finished is emitted from inside the dialog; clearing m_editor is what
    // lets openEditor open another one.
    connect(m_editor, &QDialog::finished, this, [this] {
        m_editor->deleteLater();
        m_editor = nullptr;
    });
    // open() shows the dialog window-modal and returns at once; closing is handled through
    // finished.
    m_editor->open();
}

void OrdersView::duplicate(CustomerOrder* order) {
    CustomerOrder* copy =
        OrderActions::duplicate(m_context, *order, DuplicatedNotes::cleared, m_environment.clock);
    // The copy's ID alone becomes the selection, replacing any earlier multi-row selection.
    m_list.setSelectedOrderIDs({copy->id});
    showList();
}

void OrdersView::confirmDeletion(CustomerOrder* order) {
    // Only the ID is captured; the order is looked up again after the confirmation, so one removed
    // while the question was open is skipped.
    const QUuid id = order->id;
    confirmDestructive(this,
                       {tr("Delete this order?"),
                        tr("%1 will be permanently removed.").arg(order->orderNumber), tr("Delete Order")},
                       [this, id] {
                           if (CustomerOrder* order = m_context.find<CustomerOrder>(id)) {
                               deleteOrder(order);
                           }
                       });
}

void OrdersView::deleteOrder(CustomerOrder* order) {
    // The order leaves the selection before it is removed, and the other selected orders stay
    // selected.
    QSet<QUuid> ids = m_list.selectedOrderIDs();
    ids.remove(order->id);
    m_list.setSelectedOrderIDs(std::move(ids));
    OrderActions::remove(m_context, *order);
}

} // namespace tallowmere
