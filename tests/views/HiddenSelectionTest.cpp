// Every list screen that keeps a selection, driven as the owner drives it: a selected row that the
// search, a filter or archiving takes out of the list stays selected. The detail pane keeps showing it,
// the actions that need a selection stay enabled and act on it, and its row is selected again once it is
// listed again.

#include "models/AIProjectModels.h"
#include "models/DesignTemplate.h"
#include "models/InventoryMaterial.h"
#include "models/Product.h"
#include "models/ProofRecord.h"
#include "models/library/TemplateLibraryRecords.h"
#include "services/IdeaActions.h"
#include "services/library/TemplateLibraryBrowserActions.h"
#include "store/ModelContext.h"
#include "viewmodels/orders/OrdersTestSupport.h"
#include "views/ProductsAndInventoryTestSupport.h"
#include "views/TestScreenEnvironment.h"
#include "views/customers/CustomerDetailView.h"
#include "views/customers/CustomersView.h"
#include "views/ideas/IdeaDetailView.h"
#include "views/ideas/IdeasView.h"
#include "views/inventory/InventoryView.h"
#include "views/library/TemplateDetailView.h"
#include "views/library/TemplateLibraryView.h"
#include "views/orders/OrderEditorView.h"
#include "views/orders/OrdersView.h"
#include "views/products/ProductsView.h"
#include "views/proofs/ProofsProductionView.h"
#include "views/templates/TemplateLayersPanel.h"
#include "views/templates/TemplatesView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;
using orders_testing::addCustomer;
using orders_testing::addOrder;
using orders_testing::utc;

// Reads the column-0 text of every listed row through columnTexts. clickRow takes a text's
// position in this list as the model row to click, and the test checks it to tell whether the
// target is listed.
QStringList rowTexts(QAbstractItemView* list) {
    return columnTexts(list, 0);
}

// selectedRows() returns only rows whose columns are all selected, and each is reported by its
// column-0 text. An empty result is how the test shows that no listed row is highlighted while the
// selected record is hidden.
QStringList selectedRowTexts(QAbstractItemView* list) {
    QStringList texts;
    for (const QModelIndex& row : list->selectionModel()->selectedRows())
        texts << row.data().toString();
    return texts;
}

