/*
 * Drives the order editor sheet through its widgets as a user would, and checks both what it shows
 * and what it writes to the model context. Each test builds a sheet with open(), finds fields by
 * accessible name or form label, types and clicks, and then reads back three things: the sheet's
 * totals rows, its validation text and the stored CustomerOrder. The fixture's customers, products
 * and settings are shared by every test. The product prices and the settings' 8 feed the totals
 * worked through in the first test. Refused input is checked in two places: the field's tooltip
 * after Return, and the sheet's validation text after Save.
 */
#include "views/orders/OrderEditorView.h"

#include "viewmodels/orders/OrdersTestSupport.h"
#include "views/DecimalField.h"
#include "views/EditorFields.h"
#include "views/KeyboardTyping.h"
#include "views/ProductsAndInventoryTestSupport.h"
#include "views/TestScreenEnvironment.h"
#include "views/orders/OrderLineItemEditorRow.h"
#include "views/shared/Labels.h"
#include "views/shared/ShownText.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;
using testing::click;
using testing::formField;
using testing::typeInto;
using testing::validationText;

// Members are initialised in declaration order, so env and context exist before the customers,
// products and settings are added to them. Mug is added with false and Sign with true, and the
// product pickers then offer Sign but not Mug.
struct OrderEditorViewTest : ::testing::Test {
    TestScreenEnvironment env;
    ModelContext& context = env.context();
    Customer* ann = addCustomer(context, QStringLiteral("Ann"));
    Customer* bob = addCustomer(context, QStringLiteral("Bob"));
    Product* mug = addProduct(context, QStringLiteral("Mug"), false, {"15", "1", "1", "1", "1"});
    Product* sign = addProduct(context, QStringLiteral("Sign"), true, {"10", "2", "1", "0.50", "0.50"});
    BusinessSettings* settings = addSettings(context, "8", QStringLiteral("ABC"));
    std::unique_ptr<OrderEditorView> sheet;

    // A null order opens the sheet as a new order. The orders passed along are the context's
    // orders sorted by due date. Assigning to sheet destroys any earlier sheet, so a looping test
    // can reopen the sheet for each case.
    void open(CustomerOrder* order, std::vector<Customer*> customers, std::vector<Product*> products) {
        sheet = std::make_unique<OrderEditorView>(context, systemClock(),
                                                  OrderEditorInputs{order, std::move(customers),
                                                                    std::move(products),
                                                                    ordersByDueDate(context), settings});
        sheet->show();
    }
    // Returns the value of the first InfoRow whose label matches. It returns an empty string when
    // no row carries that label, so a misspelt label fails the comparison.
    QString total(const QString& label) const {
        for (InfoRow* row : sheet->findChildren<InfoRow*>()) {
            if (row->label() == label) {
                return row->value();
            }
        }
        return {};
    }
    // Returns the first child of type W under root whose accessible name matches, or nullptr when
    // none does.
    template <class W> W* named(QWidget* root, const QString& name) const {
        for (W* widget : root->findChildren<W*>()) {
            if (widget->accessibleName() == name) {
                return widget;
            }
        }
        return nullptr;
    }
    // The tests treat index 0 as the first line and the last index as the line just added.
    std::vector<OrderLineItemEditorRow*> rows() const {
        const QList<OrderLineItemEditorRow*> found = sheet->findChildren<OrderLineItemEditorRow*>();
        return {found.begin(), found.end()};
    }
};

