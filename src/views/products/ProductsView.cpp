/*
 * Builds the product screen: a header with search, sort and add controls, above a splitter holding
 * the product list and a detail pane. Each part sits in a stack that swaps to an empty-state view.
 * Search text, sort and selection live in the screen model m_screen. Each change updates it and
 * then refreshes the list before the detail, because the detail shows the selection the list has
 * settled on. Any change to products in the context calls refresh, which refetches every product.
 * Edit and delete look the product up again by id when clicked, so a product removed in the
 * meantime is skipped.
 */
#include "views/products/ProductsView.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/Product.h"
#include "services/ProductActions.h"
#include "store/ModelContext.h"
#include "views/Confirmation.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/products/ProductEditorView.h"
#include "views/products/ProductListModel.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"
#include "views/shared/WrappedLabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Empty supplier fields show a dash in the detail grid.
QString textOrDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

ProductsView::ProductsView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment), m_context(environment.modelContext) {
    m_search = new QLineEdit;
    m_search->setPlaceholderText(tr("Search products"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(150);
    // Each change of the search text refilters through the screen model, then rebuilds the list
    // and the detail.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_screen.setSearchText(text);
        refreshList();
        refreshDetail();
    });

    m_sort = new QComboBox;
    m_sort->setObjectName(QStringLiteral("sortPicker"));
    m_sort->setAccessibleName(tr("Sort"));
    m_sort->setFixedWidth(180);
    // Items are added in allCases order, so the index received when the choice changes maps back
    // to the same option.
    for (ProductSortOption option : allCases<ProductSortOption>()) {
        m_sort->addItem(rawValue(option));
    }
    connect(m_sort, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_screen.setSort(allCases<ProductSortOption>().at(std::size_t(index)));
        refreshList();
        refreshDetail();
    });

    auto* add = new QPushButton(Symbols::icon(QStringLiteral("plus")), tr("Add Product"));
    add->setDefault(true);
    add->setToolTip(tr("Add a product to the catalog."));
    // A null product opens the editor to add a new one.
    connect(add, &QPushButton::clicked, this, [this] { openEditor(nullptr); });

    auto* controls = new QWidget;
    auto* controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->addWidget(m_search);
    controlsLayout->addWidget(plainLabel(tr("Sort"), TextStyle::body));
    controlsLayout->addWidget(m_sort);
    controlsLayout->addWidget(add);

    m_listModel = new ProductListModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("productList"));
    m_list->setModel(m_listModel);
    m_list->setItemDelegate(new ProductRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fires for the user's choices and also while refreshList reselects rows. The handler ignores
    // the latter through m_fillingList.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProductsView::takeSelectionFromList);

    // Page 0 is the list and page 1 the "no matching products" state; refreshList picks the page
    // by whether the filtered list is empty.
    m_listPane = new QStackedWidget;
    m_listPane->addWidget(m_list);
    m_listPane->addWidget(new EmptyStateView(tr("No matching products"),
                                             tr("Try a different name, category, supplier, or item number."),
                                             QStringLiteral("magnifyingglass")));
    m_listPane->setMinimumWidth(320);
    m_listPane->setMaximumWidth(470);

    // Page 0 is the prompt to select a product. Page 1 is the scroll area that refreshDetail casts
    // back from widget(1), so this order must stay.
    m_detailPane = new QStackedWidget;
    m_detailPane->addWidget(new EmptyStateView(tr("Select a product"),
                                               tr("Choose a product to view pricing and supplier details."),
                                               QStringLiteral("shippingbox")));
    // The detail scrolls up and down only: where it is wider than the room beside the list, the page's
    // sideways scroll shows the rest. With the list at its narrowest, the page fits the smallest detail
    // area of the window.
    m_detailPane->addWidget(columnScroll(nullptr, 440));

    // The list starts at 390 and the detail takes the rest. Only the detail stretches when the
    // window resizes, and neither pane can be collapsed.
    auto* split = new QSplitter(Qt::Horizontal);
    split->setChildrenCollapsible(false);
    split->addWidget(m_listPane);
    split->addWidget(m_detailPane);
    split->setStretchFactor(1, 1);
    split->setSizes({390, 10000});

    // Page 0 is shown when the catalogue has no products at all; page 1 holds the split.
    m_content = new QStackedWidget;
    m_content->addWidget(new EmptyStateView(tr("No products yet"),
                                            tr("Add blanks, finished products, and pricing defaults before "
                                               "creating orders."),
                                            QStringLiteral("shippingbox")));
    m_content->addWidget(split);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addWidget(new PageHeader(
        tr("Products"), tr("Catalog blanks, pricing defaults, suppliers, and reorder points."), controls));
    // Below the two panes' least width (a 1024-point screen, 150 %) the panes scroll sideways under the
    // header instead of being cut off.
    layout->addWidget(sidewaysScroll(m_content), 1);

    // Refreshes on each product change in the context, and once now to fill the screen.
    ScreenRefresh::watch<Product>(this, m_context, [this] { refresh(); });
    refresh();
}

