/*
 * Exercises the orders screen the way a user would. Each test fills the test store through the
 * shared order helpers, opens an OrdersView, then drives it with clicks, typed searches, sort
 * choices, shortcuts and synthetic drag-and-drop events. It then checks the table, the board
 * columns, the buttons, the dialogs and the store itself. The fixture's single
 * TestScreenEnvironment supplies the ModelContext that both the helpers and the view use, so
 * changes made through context after open() must reach the open view without reopening it. Widgets
 * are found by object name, accessible name or visible text each time they are needed.
 */
#include "views/orders/OrdersView.h"

#include "viewmodels/orders/OrdersTestSupport.h"
#include "views/MousePressing.h"
#include "views/ProductsAndInventoryTestSupport.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/orders/OrderEditorView.h"
#include "views/orders/OrderTableModel.h"
#include "views/orders/ProductionBoardCardDelegate.h"
#include "views/orders/ProductionBoardView.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

#include <optional>

namespace tallowmere {
namespace {

using namespace orders_testing;
using testing::buttonNamed;
using testing::click;
using testing::settle;
using testing::shownPlaceholders;

struct OrdersViewTest : ::testing::Test {
    TestScreenEnvironment env;
    // A reference into env, valid only while the fixture lives; env is declared first, so it is
    // built before this member.
    ModelContext& context = env.context();
    // Created by open() rather than in the fixture, so a test can fill the store before the view's
    // first load; calling open() again replaces the previous view.
    std::unique_ptr<OrdersView> view;

    void open() {
        view = std::make_unique<OrdersView>(env.environment());
        // A fixed starting size keeps row rectangles and button layout the same in every run;
        // tests that probe smaller windows resize after this.
        view->resize(1300, 900);
        view->show();
    }
    // Looks the table up by object name on each call, so it follows a view that a later open()
    // replaced.
    QTableView* table() const { return view->findChild<QTableView*>(QStringLiteral("orderTable")); }
    QStringList column(int column) const {
        QStringList texts;
        const QAbstractItemModel* model = table()->model();
        // Reads display text from the table's model rather than from painted cells, so rows
        // scrolled out of view still count and the order is the current sorted, filtered one.
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->index(row, column).data().toString();
        }
        return texts;
    }
    QString countLine() const {
        // Takes the first visible label ending in " orders", which matches both "2 orders" and "0
        // orders"; an empty result is how a test tells that the count line is hidden.
        for (QLabel* label : view->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().endsWith(QStringLiteral(" orders"))) {
                return label->text();
            }
        }
        return {};
    }
    void search(const QString& text) {
        QLineEdit* field = view->findChild<QLineEdit*>();
        // Selecting all first makes the typed text replace the old search, and keyClicks makes the
        // view react as it does to real typing.
        field->selectAll();
        QTest::keyClicks(field, text);
        // keyClicks of an empty string types nothing, so clearing the search needs an explicit
        // clear.
        if (text.isEmpty()) {
            field->clear();
        }
    }
    void chooseSort(const QString& option) {
        // Sets every combo box named Sort; a non-editable QComboBox ignores a text that is not one
        // of its items, leaving the sort unchanged.
        for (QComboBox* picker : view->findChildren<QComboBox*>()) {
            if (picker->accessibleName() == QStringLiteral("Sort")) {
                picker->setCurrentText(option);
            }
        }
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Clicks the centre of the order-number cell; with Qt::ControlModifier the click adds the
        // row to the selection instead of replacing it.
        const QRect cell = table()->visualRect(table()->model()->index(row, OrderTableModel::order));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, modifiers, cell.center());
    }
    // Callers assert that the result is non-null before using it.
    QMessageBox* confirmation() const { return testing::openDialog<QMessageBox>(view.get()); }
};