TEST_F(OrderEditorViewTest, TakingANewOrderWithLiveTotals) {
    open(nullptr, {ann, bob}, {mug, sign});
    EXPECT_EQ(sheet->windowTitle(), "New Order");
    EXPECT_EQ(qobject_cast<QComboBox*>(formField(sheet.get(), "Customer"))->currentText(), "Ann");
    ASSERT_EQ(rows().size(), 1u);
    // Mug is not offered, so the first line defaults to Sign, and its unit cost reads $4.00.
    OrderLineItemEditorRow* first = rows()[0];
    EXPECT_EQ(named<QComboBox>(first, "Product")->currentText(), "Sign");
    EXPECT_EQ(named<DecimalField>(first, "Unit cost")->text(), "$4.00");

    // Sign's retail is 10, so a quantity of 2 gives a subtotal of 2 × 10 = $20.00.
    named<QSpinBox>(first, "Quantity")->setValue(2);
    EXPECT_EQ(total("Subtotal"), "$20.00");
    typeInto(sheet.get(), "Discount", "3");
    typeInto(sheet.get(), "Deposit paid", "10");
    click(sheet.get(), "Add Product Line");
    ASSERT_EQ(rows().size(), 2u);
    OrderLineItemEditorRow* second = rows()[1];
    // The added line starts as a custom product, with a name field in place of a picked product.
    EXPECT_EQ(named<QLineEdit>(second, "Product name")->text(), "Custom Product");
    // At quantity 1 and retail 5, the subtotal is 20 + 5 = 25. The taxable subtotal is 25 − 3
    // discount = 22. Tax at the settings' 8 is 22 × 0.08 = 1.76, the total is 22 + 1.76 = 23.76,
    // and the 10 deposit leaves 13.76.
    typeInto(named<DecimalField>(second, "Unit retail"), "5");
    EXPECT_EQ(total("Subtotal"), "$25.00");
    EXPECT_EQ(total("Taxable subtotal"), "$22.00");
    EXPECT_EQ(total("Sales tax"), "$1.76");
    EXPECT_EQ(total("Customer total"), "$23.76");
    EXPECT_EQ(total("Remaining balance"), "$13.76");

    // Text that is not an amount is refused at the field; the amount stays.
    typeInto(sheet.get(), "Discount", "three dollars");
    EXPECT_EQ(qobject_cast<DecimalField*>(formField(sheet.get(), "Discount"))->text(), "$3.00");
    EXPECT_EQ(total("Customer total"), "$23.76");

    click(sheet.get(), "Save"); // said once at the sheet; saving again keeps $3.00
    // The sheet-level message names the field and quotes the text exactly as typed.
    EXPECT_TRUE(validationText(sheet.get()).startsWith("Discount: “three dollars” cannot be read"));
    click(sheet.get(), "Save");
    EXPECT_FALSE(sheet->isVisible());
    ASSERT_EQ(context.count<CustomerOrder>(), 1u);
    const CustomerOrder* order = context.fetch<CustomerOrder>()[0];
    // A new order's number starts with the settings' ABC followed by a dash.
    EXPECT_TRUE(order->orderNumber.startsWith(QStringLiteral("ABC-")));
    EXPECT_EQ(order->customer, ann);
    // The stored total equals the live Customer total computed with the kept $3.00 discount.
    EXPECT_EQ(order->totalSale, dec("23.76"));
    // The summary joins the line names in line order, separated by a comma and a space.
    EXPECT_EQ(order->productSummary(), "Sign, Custom Product");
}

// A 5,000-character customer name, sorted first and so chosen, and a product as long used to widen
// the form past the sheet: unit cost, the line total and the pickers' arrows were out of reach.
TEST_F(OrderEditorViewTest, AVeryLongNameNeverWidensTheFormPastTheSheet) {
    Customer* longCustomer = addCustomer(context, QString(5000, u'A'));
    // The long product is added with true, like Sign, so the picker offers it and the first line
    // picks it.
    Product* longProduct = addProduct(context, QString(5000, u'P'), true, {"10", "1", "1", "1", "1"});
    open(nullptr, {longCustomer, ann}, {longProduct, sign});
    auto* customer = qobject_cast<QComboBox*>(formField(sheet.get(), "Customer"));
    // The pickers show the names as every place does, cut far beyond any real length.
    EXPECT_EQ(customer->currentText(), shownText(QString(5000, u'A')));
    OrderLineItemEditorRow* line = rows()[0];
    EXPECT_EQ(named<QComboBox>(line, "Product")->currentText(), shownText(QString(5000, u'P')));

    // The sheet must fit the screen's available width, and the scrolled form must fit its
    // viewport, so the form never needs to scroll sideways.
    EXPECT_LE(sheet->width(), sheet->screen()->availableGeometry().width());
    QScrollArea* scroll = sheet->findChild<QScrollArea*>();
    QWidget* viewport = scroll->viewport();
    EXPECT_LE(scroll->widget()->width(), viewport->width());
    InfoRow* lineTotal = nullptr;
    for (InfoRow* row : line->findChildren<InfoRow*>())
        if (row->label() == "Line total")
            lineTotal = row;
    const QWidget* reachable[] = {customer, named<QComboBox>(line, "Product"),
                                  named<DecimalField>(line, "Unit cost"), lineTotal};
    // Each field's right edge is mapped into viewport coordinates and must lie within the viewport
    // width, so the whole field can be seen.
    for (const QWidget* field : reachable) {
        SCOPED_TRACE(field->accessibleName().toStdString());
        EXPECT_LE(field->mapTo(viewport, QPoint(field->width(), 0)).x(), viewport->width());
    }
}