Product* ProductsView::selectedProduct() const {
    return m_screen.shownProduct();
}

void ProductsView::deleteProduct(Product* product) {
    // The selection is cleared before removal, so the screen model holds no id of a removed record
    // when the context change triggers refresh.
    if (m_screen.selectedID() == product->id) {
        m_screen.select(std::nullopt);
    }
    ProductActions::remove(m_context, *product);
}

void ProductsView::refresh() {
    // Products come back sorted by name; the screen model applies the search and sort on top to
    // produce listed().
    m_screen.setProducts(
        m_context.fetch<Product>([](const Product* a, const Product* b) { return a->name < b->name; }));
    // Judged on all products, not the filtered ones: a search with no matches shows the list
    // pane's "no matching" page instead.
    m_content->setCurrentIndex(m_screen.products().empty() ? 0 : 1);
    refreshList();
    refreshDetail();
}

void ProductsView::refreshList() {
    // Set while setRecords resets the rows and the stored selection is re-applied, so
    // takeSelectionFromList does not overwrite the screen model's choice.
    m_fillingList = true;
    // Refilling starts the list at its top; a change to a product keeps the owner's place.
    const int scrolledTo = m_list->verticalScrollBar()->value();
    m_listModel->setRecords(m_screen.listed());
    // A selected id that the search filters out selects no row, but the screen model keeps the id.
    const int row = m_screen.selectedID() ? m_listModel->rowOf(*m_screen.selectedID()) : -1;
    if (row >= 0) {
        m_list->selectionModel()->select(m_listModel->index(row), QItemSelectionModel::ClearAndSelect);
    }
    // Lays the rows out now, so the scroll bar's range fits the new rows before the old position
    // is restored.
    m_list->doItemsLayout();
    m_list->verticalScrollBar()->setValue(scrolledTo);
    m_listPane->setCurrentIndex(m_screen.listed().empty() ? 1 : 0);
    m_fillingList = false;
}

void ProductsView::takeSelectionFromList() {
    if (m_fillingList) {
        return;
    }
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // With single selection the first selected row is the only one; an empty selection clears the
    // screen model's choice.
    m_screen.select(rows.isEmpty() ? std::nullopt
                                   : std::optional(m_listModel->recordAt(rows.first().row())->id));
    refreshDetail();
}

void ProductsView::refreshDetail() {
    // The previous detail widget is taken out of the scroll area and deleted before any new one is
    // built. With no product the area stays empty and page 0 is shown.
    auto* scroll = static_cast<QScrollArea*>(m_detailPane->widget(1));
    delete scroll->takeWidget();
    Product* product = selectedProduct();
    if (product) {
        scroll->setWidget(makeDetail(*product));
    }
    m_detailPane->setCurrentIndex(product ? 1 : 0);
}