TEST_F(OrdersViewTest, TheHeaderStaysInViewInASmallWindowAndAt150Percent) {
    // A 300-character customer name makes a very wide cell, which must not push the header
    // controls out of view.
    addOrder(context, QStringLiteral("MUG-1"), addCustomer(context, QString(300, u'A')));
    for (bool largerFont : {false, true}) {
        SCOPED_TRACE(largerFont ? "at 150 %" : "in a 1024 x 700 window");
        // Declared inside the loop, so the larger font applies only to the second pass and is
        // dropped when that iteration ends.
        std::optional<testing::LargerFont> font;
        if (largerFont)
            font.emplace();
        open();
        view->resize(largerFont ? QSize(1040, 650) : QSize(790, 640));
        // Processing events lets the layout follow the resize before any geometry is measured.
        QApplication::processEvents();
        for (const char* button : {"New Order", "Edit"})
            EXPECT_TRUE(testing::wholeInView(buttonNamed(view.get(), button))) << button;
        EXPECT_TRUE(testing::wholeInView(view->findChild<QLineEdit*>()));
        EXPECT_TRUE(testing::reachable(table(), view.get()));
    }
}

// The placeholder must appear in both the table and the board; the setup reminder hides only once
// both a customer and a product exist.
TEST_F(OrdersViewTest, WithoutOrdersTheEmptyStateShowsInBothPresentationsAndTheReminderUntilSetUp) {
    open();
    EXPECT_EQ(shownPlaceholders(view.get()), QStringList{"No orders yet"});
    EXPECT_TRUE(countLine().isEmpty());
    view->setPresentationMode(OrdersPresentationMode::board);
    EXPECT_EQ(shownPlaceholders(view.get()), QStringList{"No orders yet"});
    // Reports the visibility of the first label that begins with the reminder text, or false when
    // no such label exists.
    auto reminderShown = [this] {
        for (QLabel* label : view->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Orders need at least one customer"))) {
                return label->isVisible();
            }
        }
        return false;
    };
    EXPECT_TRUE(reminderShown());

    // A customer alone is not enough to hide the reminder.
    addCustomer(context, QStringLiteral("Ann"));
    EXPECT_TRUE(reminderShown());
    addProduct(context, QStringLiteral("Mug"));
    EXPECT_FALSE(reminderShown());
}

TEST_F(OrdersViewTest, TableListsTheSearchedAndSortedOrders) {
    Customer* ann = addCustomer(context, QStringLiteral("Ann"));
    // FHW-1 is on hold with a deposit paid, a 45.50 total and one Mug line; FHW-2 has no customer
    // and no lines, so its cells read No customer, No products and Unpaid.
    addOrder(context, QStringLiteral("FHW-1"), ann, utc("2026-03-01T12:00:00.000Z"), OrderStatus::onHold,
             "45.50", {addLine(context, QStringLiteral("Mug"))}, PaymentStatus::depositPaid);
    addOrder(context, QStringLiteral("FHW-2"), nullptr, utc("2026-03-02T12:00:00.000Z"),
             OrderStatus::approved, "120");
    open();

    EXPECT_EQ(countLine(), "2 orders");
    EXPECT_EQ(column(OrderTableModel::order), QStringList({"FHW-1", "FHW-2"}));
    EXPECT_EQ(column(OrderTableModel::customer), QStringList({"Ann", "No customer"}));
    EXPECT_EQ(column(OrderTableModel::products), QStringList({"Mug", "No products"}));
    EXPECT_EQ(column(OrderTableModel::due), QStringList({"Mar 1, 2026", "Mar 2, 2026"}));
    EXPECT_EQ(column(OrderTableModel::status), QStringList({"On Hold", "Approved"}));
    EXPECT_EQ(column(OrderTableModel::payment), QStringList({"Deposit Paid", "Unpaid"}));
    EXPECT_EQ(column(OrderTableModel::total), QStringList({"$45.50", "$120.00"}));

    // The Total sort puts the larger total first: 120 comes before 45.50.
    chooseSort(QStringLiteral("Total"));
    EXPECT_EQ(column(OrderTableModel::order), QStringList({"FHW-2", "FHW-1"}));
    // "paid" matches both rows, FHW-1 through Deposit Paid and FHW-2 through Unpaid, so the search
    // reaches the payment text and the Total order is kept.
    search(QStringLiteral("paid"));
    EXPECT_EQ(column(OrderTableModel::order), QStringList({"FHW-2", "FHW-1"}));
    // "hold" matches only FHW-1's On Hold status.
    search(QStringLiteral("hold"));
    EXPECT_EQ(column(OrderTableModel::order), QStringList({"FHW-1"}));
    search(QStringLiteral("nothing like it"));
    EXPECT_EQ(countLine(), "0 orders");
    // A search that matches nothing shows "0 orders" but no "No orders yet" placeholder, because
    // the placeholder is only for a store with no orders at all.
    EXPECT_TRUE(shownPlaceholders(view.get()).isEmpty());
}