// Short entries keep the picker as wide as they are; only a long one is bounded.
TEST(BoundedPickerTest, IsAsWideAsItsEntriesUpToABound) {
    QComboBox plain;
    BoundedPicker bounded;
    for (QComboBox* picker : {&plain, static_cast<QComboBox*>(&bounded)})
        picker->addItems({QStringLiteral("Pickup"), QStringLiteral("Shipping")});
    // For short entries the bounded picker's size hint equals that of a plain QComboBox holding
    // the same items.
    EXPECT_EQ(bounded.sizeHint(), plain.sizeHint());
    // After a 5000-character entry, the hint stays under 50 average character widths and the
    // minimum hint stays under 15.
    bounded.addItem(QString(5000, u'A'));
    EXPECT_LT(bounded.sizeHint().width(), 50 * bounded.fontMetrics().averageCharWidth());
    EXPECT_LT(bounded.minimumSizeHint().width(), 15 * bounded.fontMetrics().averageCharWidth());
}

TEST_F(OrderEditorViewTest, PickingProductsInALineRow) {
    open(nullptr, {ann}, {mug, sign});
    OrderLineItemEditorRow* row = rows()[0];
    auto* picker = named<QComboBox>(row, "Product");
    EXPECT_EQ(picker->count(), 2); // "Custom Product" and the one active product
    // Index 0 is Custom Product. Qt sends activated only on a user's choice, not on
    // setCurrentIndex, so the test emits it to run the row's handler.
    picker->setCurrentIndex(0);
    emit picker->activated(0);
    auto* name = named<QLineEdit>(row, "Product name");
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->text(), "Sign"); // the product's name and prices stay on a custom line
    typeInto(name, "Banner");
    // Returning to Sign hides the name field and sets the line's snapshot back to Sign's own name,
    // dropping the typed Banner; the line also takes Sign's id.
    picker->setCurrentIndex(1);
    emit picker->activated(1);
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(sheet->editor().state().lineItems[0].productNameSnapshot, "Sign");
    EXPECT_EQ(sheet->editor().state().lineItems[0].productID, sign->id);
}

TEST_F(OrderEditorViewTest, WithoutCustomersTheHintShowsAndSaveIsRefused) {
    open(nullptr, {}, {});
    // With no customers, no Customer picker is built, so formField finds nothing.
    EXPECT_EQ(formField(sheet.get(), "Customer"), nullptr);
    QStringList hints;
    // Hint labels are told apart from other labels by a colour set in their stylesheet.
    for (QLabel* label : sheet->findChildren<QLabel*>()) {
        if (label->styleSheet().contains(QStringLiteral("color: #"))) {
            hints << label->text();
        }
    }
    EXPECT_EQ(hints, QStringList({"Add a customer before saving an order.",
                                  "Add at least one product before saving an order."}));
    click(sheet.get(), "Save");
    EXPECT_TRUE(sheet->isVisible());
    // Only the customer problem is reported, even though there are no products either.
    EXPECT_EQ(validationText(sheet.get()), "Select a customer before saving.");
    EXPECT_EQ(context.count<CustomerOrder>(), 0u);
}

TEST_F(OrderEditorViewTest, AnOrderWhoseCustomerWasDeletedOpensWithNoCustomerChosen) {
    CustomerOrder* order =
        addOrder(context, QStringLiteral("ABC-1"), bob, utc("2026-03-01T12:00:00.000Z"),
                 OrderStatus::inProduction, "5", {addLine(context, QStringLiteral("Mug"), 1, "5")});
    // Once Bob is removed, the only customer offered is Ann, so the picker opens with nothing
    // selected.
    context.remove(bob);
    open(order, {ann}, {mug, sign});
    EXPECT_EQ(sheet->windowTitle(), "Edit Order");
    auto* customer = qobject_cast<QComboBox*>(formField(sheet.get(), "Customer"));
    EXPECT_EQ(customer->currentIndex(), -1);
    EXPECT_EQ(qobject_cast<QComboBox*>(formField(sheet.get(), "Order status"))->currentText(),
              "In Production");

    click(sheet.get(), "Save");
    EXPECT_EQ(validationText(sheet.get()), "Select a customer before saving.");
    // A refused save writes nothing, so the order still has no customer.
    EXPECT_EQ(order->customer, nullptr);

    customer->setCurrentIndex(0);
    // Once Ann is chosen the save goes through, and it keeps the existing number instead of
    // issuing a new one.
    click(sheet.get(), "Save");
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(order->customer, ann);
    EXPECT_EQ(order->orderNumber, "ABC-1");
}

