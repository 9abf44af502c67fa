// Every list screen that keeps a selection, driven as the owner drives it: a selected row that the
// search, a filter or archiving takes out of the list takes the selection with it, so that no action
// acts on a record the owner cannot see, and it is not selected again when it is listed again.

#include "models/AIProjectModels.h"
#include "models/DesignTemplate.h"
#include "models/InventoryMaterial.h"
#include "models/Product.h"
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
#include "views/library/TemplateLibraryView.h"
#include "views/orders/OrdersView.h"
#include "views/products/ProductsView.h"
#include "views/proofs/ProofsProductionView.h"
#include "views/templates/TemplatesView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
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

QStringList rowTexts(QAbstractItemView* list) {
    return columnTexts(list, 0);
}

QStringList selectedRowTexts(QAbstractItemView* list) {
    QStringList texts;
    for (const QModelIndex& row : list->selectionModel()->selectedRows())
        texts << row.data().toString();
    return texts;
}

void clickRow(QAbstractItemView* list, const QString& text) {
    const int row = int(rowTexts(list).indexOf(text));
    ASSERT_GE(row, 0) << text.toStdString();
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void typeSearch(QLineEdit* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
}

template <class V> V* as(QWidget* view) {
    return static_cast<V*>(view);
}

bool enabled(QWidget* view, const char* button) {
    QAbstractButton* found = buttonNamed(view, QString::fromLatin1(button));
    EXPECT_NE(found, nullptr) << button;
    return found && found->isEnabled() && found->isVisibleTo(view);
}

// A click given without the mouse: a disabled button ignores it, a hidden one takes it.
void press(QWidget* view, const char* button) {
    QAbstractButton* found = buttonNamed(view, QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
}

// Every item of the menu of the tool button `button`, triggered although the button may be disabled.
void triggerMenu(QWidget* view, const char* button) {
    auto* tool = qobject_cast<QToolButton*>(buttonNamed(view, QString::fromLatin1(button)));
    ASSERT_NE(tool, nullptr) << button;
    for (QAction* action : tool->menu()->actions())
        action->trigger();
}

bool anyDialogOpen(QWidget* view) {
    settle();
    return openDialog<QDialog>(view) != nullptr;
}

// A screen as the owner meets it, opened over its records; `target` is the row the owner selects and
// then hides.
struct Opened {
    std::unique_ptr<QWidget> view;
    QAbstractItemView* list = nullptr;
    QString target;
};

template <class List>
Opened shown(std::unique_ptr<QWidget> view, const char* list, const QString& target,
             QSize size = {1300, 900}) {
    view->resize(size);
    view->show();
    QCoreApplication::processEvents();
    List* found = view->findChild<List*>(QString::fromLatin1(list));
    return {std::move(view), found, target};
}

struct ListScreen {
    const char* name;
    std::function<Opened(TestScreenEnvironment&)> open;
    std::function<void(QWidget*)> hide;
    // None where the screen has no way to list the hidden record again.
    std::function<void(QWidget*)> listAgain;
    // The row of the record that the actions needing a selection act on now; empty while they are disabled.
    std::function<QString(QWidget*)> actedOn;
    // Screens whose detail pane shows the first listed record when none is selected act on that one,
    // which the owner sees; the others disable their actions.
    bool detailShowsTheFirstListed = false;
    // Fires every action that needs a selection the way the owner could reach it, also when disabled,
    // and checks that the hidden record is as it was.
    std::function<void(QWidget*, TestScreenEnvironment&)> triggerActions;
};

// Every screen stores "Alder", listed first, and "Birch", the target (or rows named like them).
DesignTemplate* addTemplate(ModelContext& context, const QString& name) {
    const QDateTime when = utc("2026-03-01T10:00:00.000Z");
    return context.insert(DesignTemplate(QUuid::createUuid(), name, TemplateCategory::custom, {}, false,
                                         false, 12, 18, MeasurementUnit::inches, {}, when, when));
}

Opened openTemplates(TestScreenEnvironment& env) {
    addTemplate(env.context(), QStringLiteral("Alder"));
    addTemplate(env.context(), QStringLiteral("Birch"));
    return shown<QTableView>(std::make_unique<TemplatesView>(env.environment()), "templateTable", "Birch");
}

QString templateActedOn(QWidget* view) {
    const bool edit = enabled(view, "Edit");
    EXPECT_EQ(edit, enabled(view, "Favorite"));
    EXPECT_EQ(edit, enabled(view, "Actions"));
    DesignTemplate* selected = as<TemplatesView>(view)->selectedTemplate();
    EXPECT_EQ(edit, selected != nullptr);
    return edit && selected ? selected->name : QString();
}

void triggerTemplateActions(QWidget* view, TestScreenEnvironment& env) {
    DesignTemplate* birch = nullptr;
    for (DesignTemplate* candidate : env.context().fetch<DesignTemplate>())
        if (candidate->name == QStringLiteral("Birch"))
            birch = candidate;
    ASSERT_NE(birch, nullptr);
    const bool archived = birch->isArchived;
    press(view, "Favorite");
    press(view, "Edit");
    triggerMenu(view, "Actions"); // Archive or Restore, Export SVG, Delete
    EXPECT_FALSE(anyDialogOpen(view));
    EXPECT_EQ(env.context().count<DesignTemplate>(), 2u);
    EXPECT_FALSE(birch->isFavorite);
    EXPECT_EQ(birch->isArchived, archived);
    EXPECT_TRUE(env.desktop().saveDialog.requests.isEmpty());
}

void addMaterial(ModelContext& context, const QString& name) {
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
    IdeaActions::createQuickIdea(context, title,
                                 fixedClock(QDateTime::currentDateTimeUtc().addDays(-daysAgo)));
}

QString ideaShown(QWidget* view) {
    auto* detail = view->findChild<IdeaDetailView*>();
    return detail && detail->isVisibleTo(view)
               ? view->findChild<QLineEdit*>(QStringLiteral("ideaTitle"))->text()
               : QString();
}

QString proofsActedOn(QWidget* view) {
    const CustomerOrder* order = as<ProofsProductionView>(view)->model().selectedOrder();
    EXPECT_EQ(enabled(view, "New Proof"), order != nullptr);
    return order ? order->orderNumber : QString();
}

Opened openProofs(TestScreenEnvironment& env, OrderStatus targetStatus) {
    addOrder(env.context(), QStringLiteral("FHW-1"), addCustomer(env.context(), QStringLiteral("Alder")),
             utc("2026-03-10T12:00:00.000Z"));
    addOrder(env.context(), QStringLiteral("FHW-2"), nullptr, utc("2026-03-12T12:00:00.000Z"), targetStatus);
    return shown<QListView>(std::make_unique<ProofsProductionView>(env.environment()), "orderQueue", "FHW-2",
                            {1400, 1000});
}

void tickCompleted(QWidget* view) {
    view->findChild<QCheckBox*>()->click();
}

// The library's own seed records, the first master a favourite; the target is the second master.
Opened openLibrary(TestScreenEnvironment& env) {
    TemplateLibraryBrowserActions::seedLibrary(env.context());
    std::vector<TemplateMasterRecord*> masters = env.context().fetch<TemplateMasterRecord>(
        [](const auto* a, const auto* b) { return a->templateNumber < b->templateNumber; });
    env.context().modify(masters[0], [](TemplateMasterRecord& master) { master.isFavorite = true; });
    Opened opened = shown<QListView>(std::make_unique<TemplateLibraryView>(env.environment()), "templateList",
                                     masters[1]->displayNumber() + u' ' + masters[1]->title, {1400, 900});
    click(opened.view.get(), QStringLiteral("List"));
    return opened;
}

QString libraryShown(QWidget* view) {
    const TemplateMasterRecord* master = as<TemplateLibraryView>(view)->state().selectedMaster();
    return master ? master->displayNumber() + u' ' + master->title : QString();
}

const ListScreen listScreens[] = {
    {"Templates, archived from the Actions menu", openTemplates,
     [](QWidget* view) {
         auto* actions = qobject_cast<QToolButton*>(buttonNamed(view, QStringLiteral("Actions")));
         for (QAction* action : actions->menu()->actions())
             if (action->text() == QStringLiteral("Archive"))
                 action->trigger();
     },
     [](QWidget* view) { view->findChild<QCheckBox*>()->click(); }, templateActedOn, false,
     triggerTemplateActions},
    {"Templates, searched", openTemplates,
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QStringLiteral("Alder")); },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QString()); }, templateActedOn, false,
     triggerTemplateActions},
    {"Inventory, searched",
     [](TestScreenEnvironment& env) {
         addMaterial(env.context(), QStringLiteral("Alder"));
         addMaterial(env.context(), QStringLiteral("Birch"));
         return shown<QTableView>(std::make_unique<InventoryView>(env.environment()), "materialTable",
                                  "Birch");
     },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QStringLiteral("Alder")); },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QString()); },
     [](QWidget* view) {
         const bool edit = enabled(view, "Edit");
         EXPECT_EQ(edit, enabled(view, "Adjust"));
         EXPECT_EQ(edit, enabled(view, "Delete"));
         InventoryMaterial* selected = as<InventoryView>(view)->selectedMaterial();
         return edit && selected ? selected->name : QString();
     },
     false,
     [](QWidget* view, TestScreenEnvironment& env) {
         press(view, "Edit");
         press(view, "Delete");
         triggerMenu(view, "Adjust");
         EXPECT_FALSE(anyDialogOpen(view));
         EXPECT_EQ(env.context().count<InventoryMaterial>(), 2u);
     }},
    {"Orders, searched",
     [](TestScreenEnvironment& env) {
         addOrder(env.context(), QStringLiteral("A-1"), nullptr, utc("2026-03-01T12:00:00.000Z"));
         addOrder(env.context(), QStringLiteral("B-2"), nullptr, utc("2026-03-02T12:00:00.000Z"));
         return shown<QTableView>(std::make_unique<OrdersView>(env.environment()), "orderTable", "B-2");
     },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QStringLiteral("A-")); },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QString()); },
     [](QWidget* view) {
         const bool edit = enabled(view, "Edit");
         EXPECT_EQ(edit, enabled(view, "Duplicate"));
         EXPECT_EQ(edit, enabled(view, "Delete"));
         CustomerOrder* selected = as<OrdersView>(view)->selectedOrder();
         return edit && selected ? selected->orderNumber : QString();
     },
     false,
     [](QWidget* view, TestScreenEnvironment& env) {
         for (const char* button : {"Edit", "Duplicate", "Delete"})
             press(view, button);
         EXPECT_FALSE(anyDialogOpen(view));
         EXPECT_EQ(env.context().count<CustomerOrder>(), 2u);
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
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QStringLiteral("Alder")); },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QString()); },
     [](QWidget* view) {
         Customer* shownCustomer = as<CustomersView>(view)->selectedCustomer();
         return shownCustomer ? shownCustomer->name : QString();
     },
     true,
     {}},
    {"Products, searched",
     [](TestScreenEnvironment& env) {
         addProduct(env.context(), QStringLiteral("Alder"));
         addProduct(env.context(), QStringLiteral("Birch"));
         return shown<QListView>(std::make_unique<ProductsView>(env.environment()), "productList", "Birch",
                                 {1200, 800});
     },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QStringLiteral("Alder")); },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QString()); },
     [](QWidget* view) {
         Product* shownProduct = as<ProductsView>(view)->selectedProduct();
         return shownProduct ? shownProduct->name : QString();
     },
     true,
     {}},
    {"Ideas, searched",
     [](TestScreenEnvironment& env) {
         addIdea(env.context(), QStringLiteral("Alder"), 1);
         addIdea(env.context(), QStringLiteral("Birch"), 2);
         return shown<QListView>(std::make_unique<IdeasView>(env.environment()), "ideaList", "Birch",
                                 {1100, 800});
     },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(QStringLiteral("ideaSearch")), "Alder"); },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(QStringLiteral("ideaSearch")), QString()); },
     ideaShown,
     true,
     {}},
    {"Ideas, archived by its status",
     [](TestScreenEnvironment& env) {
         addIdea(env.context(), QStringLiteral("Alder"), 1);
         addIdea(env.context(), QStringLiteral("Birch"), 2);
         return shown<QListView>(std::make_unique<IdeasView>(env.environment()), "ideaList", "Birch",
                                 {1100, 800});
     },
     [](QWidget* view) {
         auto* status = view->findChild<QComboBox*>(QStringLiteral("ideaStatus"));
         const int archived = status->findText(QStringLiteral("Archived"));
         status->setCurrentIndex(archived);
         emit status->activated(archived);
         settle();
     },
     {},
     ideaShown,
     true,
     {}},
    {"Proofs & Production, searched",
     [](TestScreenEnvironment& env) { return openProofs(env, OrderStatus::inProduction); },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QStringLiteral("FHW-1")); },
     [](QWidget* view) { typeSearch(view->findChild<QLineEdit*>(), QString()); },
     proofsActedOn,
     true,
     {}},
    {"Proofs & Production, completed orders hidden",
     [](TestScreenEnvironment& env) {
         Opened opened = openProofs(env, OrderStatus::completed);
         tickCompleted(opened.view.get());
         return opened;
     },
     tickCompleted,
     tickCompleted,
     proofsActedOn,
     true,
     {}},
    {"Template Library, favourites only",
     openLibrary,
     [](QWidget* view) { view->findChild<QCheckBox*>(QStringLiteral("favoritesOnly"))->click(); },
     [](QWidget* view) { view->findChild<QCheckBox*>(QStringLiteral("favoritesOnly"))->click(); },
     libraryShown,
     true,
     {}},
};