// Clicks the way the owner does, with a real left click at the centre of the row's rectangle. This
// exercises the view's own mouse handling, not a direct change to the selection model. The test's
// next assertion then checks that exactly this row became selected.
void clickRow(QAbstractItemView* list, const QString& text) {
    // indexOf gives -1 for a text that is not listed. The ASSERT_GE then fails the test and leaves
    // this helper before any click is sent.
    const int row = int(rowTexts(list).indexOf(text));
    ASSERT_GE(row, 0) << text.toStdString();
    const QModelIndex index = list->model()->index(row, 0);
    // A row outside the scrolled area has a visualRect outside the viewport, so the click would
    // miss it without this scroll.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// Clearing first makes the typed text replace any earlier search instead of adding to it. Typing
// key by key reaches the field as the owner's keystrokes would. An empty text only clears the
// field, which is how searchNothing lists every record again.
void typeSearch(QLineEdit* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
}

// An unchecked cast, so each accessor must only run on screens of that type. For example,
// templateActedOn is paired only with entries opened by openTemplates.
template <class V> V* as(QWidget* view) {
    return static_cast<V*>(view);
}

// A button counts as enabled only if it exists, is enabled and is visible within view. A missing
// button records a non-fatal failure and reads as disabled, so the caller's comparisons still run.
bool enabled(QWidget* view, const char* button) {
    QAbstractButton* found = buttonNamed(view, QString::fromLatin1(button));
    EXPECT_NE(found, nullptr) << button;
    return found && found->isEnabled() && found->isVisibleTo(view);
}

// Asserts that the button is enabled before clicking it. Pressing a disabled action therefore
// fails here instead of doing nothing and letting a later check pass by chance. settle() runs
// after the click, before callers look at the result.
void press(QWidget* view, const char* button) {
    QAbstractButton* found = buttonNamed(view, QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    ASSERT_TRUE(found->isEnabled()) << button;
    found->click();
    settle();
}

// The sheet or confirmation now open names `name` (in a field or in its message); it is then closed
// without a change.
void expectOpenDialogNames(QWidget* view, const QString& name) {
    // Runs before the dialog is looked up, so the dialog that the preceding press opened can be
    // found.
    settle();
    auto* dialog = openDialog<QDialog>(view);
    ASSERT_NE(dialog, nullptr);
    QStringList shown;
    // A confirmation carries its wording in its text and informative text, and a sheet carries it
    // in its line fields. All of these are gathered into one list.
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        shown << box->text() << box->informativeText();
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
        shown << field->text();
    // filter() keeps entries that contain name anywhere, so a name inside a sentence still
    // matches. On failure, every gathered text is printed, joined by '|'.
    EXPECT_TRUE(shown.filter(name).size() > 0) << shown.join(u'|').toStdString();
    // Rejecting closes the dialog without saving, so the hidden record is unchanged for the checks
    // that follow.
    dialog->reject();
    settle();
}

// A screen as the owner meets it, opened over its records; `target` is the row the owner selects and
// then hides.
struct Opened {
    // Owns the screen for the whole test.
    std::unique_ptr<QWidget> view;
    // Stays null when shown() finds no list of that name and type. The test asserts it is non-null
    // before its first click.
    QAbstractItemView* list = nullptr;
    // The displayed text of the target's row, exactly as rowTexts reports it.
    QString target;
};

// Resizes and shows the screen so its rows get real on-screen rectangles for clickRow. It handles
// pending events once, then looks the list up by type and object name.
template <class List>
Opened shown(std::unique_ptr<QWidget> view, const char* list, const QString& target,
             QSize size = {1300, 900}) {
    view->resize(size);
    view->show();
    QCoreApplication::processEvents();
    List* found = view->findChild<List*>(QString::fromLatin1(list));
    return {std::move(view), found, target};
}

// One parameter of the suite, and so one test. It seeds and opens a screen, hides the target,
// optionally lists it again, reports what is being acted on, and optionally uses the actions. An
// empty listAgain or act skips that phase of the test.
struct ListScreen {
    const char* name;
    std::function<Opened(TestScreenEnvironment&)> open;
    // Must leave at least one other row listed, because the test asserts the list is not empty
    // after hiding.
    std::function<void(QWidget*)> hide;
    // None where the screen has no way to list the hidden record again.
    std::function<void(QWidget*)> listAgain;
    // The record the detail pane shows and the actions that need a selection act on; empty while
    // there is none and those actions are disabled.
    std::function<QString(QWidget*)> actedOn;
    // Uses the actions on the hidden record the way the owner reaches them and checks that they reach it.
    std::function<void(QWidget*, TestScreenEnvironment&)> act;
};

// Every screen stores "Alder", listed first, and "Birch", the target (or rows named like them).
DesignTemplate* addTemplate(ModelContext& context, const QString& name) {
    // Both templates share one fixed creation and update time. They differ only in id, name and
    // layer.
    const QDateTime when = utc("2026-03-01T10:00:00.000Z");
    // Each template gets a single layer named after it.
    DesignElementDTO layer;
    layer.id = QUuid::createUuid();
    layer.name = name + QStringLiteral(" layer");
    return context.insert(DesignTemplate(QUuid::createUuid(), name, TemplateCategory::custom, {}, false,
                                         false, 12, 18, MeasurementUnit::inches, {layer}, when, when));
}

// A linear search by exact name that returns null when no template has it. It reads the stored
// record, so checks through it prove the store changed, not only the view.
DesignTemplate* templateNamed(ModelContext& context, const QString& name) {
    for (DesignTemplate* candidate : context.fetch<DesignTemplate>())
        if (candidate->name == name)
            return candidate;
    return nullptr;
}

Opened openTemplates(TestScreenEnvironment& env) {
    addTemplate(env.context(), QStringLiteral("Alder"));
    addTemplate(env.context(), QStringLiteral("Birch"));
    return shown<QTableView>(std::make_unique<TemplatesView>(env.environment()), "templateTable", "Birch");
}

// Looks up an item of the Actions button's menu by its exact text, and returns null when none
// matches.
QAction* templateMenuItem(QWidget* view, const QString& text) {
    auto* actions = qobject_cast<QToolButton*>(buttonNamed(view, QStringLiteral("Actions")));
    for (QAction* action : actions->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Edit, Favorite and Actions must agree with each other and with selectedTemplate(). The layers
// panel must be visible exactly when a template is selected. The name is returned only when Edit
// is enabled and a template is selected, so a disagreement also makes the test's equality fail.
QString templateActedOn(QWidget* view) {
    const bool edit = enabled(view, "Edit");
    EXPECT_EQ(edit, enabled(view, "Favorite"));
    EXPECT_EQ(edit, enabled(view, "Actions"));
    DesignTemplate* selected = as<TemplatesView>(view)->selectedTemplate();
    EXPECT_EQ(edit, selected != nullptr);
    auto* layers = view->findChild<TemplateLayersPanel*>();
    EXPECT_EQ(layers->isVisibleTo(view), selected != nullptr) << "the detail panel shows the selection";
    return edit && selected ? selected->name : QString();
}

// Favorite stars the hidden template; the Actions menu offers it what fits it.
void actOnTemplate(QWidget* view, TestScreenEnvironment& env) {
    // Taken from the store so that the flags read below are the stored ones.
    DesignTemplate* birch = templateNamed(env.context(), QStringLiteral("Birch"));
    ASSERT_NE(birch, nullptr);
    // Favorite must star Birch and leave Alder unstarred. This shows the action reached the hidden
    // selection and not the first listed row.
    press(view, "Favorite");
    EXPECT_TRUE(birch->isFavorite);
    EXPECT_FALSE(templateNamed(env.context(), QStringLiteral("Alder"))->isFavorite);
    // The menu must offer what fits Birch's state. After archiving, Birch is archived and Restore
    // must be there; after a search it is not archived, so Archive must be there.
    EXPECT_NE(
        templateMenuItem(view, birch->isArchived ? QStringLiteral("Restore") : QStringLiteral("Archive")),
        nullptr);
}

void addMaterial(ModelContext& context, const QString& name) {
    // Only the id, name and category are set, and the rest keep their defaults.
    InventoryMaterial material;
    material.id = QUuid::createUuid();
    material.name = name;
    material.categoryRawValue = QStringLiteral("Adhesive Vinyl");
    context.insert(std::move(material));
}

void addProduct(ModelContext& context, const QString& name) {
    Product product;
    product.id = QUuid::createUuid();
    product.name = name;
    product.categoryRawValue = QStringLiteral("Mugs");
    product.isActive = true;
    context.insert(std::move(product));
}

void addIdea(ModelContext& context, const QString& title, int daysAgo) {
    // fixedClock pins the creation time to daysAgo days before now. That makes Alder one day old
    // and Birch two days old.
    IdeaActions::createQuickIdea(context, title,
                                 fixedClock(QDateTime::currentDateTimeUtc().addDays(-daysAgo)));
}

// Idea screens have no action buttons to compare. The shown idea is read from the detail pane's
// title field, and is empty while that pane is absent or hidden.
QString ideaShown(QWidget* view) {
    auto* detail = view->findChild<IdeaDetailView*>();
    return detail && detail->isVisibleTo(view)
               ? view->findChild<QLineEdit*>(QStringLiteral("ideaTitle"))->text()
               : QString();
}

Opened openIdeas(TestScreenEnvironment& env) {
    addIdea(env.context(), QStringLiteral("Alder"), 1);
    addIdea(env.context(), QStringLiteral("Birch"), 2);
    return shown<QListView>(std::make_unique<IdeasView>(env.environment()), "ideaList", "Birch", {1100, 800});
}

// New Proof must be enabled exactly when the screen's model has a selected order. The order number
// names that order.
QString proofsActedOn(QWidget* view) {
    const CustomerOrder* order = as<ProofsProductionView>(view)->model().selectedOrder();
    EXPECT_EQ(enabled(view, "New Proof"), order != nullptr);
    return order ? order->orderNumber : QString();
}

Opened openProofs(TestScreenEnvironment& env, OrderStatus targetStatus) {
    // FHW-1 has the customer Alder and the default status. FHW-2 has no customer and takes
    // targetStatus, so a completed FHW-2 can be hidden by the completed-orders checkbox alone.
    addOrder(env.context(), QStringLiteral("FHW-1"), addCustomer(env.context(), QStringLiteral("Alder")),
             utc("2026-03-10T12:00:00.000Z"));
    addOrder(env.context(), QStringLiteral("FHW-2"), nullptr, utc("2026-03-12T12:00:00.000Z"), targetStatus);
    return shown<QListView>(std::make_unique<ProofsProductionView>(env.environment()), "orderQueue", "FHW-2",
                            {1400, 1000});
}

// New Proof makes the hidden order's first proof.
void actOnProofs(QWidget* view, TestScreenEnvironment& env) {
    // Exactly one proof must exist afterwards, and it must be for FHW-2. A proof for FHW-1, or
    // none at all, fails.
    press(view, "New Proof");
    QStringList proofsFor;
    for (const ProofRecord* proof : env.context().fetch<ProofRecord>())
        proofsFor << proof->orderNumber;
    EXPECT_EQ(proofsFor, QStringList{"FHW-2"});
}

// Toggles the first checkbox in the screen. In the completed case, opening ticks it once so FHW-2
// is listed and can be clicked. Hiding ticks it again, and listing again ticks it a third time.
void tickCompleted(QWidget* view) {
    view->findChild<QCheckBox*>()->click();
}

QString ordersActedOn(QWidget* view) {
    const bool edit = enabled(view, "Edit");
    CustomerOrder* selected = as<OrdersView>(view)->selectedOrder();
    EXPECT_EQ(edit, selected != nullptr);
    // Duplicate and Delete are compared only while the Table toggle is checked. On the board they
    // are not checked.
    if (buttonNamed(view, QStringLiteral("Table"))->isChecked()) {
        EXPECT_EQ(edit, enabled(view, "Duplicate"));
        EXPECT_EQ(edit, enabled(view, "Delete"));
    }
    return edit && selected ? selected->orderNumber : QString();
}

Opened openOrders(TestScreenEnvironment& env) {
    // Neither order has a customer. A search for "A-" matches A-1 only, which leaves B-2 hidden
    // with A-1 still listed.
    addOrder(env.context(), QStringLiteral("A-1"), nullptr, utc("2026-03-01T12:00:00.000Z"));
    addOrder(env.context(), QStringLiteral("B-2"), nullptr, utc("2026-03-02T12:00:00.000Z"));
    return shown<QTableView>(std::make_unique<OrdersView>(env.environment()), "orderTable", "B-2");
}

// The library's own seed records, the first master a favourite; the target is the second master.
Opened openLibrary(TestScreenEnvironment& env) {
    // Needs at least two seeded masters, since masters[1] is the target.
    TemplateLibraryBrowserActions::seedLibrary(env.context());
    std::vector<TemplateMasterRecord*> masters = env.context().fetch<TemplateMasterRecord>(
        [](const auto* a, const auto* b) { return a->templateNumber < b->templateNumber; });
    // Favouriting the first master keeps it listed when favourites-only hides the second, so the
    // list is not left empty.
    env.context().modify(masters[0], [](TemplateMasterRecord& master) { master.isFavorite = true; });
    // The target text is built as the display number, a space and the title, the same way
    // libraryShown builds it. That makes the test's comparisons line up.
    Opened opened = shown<QListView>(std::make_unique<TemplateLibraryView>(env.environment()), "templateList",
                                     masters[1]->displayNumber() + u' ' + masters[1]->title, {1400, 900});
    // Switches to the List presentation before the test clicks rows.
    click(opened.view.get(), QStringLiteral("List"));
    return opened;
}

QString libraryShown(QWidget* view) {
    auto* library = as<TemplateLibraryView>(view);
    const TemplateMasterRecord* master = library->state().selectedMaster();
    // The detail view must be visible exactly when a master is selected.
    EXPECT_EQ(library->detailView()->isVisibleTo(view), master != nullptr);
    return master ? master->displayNumber() + u' ' + master->title : QString();
}

// Takes the first line edit found, which these screens use as their search field. The ideas
// entries name their field instead.
QLineEdit* searchField(QWidget* view) {
    return view->findChild<QLineEdit*>();
}

// The screens that search in their first line field, hiding "Birch" with a search for "Alder".
void searchAlder(QWidget* view) {
    typeSearch(searchField(view), QStringLiteral("Alder"));
}

void searchNothing(QWidget* view) {
    typeSearch(searchField(view), QString());
}

// Each entry becomes one test. An entry's listAgain undoes its hide: clearing the search, toggling
// the same checkbox back, or returning from the board to the table.
const ListScreen listScreens[] = {
    {"Templates, archived from the Actions menu", openTemplates,
     [](QWidget* view) { templateMenuItem(view, QStringLiteral("Archive"))->trigger(); },
     [](QWidget* view) { view->findChild<QCheckBox*>()->click(); }, templateActedOn, actOnTemplate},
    {"Templates, searched", openTemplates, searchAlder, searchNothing, templateActedOn, actOnTemplate},
    {"Inventory, searched",
     [](TestScreenEnvironment& env) {
         // "Alder" does not contain "Birch", so searchAlder leaves exactly one row listed.
         addMaterial(env.context(), QStringLiteral("Alder"));
         addMaterial(env.context(), QStringLiteral("Birch"));
         return shown<QTableView>(std::make_unique<InventoryView>(env.environment()), "materialTable",
                                  "Birch");
     },
     searchAlder, searchNothing,
     [](QWidget* view) {
         // Edit, Adjust and Delete must agree, and the material name is returned only when Edit is
         // enabled and a material is selected.
         const bool edit = enabled(view, "Edit");
         EXPECT_EQ(edit, enabled(view, "Adjust"));
         EXPECT_EQ(edit, enabled(view, "Delete"));
         InventoryMaterial* selected = as<InventoryView>(view)->selectedMaterial();
         return edit && selected ? selected->name : QString();
     },
     [](QWidget* view, TestScreenEnvironment&) {
         // The edit sheet must name Birch, and the delete confirmation must name it in its full
         // sentence. Both are cancelled, so Birch survives for the listing-again phase.
         press(view, "Edit");
         expectOpenDialogNames(view, QStringLiteral("Birch"));
         press(view, "Delete");
         expectOpenDialogNames(view, QStringLiteral("Birch will be permanently removed from inventory."));
     }},
    {"Orders, searched", openOrders,
     [](QWidget* view) { typeSearch(searchField(view), QStringLiteral("A-")); }, searchNothing, ordersActedOn,
     [](QWidget* view, TestScreenEnvironment&) {
         // The delete confirmation must name B-2 and is then cancelled.
         press(view, "Delete");
         expectOpenDialogNames(view, QStringLiteral("B-2 will be permanently removed."));
         press(view, "Edit");
         // Edit must open the editor on B-2, not on the listed A-1. Rejecting closes it without
         // saving.
         ASSERT_NE(as<OrdersView>(view)->editor(), nullptr);
         EXPECT_EQ(as<OrdersView>(view)->editor()->order()->orderNumber, QStringLiteral("B-2"));
         as<OrdersView>(view)->editor()->reject();
         settle();
     }},
    {"Orders, searched and shown on the board", openOrders,
     [](QWidget* view) {
         // The search is typed while in the table, then the screen switches to the board with B-2
         // still filtered out.
         typeSearch(searchField(view), QStringLiteral("A-"));
         press(view, "Board");
     },
     [](QWidget* view) {
         // The search is cleared first and then the table is shown again, so the list the test
         // checks is the table's, with B-2 back in it.
         searchNothing(view);
         press(view, "Table");
     },
     ordersActedOn,
     [](QWidget* view, TestScreenEnvironment&) {
         press(view, "Edit");
         ASSERT_NE(as<OrdersView>(view)->editor(), nullptr);
         EXPECT_EQ(as<OrdersView>(view)->editor()->order()->orderNumber, QStringLiteral("B-2"));
         as<OrdersView>(view)->editor()->reject();
         settle();
     }},
    {"Customers, searched",
     [](TestScreenEnvironment& env) {
         addCustomer(env.context(), QStringLiteral("Alder"));
         addCustomer(env.context(), QStringLiteral("Birch"));
         Opened opened =
             shown<QListView>(std::make_unique<CustomersView>(env.environment()), "", "Birch", {1100, 700});
         // The customer list; the detail pane's order history is a list too.
         for (QListView* candidate : opened.view->findChildren<QListView*>())
             if (!opened.view->findChild<CustomerDetailView*>()->isAncestorOf(candidate))
                 opened.list = candidate;
         return opened;
     },
     searchAlder, searchNothing,
     [](QWidget* view) {
         // Customers have no buttons to compare. Only selectedCustomer() is reported.
         Customer* shownCustomer = as<CustomersView>(view)->selectedCustomer();
         return shownCustomer ? shownCustomer->name : QString();
     },
     [](QWidget* view, TestScreenEnvironment&) {
         press(view, "Edit");
         expectOpenDialogNames(view, QStringLiteral("Birch"));
         // A customer saved meanwhile is listed, but neither selected nor shown.
         press(view, "Add Customer");
         auto* editor = openDialog<QDialog>(view);
         ASSERT_NE(editor, nullptr);
         // Types into the editor's first line field. "Alder Two" contains "Alder", so it passes
         // the active search and is listed.
         QTest::keyClicks(editor->findChild<QLineEdit*>(), QStringLiteral("Alder Two"));
         click(editor, QStringLiteral("Save"));
         settle();
         // The new customer is now in the list, yet the selection must still be Birch.
         EXPECT_EQ(as<CustomersView>(view)->selectedCustomer()->name, QStringLiteral("Birch"));
     }},
    {"Products, searched",
     [](TestScreenEnvironment& env) {
         addProduct(env.context(), QStringLiteral("Alder"));
         addProduct(env.context(), QStringLiteral("Birch"));
         return shown<QListView>(std::make_unique<ProductsView>(env.environment()), "productList", "Birch",
                                 {1200, 800});
     },
     searchAlder, searchNothing,
     [](QWidget* view) {
         Product* shownProduct = as<ProductsView>(view)->selectedProduct();
         return shownProduct ? shownProduct->name : QString();
     },
     [](QWidget* view, TestScreenEnvironment&) {
         press(view, "Edit");
         expectOpenDialogNames(view, QStringLiteral("Birch"));
     }},
    {"Ideas, searched",
     openIdeas,
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(QStringLiteral("ideaSearch")), "Alder"); },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(QStringLiteral("ideaSearch")), QString()); },
     ideaShown,
     {}},
    {"Ideas, archived by its status",
     openIdeas,
     [](QWidget* view) {
         // findText gives the index of the "Archived" entry in the status box.
         auto* status = view->findChild<QComboBox*>(QStringLiteral("ideaStatus"));
         const int archived = status->findText(QStringLiteral("Archived"));
         status->setCurrentIndex(archived);
         // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice.
         // It is emitted by hand so the screen reacts as to the owner picking Archived.
         emit status->activated(archived);
         settle();
     },
     {},
     ideaShown,
     {}},
    {"Proofs & Production, searched",
     [](TestScreenEnvironment& env) { return openProofs(env, OrderStatus::inProduction); },
     [](QWidget* view) { typeSearch(searchField(view), QStringLiteral("FHW-1")); }, searchNothing,
     proofsActedOn, actOnProofs},
    {"Proofs & Production, completed orders hidden",
     [](TestScreenEnvironment& env) {
         // Opens with FHW-2 completed, then ticks once so that it is listed and clickRow can find
         // it.
         Opened opened = openProofs(env, OrderStatus::completed);
         tickCompleted(opened.view.get());
         return opened;
     },
     tickCompleted, tickCompleted, proofsActedOn, actOnProofs},
    {"Template Library, favourites only",
     openLibrary,
     [](QWidget* view) { view->findChild<QCheckBox*>(QStringLiteral("favoritesOnly"))->click(); },
     [](QWidget* view) { view->findChild<QCheckBox*>(QStringLiteral("favoritesOnly"))->click(); },
     libraryShown,
     {}},
};