TEST_F(OrderEditorViewTest, CancelLeavesTheStoredOrderAsItWas) {
    OrderLineItem* line = addLine(context, QStringLiteral("Mug"), 1, "5");
    CustomerOrder* order = addOrder(context, QStringLiteral("ABC-1"), ann, utc("2026-03-01T12:00:00.000Z"),
                                    OrderStatus::newOrder, "5", {line});
    open(order, {ann, bob}, {mug, sign});
    qobject_cast<QComboBox*>(formField(sheet.get(), "Customer"))->setCurrentIndex(1);
    typeInto(sheet.get(), "Discount", "2");
    // Cancel discards both the customer change and the typed discount. The stored order keeps Ann,
    // its single line and a zero discount.
    click(sheet.get(), "Cancel");
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(order->customer, ann);
    EXPECT_EQ(order->lineItems, std::vector<OrderLineItem*>{line});
    EXPECT_EQ(order->discount, Decimal(0));
}

// Return after a text that a date or number field refuses stays in the field: the refusal shows there
// and the sheet stays open, so the owner never takes it for saved; a second Return saves what the field
// kept. Clicking Save after such a text says it at the sheet once. Return after a text the field takes
// saves the sheet.
TEST_F(OrderEditorViewTest, ARefusedDateOrAmountIsSeenBeforeTheSheetSaves) {
    enum class Ending { pressingReturn, clickingSave };
    const struct {
        const char* field;
        const char* typed;
        Ending ending;
        const char* kept; // the refusal said at the field; nullptr: the text is taken
    } cases[] = {
        {"Due date", "1/1/0026", Ending::pressingReturn,
         "“1/1/0026” is not a date, so the field keeps Mar 1, 2026."},
        {"Due date", "next Tuesday", Ending::pressingReturn,
         "“next Tuesday” is not a date, so the field keeps Mar 1, 2026."},
        {"Due date", "1/1/0026", Ending::clickingSave,
         "“1/1/0026” is not a date, so the field keeps Mar 1, 2026."},
        {"Due date", "1/2/2027", Ending::pressingReturn, nullptr},
        {"Discount", "1,5", Ending::pressingReturn,
         "“1,5” cannot be read as a number, so the field keeps $0.00. Write numbers like $1,234.50."},
        {"Discount", "3", Ending::pressingReturn, nullptr},
    };
    // Each case adds its own order, numbered ABC-1 to ABC-6, so the orders in the shared context
    // have distinct numbers.
    int number = 0;
    for (const auto& c : cases) {
        const std::string label = std::string(c.field) + " \"" + c.typed + '"';
        OrderLineItem* line = addLine(context, QStringLiteral("Mug"), 1, "5");
        CustomerOrder* order = addOrder(context, QStringLiteral("ABC-%1").arg(++number), ann,
                                        utc("2026-03-01T12:00:00.000Z"), OrderStatus::newOrder, "5", {line});
        open(order, {ann, bob}, {mug, sign});
        // Keyboard focus and key clicks need the sheet to be the active window, so the test waits
        // for activation before typing.
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        QWidget* field = formField(sheet.get(), c.field);
        // A field that is itself a QLineEdit is used as it is; otherwise the test reads the line
        // edit inside the field, whose tooltip carries the refusal.
        QLineEdit* text = qobject_cast<QLineEdit*>(field) ? qobject_cast<QLineEdit*>(field)
                                                          : field->findChild<QLineEdit*>();
        field->setFocus(Qt::TabFocusReason);
        // Ctrl+A selects the shown value, so the typed text replaces it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        const auto end = [&] {
            if (c.ending == Ending::pressingReturn)
                QTest::keyClick(field, Qt::Key_Return);
            else
                click(sheet.get(), "Save");
        };
        end();
        // A refused text keeps the sheet open. Return puts the refusal only in the tooltip and
        // leaves the validation text empty, while Save also shows it at the sheet, prefixed with
        // the field name. The second end then saves what the field kept.
        if (c.kept) {
            EXPECT_TRUE(sheet->isVisible()) << label;
            EXPECT_EQ(text->toolTip(), QString::fromUtf8(c.kept)) << label;
            EXPECT_EQ(validationText(sheet.get()), c.ending == Ending::clickingSave
                                                       ? c.field + QStringLiteral(": ") + text->toolTip()
                                                       : QString())
                << label;
            end();
        }
        EXPECT_FALSE(sheet->isVisible()) << label;
        // "1/2/2027" is read month first, giving Jan 2, 2027. Each refused case keeps Mar 1, 2026
        // and a zero discount, and only the accepted Discount case stores 3.
        const bool takenDate = !c.kept && QByteArray(c.field) == "Due date";
        EXPECT_EQ(order->dueDate.toLocalTime().date(), takenDate ? QDate(2027, 1, 2) : QDate(2026, 3, 1))
            << label;
        EXPECT_EQ(order->discount, !c.kept && !takenDate ? Decimal(3) : Decimal(0)) << label;
    }
}