// The table is sorted once per change; an order or customer changed while a search is typed is
// listed as it is now.
TEST_F(OrdersViewTest, AnOrderChangedAfterTheSortIsListedAsItIsNow) {
    Customer* ann = addCustomer(context, QStringLiteral("Ann"));
    CustomerOrder* cheap = addOrder(context, QStringLiteral("FHW-1"), ann, utc("2026-03-01T12:00:00.000Z"),
                                    OrderStatus::newOrder, "5");
    addOrder(context, QStringLiteral("FHW-2"), nullptr, utc("2026-03-02T12:00:00.000Z"),
             OrderStatus::newOrder, "50");
    open();
    chooseSort(QStringLiteral("Total"));
    search(QStringLiteral("FHW"));
    EXPECT_EQ(column(OrderTableModel::order), QStringList({"FHW-2", "FHW-1"}));

    // Raising FHW-1 from 5 to 500 reorders the rows while the search stays in place, with nothing
    // retyped.
    context.modify(cheap, [](CustomerOrder& o) { o.totalSale = dec("500"); });
    EXPECT_EQ(column(OrderTableModel::order), QStringList({"FHW-1", "FHW-2"}));
    context.modify(ann, [](Customer& c) { c.name = QStringLiteral("Zoe"); });
    // The rename to Zoe is found by the next search, so matching reads the customer's current
    // name.
    search(QStringLiteral("zoe"));
    EXPECT_EQ(column(OrderTableModel::order), QStringList({"FHW-1"}));
}

TEST_F(OrdersViewTest, TheSelectionSurvivesASearchThatHidesItAndTheFirstSelectedRowActs) {
    addOrder(context, QStringLiteral("A-1"), nullptr, utc("2026-03-01T12:00:00.000Z"));
    addOrder(context, QStringLiteral("B-2"), nullptr, utc("2026-03-02T12:00:00.000Z"));
    open();
    EXPECT_FALSE(buttonNamed(view.get(), "Edit")->isEnabled());
    EXPECT_FALSE(buttonNamed(view.get(), "Delete")->isVisible());

    clickRow(1);
    // Clicking row 1 and then Ctrl-clicking row 0 selects both rows; selectedOrder() reports A-1,
    // the first selected row in table order, not the one clicked last.
    clickRow(0, Qt::ControlModifier);
    EXPECT_EQ(view->selectedOrder()->orderNumber, "A-1");
    // With A-1 hidden by the search, B-2 becomes the first visible selected row and acts.
    search(QStringLiteral("B-"));
    EXPECT_EQ(view->selectedOrder()->orderNumber, "B-2");
    // When the search hides every row the selection is still kept, so A-1 acts again and the
    // selection buttons stay active.
    search(QStringLiteral("nothing"));
    EXPECT_EQ(view->selectedOrder()->orderNumber, "A-1");
    EXPECT_TRUE(buttonNamed(view.get(), "Edit")->isEnabled());
    EXPECT_TRUE(buttonNamed(view.get(), "Duplicate")->isVisible());

    search(QString());
    // Clearing the search shows that both rows stayed selected throughout.
    EXPECT_EQ(table()->selectionModel()->selectedRows().size(), 2);
    click(view.get(), QStringLiteral("Edit"));
    ASSERT_NE(view->editor(), nullptr);
    EXPECT_EQ(view->editor()->order()->orderNumber, "A-1");
    EXPECT_EQ(view->editor()->windowTitle(), "Edit Order");
    // Closes the editor without saving.
    view->editor()->reject();
}