// GoogleTest prints the parameter by its name in failure messages.
void PrintTo(const ListScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class HiddenSelection : public ::testing::TestWithParam<ListScreen> {};

// Selects the target, hides it, and checks that it stays selected and acted on. Where the screen
// allows, it then lists the target again and checks that its row is selected again.
TEST_P(HiddenSelection, StaysSelectedShownAndActedOn) {
    const ListScreen& screen = GetParam();
    TestScreenEnvironment env;
    const Opened opened = screen.open(env);
    const std::unique_ptr<QWidget>& view = opened.view;
    QAbstractItemView* list = opened.list;
    ASSERT_NE(list, nullptr);

    // These preconditions make the later equalities mean a kept selection. Clicking must select
    // exactly the target, and actedOn must already report it.
    clickRow(list, opened.target);
    ASSERT_EQ(selectedRowTexts(list), QStringList{opened.target});
    ASSERT_EQ(screen.actedOn(view.get()), opened.target);

    screen.hide(view.get());
    ASSERT_FALSE(rowTexts(list).contains(opened.target));
    // Shows that hiding took out only the target and did not empty the list.
    ASSERT_FALSE(rowTexts(list).isEmpty());
    EXPECT_TRUE(selectedRowTexts(list).isEmpty()) << "no listed row is highlighted";
    EXPECT_EQ(screen.actedOn(view.get()), opened.target) << "the hidden record is still the selected one";
    if (screen.act)
        screen.act(view.get(), env);

    // Screens without a way to list the hidden record again end here.
    if (!screen.listAgain)
        return;
    screen.listAgain(view.get());
    // The checks after listing again repeat the first ones. The row must be highlighted again and
    // the actions must still act on the target.
    ASSERT_TRUE(rowTexts(list).contains(opened.target));
    EXPECT_EQ(selectedRowTexts(list), QStringList{opened.target}) << "its row is selected again";
    EXPECT_EQ(screen.actedOn(view.get()), opened.target);
}

// Each test is named after its entry with every non-letter and non-digit removed. For example,
// "Proofs & Production, searched" becomes "ProofsProductionsearched", which is a name GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(ListScreens, HiddenSelection, ::testing::ValuesIn(listScreens),
                         [](const ::testing::TestParamInfo<ListScreen>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
                             return name.toStdString();
                         });

} // namespace
} // namespace tallowmere