QWidget* ProductsView::makeDetail(const Product& product) {
    auto* detail = new QWidget;
    detail->setObjectName(QStringLiteral("productDetail"));
    auto* layout = new QVBoxLayout(detail);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(18);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(6);
    auto* name = new WrappedLabel(TextStyle::title2);
    name->setText(shownText(product.name));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    titles->addWidget(name);
    QLabel* category = plainLabel(rawValue(product.category()), TextStyle::body);
    applySecondaryStyle(category);
    titles->addWidget(category);
    auto* edit = new QPushButton(Symbols::icon(QStringLiteral("pencil")), tr("Edit"));
    auto* remove =
        new QPushButton(Symbols::icon(QStringLiteral("trash"), namedColor(NamedColor::red)), tr("Delete"));
    // The buttons capture the id rather than the product and look it up again on click; a product
    // that is gone by then does nothing.
    const QUuid id = product.id;
    connect(edit, &QPushButton::clicked, this, [this, id] {
        if (Product* shown = m_context.find<Product>(id)) {
            openEditor(shown);
        }
    });
    connect(remove, &QPushButton::clicked, this, [this, id] {
        if (Product* shown = m_context.find<Product>(id)) {
            confirmDelete(shown);
        }
    });
    auto* actions = new QWidget;
    auto* actionsRow = new QHBoxLayout(actions);
    actionsRow->setContentsMargins(0, 0, 0, 0);
    actionsRow->addWidget(edit);
    actionsRow->addWidget(remove);
    layout->addWidget(titleRow(name, titles, actions));

    if (!product.productDescription.isEmpty()) {
        auto* description = new WrappedLabel(TextStyle::body);
        description->setText(shownText(product.productDescription));
        layout->addWidget(description);
    }

    // Six rows, each of two label and value pairs: row r fills grid row r, with its pairs in
    // columns 0 and 1.
    const QString rows[6][4] = {
        {tr("Blank Cost"), currencyString(product.blankProductCost), tr("Material Cost"),
         currencyString(product.standardMaterialCost)},
        {tr("Labor Time"), numberText(product.standardLaborMinutes) + tr(" min"), tr("Packaging"),
         currencyString(product.packagingCost)},
        {tr("Retail Price"), currencyString(product.suggestedRetailPrice), tr("Wholesale Price"),
         currencyString(product.wholesalePrice)},
        {tr("Target Margin"), percentageText(product.defaultProfitMarginPercent), tr("Overhead"),
         currencyString(product.overheadAllowance)},
        {tr("Supplier"), textOrDash(product.supplier), tr("Item Number"),
         textOrDash(product.supplierItemNumber)},
        {tr("On Hand"), plainNumberText(product.currentQuantity), tr("Reorder Point"),
         plainNumberText(product.reorderPoint)},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    for (int row = 0; row < 6; ++row) {
        grid->addWidget(new InfoRow(rows[row][0], rows[row][1]), row, 0);
        grid->addWidget(new InfoRow(rows[row][2], rows[row][3]), row, 1);
    }
    layout->addLayout(grid);
    // The stretch keeps the fields at the top when the detail is shorter than the scroll area.
    layout->addStretch(1);
    return detail;
}

void ProductsView::openEditor(Product* product) {
    // The editor is parented to this view and deleted when it closes, so each open builds a fresh
    // one.
    auto* editor = new ProductEditorView(m_context, m_environment.clock, product, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}

void ProductsView::confirmDelete(Product* product) {
    const QUuid id = product->id;
    // Deletion runs only from the confirmation callback. It looks the id up again, since the
    // product may have been removed while the prompt was open.
    confirmDestructive(
        this,
        {tr("Delete this product?"),
         tr("Existing orders keep their product snapshots, but this catalog product will be removed."),
         tr("Delete Product")},
        [this, id] {
            if (Product* doomed = m_context.find<Product>(id)) {
                deleteProduct(doomed);
            }
        });
}

} // namespace tallowmere
