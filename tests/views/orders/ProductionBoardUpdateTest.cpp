/*
 * Keeps five production boards open at once, each with its own sort and search, over a single
 * store of orders that tie on due date, customer, status and total. A series of drops, edits,
 * additions and removals is then applied through the store and OrderActions. After each change,
 * every board's columns must match those of a board opened fresh with the same sort and search.
 * Cards selected before a change must stay selected unless the change may move them. Board
 * contents are read as text from each column's count and its card model.
 */
#include "views/orders/OrdersView.h"

#include "services/OrderActions.h"
#include "viewmodels/orders/OrdersTestSupport.h"
#include "views/TestScreenEnvironment.h"
#include "views/orders/ProductionBoardView.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tallowmere {
namespace {

using namespace orders_testing;

// A fixed instant; every due date is a whole number of days before or after it, so ties on due
// date are exact.
const QDateTime now = utc("2026-03-11T10:30:00.000Z");

// A board in some sort with some search typed.
struct BoardSetting {
    const char* sort;
    const char* search;
};

std::unique_ptr<OrdersView> openBoard(ScreenEnvironment& environment, const BoardSetting& setting) {
    auto view = std::make_unique<OrdersView>(environment);
    view->resize(1300, 900);
    view->show();
    // The search text and the sort are set after switching to the board, and the search is set in
    // one step rather than typed.
    view->setPresentationMode(OrdersPresentationMode::board);
    view->findChild<QLineEdit*>()->setText(QString::fromUtf8(setting.search));
    for (QComboBox* picker : view->findChildren<QComboBox*>()) {
        if (picker->accessibleName() == QStringLiteral("Sort")) {
            picker->setCurrentText(QString::fromUtf8(setting.sort));
        }
    }
    return view;
}

ProductionBoardView& boardOf(const OrdersView& view) {
    return *view.findChild<ProductionBoardView*>();
}

// Each column as its header and cards show it: "In Production 2: A-2 C-1".
QStringList columns(const OrdersView& view) {
    QStringList texts;
    // Columns are read in productionBoardStatuses() order, so two results can be compared column
    // by column.
    for (OrderStatus status : productionBoardStatuses()) {
        const ProductionBoardColumn* column = boardOf(view).column(status);
        QString text = rawValue(status) + u' ' + column->countText() + u':';
        const QAbstractItemModel* cards = column->cards()->model();
        for (int row = 0; row < cards->rowCount(); ++row) {
            text += u' ' + cards->index(row, 0).data().toString();
        }
        texts << text;
    }
    return texts;
}

// The order numbers of the selected cards, column by column.
QStringList selectedCards(const OrdersView& view) {
    QStringList numbers;
    for (OrderStatus status : productionBoardStatuses()) {
        const QListView* cards = boardOf(view).column(status)->cards();
        for (const QModelIndex& index : cards->selectionModel()->selectedIndexes()) {
            numbers << index.data().toString();
        }
    }
    // Sorting makes the result independent of column order and selection order.
    numbers.sort();
    return numbers;
}

void selectCard(const OrdersView& view, const QString& number) {
    for (OrderStatus status : productionBoardStatuses()) {
        const QListView* cards = boardOf(view).column(status)->cards();
        const QModelIndexList found =
            cards->model()->match(cards->model()->index(0, 0), Qt::DisplayRole, number, 1, Qt::MatchExactly);
        if (!found.isEmpty()) {
            cards->selectionModel()->select(found.front(), QItemSelectionModel::Select);
        }
    }
}

// Orders that tie on due date, customer, status and total, on boards in several sorts and searches,
// each kept up to date as the store changes.
struct ProductionBoardUpdateTest : ::testing::Test {
    TestScreenEnvironment env;
    ModelContext& context = env.context();
    Customer* anna = addCustomer(context, QStringLiteral("anna"));
    Customer* bob = addCustomer(context, QStringLiteral("Bob"));
    Product* mug = addProduct(context, QStringLiteral("Mug"));
    // Index i of settings pairs with boards[i]; the searches "mug", "a" and "b" each hide some
    // cards.
    const std::vector<BoardSetting> settings = {
        {"Due Date", ""}, {"Customer", "mug"}, {"Total", ""}, {"Order Number", "a"}, {"Status", "b"}};
    std::vector<std::unique_ptr<OrdersView>> boards;

    CustomerOrder* order(const char* number, Customer* customer, int dueDay, OrderStatus status,
                         const char* total, std::vector<OrderLineItem*> lines = {}) {
        // The due date is now plus dueDay days, so a negative dueDay puts it in the past.
        return addOrder(context, QString::fromUtf8(number), customer, now.addDays(dueDay), status, total,
                        std::move(lines));
    }

    CustomerOrder* numbered(const char* number) {
        // Searches the store on every call and returns null when no order has the number, so steps
        // always act on the store's current object.
        for (CustomerOrder* order : context.fetch<CustomerOrder>()) {
            if (order->orderNumber == QLatin1String(number)) {
                return order;
            }
        }
        return nullptr;
    }