// Text typed into the due date key by key, as a keyboard types it (the Shift key going down on its own
// before each capital), however the owner reached the field, is refused whole, as typed: Return says so at
// the field, and Save, which the owner leaves the field for, says so at the sheet. The order keeps its date.
TEST_F(OrderEditorViewTest, ARefusedDueDateQuotesTheTextTyped) {
    enum class Reaching { byTabbing, byClickingTheMonth, byClickingTheDay, byClickingTheYear };
    const struct {
        Reaching reaching;
        int index; // where the click falls in "Mar 1, 2026"
    } reachings[] = {
        {Reaching::byTabbing, 0},
        {Reaching::byClickingTheMonth, 1},
        {Reaching::byClickingTheDay, 4},
        {Reaching::byClickingTheYear, 9},
    };
    enum class Ending { pressingReturn, clickingSave };
    const QString kept = QStringLiteral("“%1” is not a date, so the field keeps Mar 1, 2026.");
    for (const auto& r : reachings) {
        // int(r.reaching) numbers these orders ABC-0 to ABC-3, one for each way of reaching the
        // field.
        CustomerOrder* order = addOrder(context, QStringLiteral("ABC-%1").arg(int(r.reaching)), ann,
                                        utc("2026-03-01T12:00:00.000Z"), OrderStatus::newOrder, "5",
                                        {addLine(context, QStringLiteral("Mug"), 1, "5")});
        open(order, {ann, bob}, {mug, sign});
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        QWidget* dueDate = formField(sheet.get(), QStringLiteral("Due date"));
        QLineEdit* text = dueDate->findChild<QLineEdit*>();
        // Every text is tried with both endings on the same open sheet, and each attempt must be
        // refused while the sheet stays open.
        for (const char* typed : {"next Tuesday", "TBD", "End of May"}) {
            for (const Ending ending : {Ending::pressingReturn, Ending::clickingSave}) {
                const std::string label = std::to_string(int(r.reaching)) + " " + typed +
                                          (ending == Ending::pressingReturn ? " Return" : " Save");
                if (r.reaching == Reaching::byTabbing) {
                    dueDate->setFocus(Qt::TabFocusReason);
                } else {
                    // The cursor is moved to the target character only to learn where that
                    // character is drawn. The click lands 2 pixels right of the cursor rectangle's
                    // centre, and the cursor is first reset to 0 so the click itself has to move
                    // it.
                    text->setCursorPosition(r.index);
                    const QPoint at =
                        text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(2, 0);
                    text->setCursorPosition(0);
                    QTest::mouseClick(text, Qt::LeftButton, {}, at);
                }
                testing::typeAsAKeyboardDoes(dueDate, QString::fromUtf8(typed));
                if (ending == Ending::pressingReturn) {
                    QTest::keyClick(dueDate, Qt::Key_Return);
                    // The tooltip quotes the full text as it was typed.
                    EXPECT_EQ(text->toolTip(), kept.arg(QString::fromUtf8(typed))) << label;
                } else {
                    click(sheet.get(), "Save");
                    EXPECT_EQ(validationText(sheet.get()),
                              QStringLiteral("Due date: ") + kept.arg(QString::fromUtf8(typed)))
                        << label;
                }
                EXPECT_TRUE(sheet->isVisible()) << label;
            }
        }
        // After the six refused attempts (3 texts × 2 endings), a plain Save closes the sheet. The
        // order still has Mar 1, 2026, because the field kept that date each time.
        click(sheet.get(), "Save");
        EXPECT_FALSE(sheet->isVisible()) << int(r.reaching);
        EXPECT_EQ(order->dueDate.toLocalTime().date(), QDate(2026, 3, 1)) << int(r.reaching);
    }
}

} // namespace
} // namespace tallowmere