void PrintTo(const ListScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class HiddenSelection : public ::testing::TestWithParam<ListScreen> {};

TEST_P(HiddenSelection, GoesWithTheHiddenRowAndNoActionActsOnIt) {
    const ListScreen& screen = GetParam();
    TestScreenEnvironment env;
    const Opened opened = screen.open(env);
    const std::unique_ptr<QWidget>& view = opened.view;
    QAbstractItemView* list = opened.list;
    ASSERT_NE(list, nullptr);

    clickRow(list, opened.target);
    ASSERT_EQ(selectedRowTexts(list), QStringList{opened.target});
    ASSERT_EQ(screen.actedOn(view.get()), opened.target);

    screen.hide(view.get());
    ASSERT_FALSE(rowTexts(list).contains(opened.target));
    EXPECT_TRUE(selectedRowTexts(list).isEmpty());
    const QString firstListed = rowTexts(list).value(0);
    EXPECT_EQ(screen.actedOn(view.get()), screen.detailShowsTheFirstListed ? firstListed : QString())
        << "the actions act on a record the owner sees, or on none";
    if (screen.triggerActions)
        screen.triggerActions(view.get(), env);

    if (!screen.listAgain)
        return;
    screen.listAgain(view.get());
    ASSERT_TRUE(rowTexts(list).contains(opened.target));
    EXPECT_TRUE(selectedRowTexts(list).isEmpty()) << "the selection went with the hidden row";
    EXPECT_EQ(screen.actedOn(view.get()),
              screen.detailShowsTheFirstListed ? rowTexts(list).value(0) : QString());

    clickRow(list, opened.target);
    EXPECT_EQ(screen.actedOn(view.get()), opened.target);
}

INSTANTIATE_TEST_SUITE_P(ListScreens, HiddenSelection, ::testing::ValuesIn(listScreens),
                         [](const ::testing::TestParamInfo<ListScreen>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
                             return name.toStdString();
                         });

} // namespace
} // namespace tallowmere