// Duplicate and Delete show beside the count line while an order is selected; the line is as tall without
// them, so a row stays under the pointer when a click selects it or clears the selection.
TEST_F(OrdersViewTest, SelectingAnOrderAndClearingTheSelectionMoveNoRow) {
    for (const char* number : {"A-1", "B-2", "C-3"})
        addOrder(context, QString::fromLatin1(number));
    // Each window size gets a freshly opened view.
    const struct {
        const char* window;
        QSize screen;
    } windows[] = {{"a large window", {1300, 900}}, {"a 1024 x 700 window", {790, 640}}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.window);
        open();
        view->resize(window.screen);
        QApplication::processEvents();
        QWidget* rows = table()->viewport();
        // Maps a row's top-left corner into view coordinates, so a shift of the whole table, as
        // when the count line changes height, also shows up.
        const auto placeOfRow = [&](int row) {
            return rows->mapTo(view.get(), table()->visualRect(table()->model()->index(row, 0)).topLeft());
        };
        const QPoint secondRow = placeOfRow(1);

        testing::clickAsAMouseDoes(rows, table()->visualRect(table()->model()->index(0, 0)).center());
        ASSERT_TRUE(buttonNamed(view.get(), "Delete")->isVisible());
        EXPECT_EQ(placeOfRow(1), secondRow) << "with an order selected";

        // Four pixels above the viewport's bottom lies below the three rows, so this click hits no
        // row and clears the selection.
        const QPoint underTheRows(rows->width() / 2, rows->height() - 4);
        testing::clickAsAMouseDoes(rows, underTheRows);
        ASSERT_FALSE(buttonNamed(view.get(), "Delete")->isVisible());
        EXPECT_EQ(placeOfRow(1), secondRow) << "with the selection cleared";
    }
}

TEST_F(OrdersViewTest, DuplicateSelectsTheCopyAloneWithItsNotesCleared) {
    Customer* ann = addCustomer(context, QStringLiteral("Ann"));
    CustomerOrder* source = addOrder(context, QStringLiteral("FHW-20250101-001"), ann);
    context.modify(source, [](CustomerOrder& o) { o.customerNotes = QStringLiteral("Gift wrap"); });
    addOrder(context, QStringLiteral("FHW-20250101-002"), ann, utc("2026-03-11T12:00:00.000Z"));
    open();
    clickRow(0);
    // Two orders are selected before Duplicate runs.
    clickRow(1, Qt::ControlModifier);

    click(view.get(), QStringLiteral("Duplicate"));

    // With two orders selected, Duplicate adds a single order, making three in all.
    ASSERT_EQ(context.count<CustomerOrder>(), 3u);
    CustomerOrder* copy = view->selectedOrder();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->customer, ann);
    // The copy keeps the customer but starts with empty customer notes.
    EXPECT_TRUE(copy->customerNotes.isEmpty());
    // The copy becomes the only selection, both in the list model's ids and in the table's
    // selected rows.
    EXPECT_EQ(view->list().selectedOrderIDs(), QSet<QUuid>{copy->id});
    const QModelIndexList selected = table()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].data().toString(), copy->orderNumber);
}

TEST_F(OrdersViewTest, DeleteAsksFirstWithCancelAsTheDefault) {
    addOrder(context, QStringLiteral("FHW-7"), nullptr, utc("2026-03-01T12:00:00.000Z"),
             OrderStatus::newOrder, "0", {addLine(context, QStringLiteral("Mug"))});
    open();
    clickRow(0);

    click(view.get(), QStringLiteral("Delete"));
    QMessageBox* box = confirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Delete this order?");
    EXPECT_EQ(box->informativeText(), "FHW-7 will be permanently removed.");
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), box->button(QMessageBox::Cancel)->text());
    // Return presses the default button, Cancel, so the order stays and stays selected.
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_EQ(context.count<CustomerOrder>(), 1u);
    EXPECT_NE(view->selectedOrder(), nullptr);

    click(view.get(), QStringLiteral("Delete"));
    box = confirmation();
    ASSERT_NE(box, nullptr);
    buttonNamed(box, QStringLiteral("Delete Order"))->click();
    settle();
    EXPECT_EQ(context.count<CustomerOrder>(), 0u);
    // Deleting the order also removes its Mug line item.
    EXPECT_EQ(context.count<OrderLineItem>(), 0u);
    EXPECT_EQ(view->selectedOrder(), nullptr);
    // Removing the last order brings back the empty-store placeholder.
    EXPECT_EQ(shownPlaceholders(view.get()), QStringList{"No orders yet"});
}