    void SetUp() override {
        // A-1 and A-2 share due day 1 and total 10; E-1 and E-2 share due day 5 and total 10 and
        // differ only in customer and status.
        order("A-1", anna, 1, OrderStatus::newOrder, "10", {addLine(context, "Mug", 2, "5", mug)});
        order("A-2", bob, 1, OrderStatus::inProduction, "10", {addLine(context, "Tote", 1, "10")});
        order("B-1", anna, -2, OrderStatus::newOrder, "25.50", {addLine(context, "Mug", 1, "25.50", mug)});
        order("B-2", nullptr, 3, OrderStatus::completed, "8");
        // C-1's "mug" line has no linked product, unlike the other Mug lines.
        order("C-1", bob, -20, OrderStatus::awaitingCustomerApproval, "40",
              {addLine(context, "Sign", 2, "20"), addLine(context, "mug", 1, "0")});
        order("E-1", anna, 5, OrderStatus::inProduction, "10", {addLine(context, "Mug", 1, "10", mug)});
        order("E-2", bob, 5, OrderStatus::newOrder, "10", {addLine(context, "Mug", 1, "10", mug)});
        context.save();
        for (const BoardSetting& setting : settings) {
            boards.push_back(openBoard(env.environment(), setting));
        }
    }

    void selectTheLastCards() {
        // Adds E-1 and E-2 to the selection on every board, wherever their cards stand.
        for (const auto& board : boards) {
            selectCard(*board, QStringLiteral("E-1"));
            selectCard(*board, QStringLiteral("E-2"));
        }
    }

    // Every board shows what a board opened anew shows. The selected cards stay selected, except those
    // of the orders in `moved`, which may lose it.
    void expectAsOpenedAnew(const char* step, const QStringList& moved = {}) {
        SCOPED_TRACE(step);
        for (std::size_t i = 0; i < boards.size(); ++i) {
            SCOPED_TRACE(settings[i].sort);
            // Captures this board's text before comparing; a number missing from it has no card
            // here, and so must not be selected.
            const QString shown = columns(*boards[i]).join(u' ');
            // The fresh board is a temporary that is destroyed at the end of this statement.
            EXPECT_EQ(columns(*boards[i]), columns(*openBoard(env.environment(), settings[i])));
            const QStringList selected = selectedCards(*boards[i]);
            for (const QString& number : {QStringLiteral("E-1"), QStringLiteral("E-2")}) {
                SCOPED_TRACE(number.toStdString());
                if (!shown.contains(number)) {
                    EXPECT_FALSE(selected.contains(number));
                } else if (!moved.contains(number)) {
                    EXPECT_TRUE(selected.contains(number));
                }
            }
        }
    }
};

TEST_F(ProductionBoardUpdateTest, AfterEachChangeTheBoardShowsWhatABoardOpenedAnewShows) {
    struct Step {
        const char* name;
        std::function<void()> change;
        // Orders with a selected card that the change may move.
        QStringList moved = {};
    };
    // The steps run in order and build on each other: later steps find orders such as A-0 and D-1
    // that earlier steps added.
    const std::vector<Step> steps = {
        {"a drop", [&] { OrderActions::drop(context, {numbered("A-2")->id}, OrderStatus::newOrder); }},
        {"two cards dropped together",
         [&] {
             OrderActions::drop(context, {numbered("A-1")->id, numbered("B-1")->id}, OrderStatus::shipped);
         }},
        {"a drop on its own column",
         [&] { OrderActions::drop(context, {numbered("A-2")->id}, OrderStatus::newOrder); }},
        {"a drop out of the board",
         [&] { OrderActions::drop(context, {numbered("C-1")->id}, OrderStatus::cancelled); }},
        {"a drop back onto it",
         [&] { OrderActions::drop(context, {numbered("C-1")->id}, OrderStatus::inProduction); }},
        {"a due date past the next card",
         [&] { context.modify(numbered("A-2"), [&](CustomerOrder& o) { o.dueDate = now.addDays(6); }); }},
        {"a due date onto a tie",
         [&] { context.modify(numbered("B-2"), [&](CustomerOrder& o) { o.dueDate = now.addDays(5); }); }},
        {"a total onto a tie",
         [&] { context.modify(numbered("B-1"), [](CustomerOrder& o) { o.totalSale = dec("10.00"); }); }},
        {"a customer renamed",
         [&] { context.modify(bob, [](Customer& c) { c.name = QStringLiteral("Aaron"); }); },
         {"E-2"}},
        {"new orders, one the search finds",
         [&] {
             // Both new orders are added while the batch object is alive.
             auto batch = context.batch();
             order("A-0", bob, 1, OrderStatus::newOrder, "10", {addLine(context, "Mug", 1, "10", mug)});
             order("D-1", nullptr, -1, OrderStatus::shipped, "99.99");
         }},
        {"an edit that the search now finds",
         [&] {
             // D-1 was created with no lines; giving it a Mug line lets the "mug" search find it.
             CustomerOrder* edited = numbered("D-1");
             auto batch = context.batch();
             OrderLineItem* line = addLine(context, "Mug", 3, "4", mug);
             context.modify(edited, [&](CustomerOrder& o) { o.lineItems = {line}; });
         }},
        {"a line changed on its own: every order read again",
         [&] {
             context.modify(numbered("A-0")->lineItems.front(),
                            [](OrderLineItem& line) { line.productNameSnapshot = QStringLiteral("Bowl"); });
         },
         {"E-1", "E-2"}},
        {"a drop after every order was read again",
         [&] { OrderActions::drop(context, {numbered("B-2")->id}, OrderStatus::newOrder); }},
        {"an order removed", [&] { OrderActions::remove(context, *numbered("A-0")); }},
        {"a customer removed", [&] { context.remove(anna); }, {"E-1"}},
    };
    selectTheLastCards();
    expectAsOpenedAnew("at the start");
    // The Due Date board has no search and shows both cards, so the starting selection must hold
    // there.
    ASSERT_EQ(selectedCards(*boards.front()), (QStringList{"E-1", "E-2"}));
    for (const Step& step : steps) {
        selectTheLastCards();
        step.change();
        expectAsOpenedAnew(step.name, step.moved);
    }
}

} // namespace
} // namespace tallowmere