TEST_F(OrdersViewTest, BoardColumnsShowTheSearchedCardsAndADropMovesAndSaves) {
    CustomerOrder* mug = addOrder(context, QStringLiteral("MUG-1"), nullptr, utc("2026-03-01T12:00:00.000Z"));
    CustomerOrder* sign =
        addOrder(context, QStringLiteral("SIGN-1"), nullptr, utc("2026-03-02T12:00:00.000Z"));
    // GONE-1 is cancelled, so it does not count in the New column, which holds only MUG-1 and
    // SIGN-1.
    addOrder(context, QStringLiteral("GONE-1"), nullptr, utc("2026-03-03T12:00:00.000Z"),
             OrderStatus::cancelled);
    // Saving before the spy starts means the spy counts only the save that the drop makes.
    context.save();
    open();
    view->setPresentationMode(OrdersPresentationMode::board);
    auto* board = view->findChild<ProductionBoardView*>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->isVisible());
    // The board is expected to have thirteen status columns.
    EXPECT_EQ(board->findChildren<ProductionBoardColumn*>().size(), 13);
    ProductionBoardColumn* newColumn = board->column(OrderStatus::newOrder);
    ProductionBoardColumn* shipped = board->column(OrderStatus::shipped);
    EXPECT_EQ(newColumn->countText(), "2");
    EXPECT_EQ(shipped->countText(), "0");
    // In board mode, Delete is either absent or hidden.
    EXPECT_TRUE(buttonNamed(view.get(), "Delete") == nullptr ||
                !buttonNamed(view.get(), "Delete")->isVisible());

    search(QStringLiteral("sign"));
    // The search narrows the New column to SIGN-1.
    EXPECT_EQ(newColumn->countText(), "1");

    QMimeData dropped;
    // The drag text holds one order id per line; the third line is no id, and the drop still
    // succeeds for the two real ones.
    dropped.setText(mug->id.toString(QUuid::WithoutBraces) + "\n" + sign->id.toString(QUuid::WithoutBraces) +
                    "\nsomething else");
    QSignalSpy saved(&context, &ModelContext::saved);
    QDragEnterEvent enter(QPoint(20, 20), Qt::MoveAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    // The drag enter must be accepted before Qt would deliver a drop to this column.
    QCoreApplication::sendEvent(shipped, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::MoveAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(shipped, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Both orders move together with a single save.
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(mug->status(), OrderStatus::shipped);
    EXPECT_EQ(sign->status(), OrderStatus::shipped);
    EXPECT_EQ(shipped->countText(), "1"); // the search still applies
    search(QString());
    // With the search cleared, both moved orders show in Shipped and New is empty.
    EXPECT_EQ(shipped->countText(), "2");
    EXPECT_EQ(newColumn->countText(), "0");
}

TEST_F(OrdersViewTest, ACardsEditButtonOpensItsOrderWithoutTouchingTheTableSelection) {
    addOrder(context, QStringLiteral("MUG-1"), nullptr, utc("2026-03-01T12:00:00.000Z"));
    open();
    view->setPresentationMode(OrdersPresentationMode::board);
    QListView* cards = view->findChild<ProductionBoardView*>()->column(OrderStatus::newOrder)->cards();
    const QRect card = cards->visualRect(cards->model()->index(0, 0));
    // The pencil's position comes from the card delegate's own rectangle for the card, so the
    // click lands on the edit button rather than on the card body.
    const QRect pencil = ProductionBoardCardDelegate::editButtonRect(card);
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, Qt::NoModifier, pencil.center());
    ASSERT_NE(view->editor(), nullptr);
    EXPECT_EQ(view->editor()->order()->orderNumber, "MUG-1");
    // Opening the editor from a card leaves the list selection empty.
    EXPECT_TRUE(view->list().selectedOrderIDs().isEmpty());
    view->editor()->reject();
}

TEST_F(OrdersViewTest, CtrlNAndNewOrderOpenAFreshEditor) {
    open();
    // The view is made the active window so that the Ctrl+N shortcut reaches it.
    QApplication::setActiveWindow(view.get());
    QTest::keyClick(view.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(view->editor(), nullptr);
    EXPECT_EQ(view->editor()->windowTitle(), "New Order");
    view->editor()->reject();
    // Letting events run after reject lets the view drop the editor, so editor() returns null
    // before New Order is clicked.
    settle();
    EXPECT_EQ(view->editor(), nullptr);
    click(view.get(), QStringLiteral("New Order"));
    ASSERT_NE(view->editor(), nullptr);
    view->editor()->reject();
}

} // namespace
} // namespace tallowmere
