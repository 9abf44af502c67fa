/*
 * Tests CustomersView as a user would, through its real widgets: typing in the search field,
 * choosing a sort, clicking rows, buttons and the history's Duplicate area, and pressing keys. The
 * CustomersScreen fixture owns a temporary store, a fake desktop whose save dialog answers are
 * scripted, and the screen environment. The view is built on first use, so a test inserts its
 * records first and the view starts from them. Results are read back from the list models, the
 * detail pane's visible labels and the store.
 */
#include "views/customers/CustomersView.h"

#include "platform/FakeDesktop.h"
#include "views/CustomersTestSupport.h"
#include "views/ModalDialogs.h"
#include "views/Reachable.h"
#include "views/ScreenEnvironment.h"
#include "views/customers/CustomerDetailView.h"
#include "views/customers/CustomerEditorView.h"
#include "views/customers/OrderHistoryListModel.h"
#include "views/shared/Labels.h"
#include "views/shared/Typography.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace tallowmere;
using namespace tallowmere::customers_testing;

namespace {

// Returns the first child of type W whose text matches and that would be visible when its window
// shows, so hidden widgets with the same text are skipped. Returns null when none matches.
template <class W> W* findByText(QWidget* parent, const QString& text) {
    for (W* widget : parent->findChildren<W*>()) {
        if (widget->text() == text && widget->isVisibleTo(parent->window())) {
            return widget;
        }
    }
    return nullptr;
}

struct CustomersScreen : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    FakeDesktop desktop;
    ScreenNavigation navigation;
    ScreenEnvironment environment{context, desktop.desktop, navigation, systemClock()};
    std::unique_ptr<CustomersView> view;

    // Creating the view on first call lets each test fill the store before the view reads it. The
    // 1100 by 700 size is the default that every layout-dependent test starts from.
    CustomersView& screen() {
        if (!view) {
            view = std::make_unique<CustomersView>(environment);
            view->resize(1100, 700);
            view->show();
        }
        return *view;
    }
    // The customer list (the detail pane's order history is a list too).
    QListView* list() {
        // Returns the first list not inside the detail pane, or null if there is none.
        for (QListView* view : screen().findChildren<QListView*>()) {
            if (!detail()->isAncestorOf(view)) {
                return view;
            }
        }
        return nullptr;
    }
    QStringList listedNames() {
        QStringList names;
        // Reads display texts from the model rather than the screen, so rows scrolled out of view
        // still count.
        for (int row = 0; row < list()->model()->rowCount(); ++row) {
            names.append(list()->model()->index(row, 0).data().toString());
        }
        return names;
    }
    void search(const QString& text) {
        // Clearing first makes each search replace the last one, and typing key by key lets the
        // view filter as it would while the user types.
        QLineEdit* field = screen().findChild<QLineEdit*>();
        field->clear();
        QTest::keyClicks(field, text);
    }
    void sortBy(const QString& option) {
        auto* picker = screen().findChild<QComboBox*>();
        // Chooses by the option's visible text. An unknown text gives index -1, which leaves no
        // current item.
        picker->setCurrentIndex(picker->findText(option));
    }
    void clickRow(int row) {
        // Clicks the centre of the row's rectangle in viewport coordinates, which selects the row
        // as a user would.
        const QRect rect = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void click(const QString& buttonText) {
        QPushButton* button = findByText<QPushButton>(&screen(), buttonText);
        // A missing button ends this helper, not the whole test, and the streamed text names the
        // button in the failure.
        ASSERT_NE(button, nullptr) << buttonText.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    CustomerDetailView* detail() { return screen().findChild<CustomerDetailView*>(); }
    // The texts the detail pane shows above its order history.
    QStringList detailTexts() {
        QStringList texts;
        for (QWidget* widget : detail()->findChildren<QWidget*>()) {
            // Widgets hidden in the pane belong to parts the current customer lacks, so their
            // texts are left out.
            if (!widget->isVisibleTo(detail())) {
                continue;
            }
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                texts.append(label->text());
            } else if (auto* elided = qobject_cast<ElidedLabel*>(widget)) {
                texts.append(elided->text());
            }
        }
        return texts;
    }
    QListView* history() { return detail()->findChild<QListView*>(); }
    // The order numbers the history lists, top to bottom.
    QStringList historyNumbers() {
        QStringList numbers;
        // Returns an empty list while the history is hidden, as for a customer with no orders.
        if (history()->isVisibleTo(detail())) {
            for (int row = 0; row < history()->model()->rowCount(); ++row) {
                numbers.append(history()->model()->index(row, 0).data().toString());
            }
        }
        return numbers;
    }
    void clickDuplicate(int row) {
        // Processing events first lets the history lay out its rows, so visualRect and the
        // delegate's button rectangle are current before the click.
        QCoreApplication::processEvents();
        const auto* delegate = qobject_cast<OrderHistoryRowDelegate*>(history()->itemDelegate());
        const QRect rect = history()->visualRect(history()->model()->index(row, 0));
        QTest::mouseClick(history()->viewport(), Qt::LeftButton, {},
                          delegate->duplicateButtonRect(rect).center());
    }
    // Takes the first visible detail text that equals a stored customer's name, which identifies
    // the customer the pane shows. Returns an empty string when the pane shows none.
    QString detailName() {
        for (const QString& text : detailTexts()) {
            for (Customer* customer : context.fetch<Customer>()) {
                if (customer->name == text) {
                    return text;
                }
            }
        }
        return {};
    }
    // True only while a customer row is selected; this is separate from which customer the detail
    // pane shows.
    bool rowHighlighted() { return list()->selectionModel()->hasSelection(); }
};

TEST_F(CustomersScreen, SearchesNameBusinessEmailPhoneAndTypeAsTyped) {
    Customer* alice = context.insert(Customer(QUuid::createUuid(), QStringLiteral("alice Smith"),
                                              QStringLiteral("Acme Works"), QStringLiteral("al@example.com"),
                                              QStringLiteral("555-0100"), QStringLiteral("Oak Street"), {},
                                              PreferredContactMethod::email, CustomerType::individual,
                                              QStringLiteral("vip"), utc("2025-01-01T00:00:00.000Z")));
    addCustomer(context, QStringLiteral("Bob"), CustomerType::realtor);
    Customer* carl = addCustomer(context, QStringLiteral("Carl"));
    // Teacher is an unknown raw type, which the search is expected to match by the name Other.
    context.modify(carl, [](Customer& c) { c.customerTypeRawValue = QStringLiteral("Teacher"); });
    addCustomer(context, QStringLiteral("Dana Lee"), CustomerType::dealership);
    Q_UNUSED(alice);

    const struct {
        QString search;
        QStringList expected;
    } cases[] = {
        {"", {"alice Smith", "Bob", "Carl", "Dana Lee"}},
        {"ALICE", {"alice Smith"}},
        {"acme", {"alice Smith"}},
        {"@EXAMPLE", {"alice Smith"}},
        {"555-01", {"alice Smith"}},
        {"realtor", {"Bob"}},
        {"other", {"Carl"}},
        {" ", {"alice Smith", "Dana Lee"}},
        {"vip", {}},
        {"Oak", {}},
        {"Email", {}},
    };
    // Matching ignores case. A space matches only names that contain one, and the type matches by
    // its shown name. Notes, address and preferred contact method are not searched.
    for (const auto& c : cases) {
        search(c.search);
        EXPECT_EQ(listedNames(), c.expected) << '"' << c.search.toStdString() << '"';
    }
}

TEST_F(CustomersScreen, SortsStablyOnTopOfTheNameOrder) {
    Customer* banana =
        addCustomer(context, "Banana", CustomerType::individual, utc("2025-02-01T00:00:00.000Z"));
    Customer* apple =
        addCustomer(context, "apple", CustomerType::individual, utc("2025-03-01T00:00:00.000Z"));
    Customer* upperZed =
        addCustomer(context, "Zed", CustomerType::individual, utc("2025-03-01T00:00:00.000Z"));
    Customer* lowerZed =
        addCustomer(context, "zed", CustomerType::individual, utc("2025-01-01T00:00:00.000Z"));
    // Banana and apple both total 40, written as 40 and 40.00, so they tie on lifetime sales.
    // Lower-case zed's only order is on hold.
    addOrder(context, banana, "O-1", utc("2025-05-01T00:00:00.000Z"), OrderStatus::completed, money("40"));
    addOrder(context, lowerZed, "O-2", utc("2025-06-01T00:00:00.000Z"), OrderStatus::onHold, money("90"));
    addOrder(context, apple, "O-3", utc("2025-04-01T00:00:00.000Z"), OrderStatus::completed, money("40.00"));
    Q_UNUSED(upperZed);

    const struct {
        QString option;
        QStringList expected;
    } cases[] = {
        {"Name", {"apple", "Banana", "Zed", "zed"}},
        {"Newest", {"Zed", "apple", "Banana", "zed"}},
        {"Lifetime Sales", {"Banana", "apple", "Zed", "zed"}},
        {"Recent Order", {"zed", "Banana", "apple", "Zed"}},
    };
    // Newest puts zed, created in January, last. Lifetime Sales puts the two 40 totals first and
    // zed, whose only order is on hold, among those with no sales. Recent Order ranks by latest
    // order date, with Zed, which has no orders, last.
    for (const auto& c : cases) {
        sortBy(c.option);
        EXPECT_EQ(listedNames(), c.expected) << c.option.toStdString();
    }
}

TEST_F(CustomersScreen, ShowsTheSelectedCustomerEvenWhenTheSearchHidesIt) {
    addCustomer(context, "Ann");
    addCustomer(context, "Bea");
    addCustomer(context, "Cy");

    // Before any click, the detail shows the first listed customer while no row is selected.
    EXPECT_EQ(detailName(), "Ann");
    EXPECT_FALSE(rowHighlighted());

    clickRow(1);
    EXPECT_EQ(detailName(), "Bea");
    EXPECT_TRUE(rowHighlighted());

    // Searching away the selected row keeps its customer in the detail but clears the highlight.
    search("Cy");
    EXPECT_EQ(listedNames(), QStringList{"Cy"});
    EXPECT_EQ(detailName(), "Bea");
    EXPECT_FALSE(rowHighlighted());

    search("nobody");
    EXPECT_TRUE(findByText<QLabel>(&screen(), "No matching customers"));
    EXPECT_EQ(detailName(), "Bea");
    // Export CSV is disabled while no row is listed.
    EXPECT_FALSE(findByText<QPushButton>(&screen(), "Export CSV")->isEnabled());
}

TEST_F(CustomersScreen, DeselectingTheRowShowsTheFirstListedAgain) {
    addCustomer(context, "Ann");
    addCustomer(context, "Bea");
    clickRow(1);
    const QRect bea = list()->visualRect(list()->model()->index(1, 0));
    // Ctrl-click on the selected row clears the selection without choosing another row.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier, bea.center());
    EXPECT_FALSE(rowHighlighted());
    EXPECT_EQ(detailName(), "Ann");

    clickRow(1);
    EXPECT_TRUE(rowHighlighted());
    EXPECT_EQ(detailName(), "Bea");
}

// A list long enough to scroll still shows each row's amount inside the list.
TEST_F(CustomersScreen, RowsFitTheListWidth) {
    // Forty rows at the default height of 700 are enough to make the list scroll vertically.
    for (int i = 0; i < 40; ++i) {
        addCustomer(context, QStringLiteral("Customer %1").arg(i));
    }
    screen();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list()->horizontalScrollBar()->isVisible());
    // The row's right edge must lie within the viewport width once the vertical scroll bar takes
    // its room.
    EXPECT_LE(list()->visualRect(list()->model()->index(0, 0)).right(), list()->viewport()->width());
}

TEST_F(CustomersScreen, ShowsSelectACustomerWhenNothingIsListedOrSelected) {
    addCustomer(context, "Ann");
    // Ann exists but the search hides her, so no customer is either listed or selected.
    search("nobody");
    EXPECT_TRUE(detailTexts().contains("Select a customer"));
}

TEST_F(CustomersScreen, EmptyStoreShowsNoCustomersYet) {
    EXPECT_TRUE(findByText<QLabel>(&screen(), "No customers yet"));
    EXPECT_FALSE(findByText<QPushButton>(&screen(), "Export CSV")->isEnabled());
    EXPECT_TRUE(findByText<QPushButton>(&screen(), "Add Customer")->isEnabled());
}

TEST_F(CustomersScreen, DeletingTheSelectedCustomerKeepsItsOrdersAndFallsBack) {
    addCustomer(context, "Ann");
    Customer* bea = addCustomer(context, "Bea");
    CustomerOrder* order = addOrder(context, bea, "FHW-20250101-001", utc("2025-01-01T00:00:00.000Z"));
    clickRow(1);

    // Deletes Bea, the selected row.
    click("Delete");
    auto* confirmation = screen().findChild<QMessageBox*>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->text(), "Delete this customer?");
    EXPECT_EQ(confirmation->informativeText(),
              "Orders will keep their order numbers, but this customer record will be removed.");
    // Cancel as the default button means Return dismisses the dialog without deleting.
    EXPECT_EQ(confirmation->defaultButton(), confirmation->button(QMessageBox::Cancel))
        << "Return never deletes";
    QTest::mouseClick(findByText<QPushButton>(confirmation, "Delete Customer"), Qt::LeftButton);

    EXPECT_EQ(listedNames(), QStringList{"Ann"});
    EXPECT_EQ(detailName(), "Ann");
    EXPECT_FALSE(rowHighlighted());
    // The order stays in the store with its customer link cleared and its number unchanged.
    EXPECT_EQ(context.fetch<CustomerOrder>(), std::vector<CustomerOrder*>{order});
    EXPECT_EQ(order->customer, nullptr);
    EXPECT_EQ(order->orderNumber, "FHW-20250101-001");
}

// In a 1024 x 700 window, and at 150 %, the header's controls stay in view and the panes scroll
// sideways rather than cutting off the detail's actions.
TEST_F(CustomersScreen, EveryActionCanBeReachedInASmallWindowAndAt150Percent) {
    // A 300-letter name checks that long row and detail texts do not push controls out of reach.
    addCustomer(context, QStringLiteral("Ann ") + QString(300, u'A'));
    for (bool largerFont : {false, true}) {
        SCOPED_TRACE(largerFont ? "at 150 %" : "in a 1024 x 700 window");
        // The optional is filled only on the 150 % pass and is destroyed at the end of each pass.
        std::optional<tallowmere::testing::LargerFont> font;
        if (largerFont) {
            font.emplace();
        }
        auto* squeezed = new CustomersView(environment);
        const auto window =
            tallowmere::testing::squeezedInto(squeezed, largerFont ? QSize(1040, 650) : QSize(790, 640));
        QCoreApplication::processEvents();
        // The header's buttons, search field and sort picker must be wholly in view. The detail's
        // Edit and Delete only need to be reachable from the squeezed view.
        for (const char* button : {"Export CSV", "Add Customer"}) {
            EXPECT_TRUE(tallowmere::testing::wholeInView(findByText<QPushButton>(squeezed, button)))
                << button;
        }
        EXPECT_TRUE(tallowmere::testing::wholeInView(squeezed->findChild<QLineEdit*>()));
        EXPECT_TRUE(tallowmere::testing::wholeInView(squeezed->findChild<QComboBox*>()));
        auto* detail = squeezed->findChild<CustomerDetailView*>();
        for (const char* button : {"Edit", "Delete"}) {
            EXPECT_TRUE(tallowmere::testing::reachable(findByText<QPushButton>(detail, button), squeezed))
                << button;
        }
    }
}

// A long business name, e-mail or note must not push the detail pane's actions out of view.
TEST_F(CustomersScreen, LongTextsKeepTheDetailActionsInView) {
    const QString longWord = QString(QStringLiteral("x")).repeated(300);
    context.insert(Customer(QUuid::createUuid(), QStringLiteral("Ann ") + longWord,
                            QStringLiteral("The Very Long Business Name ") + longWord,
                            longWord + QStringLiteral("@example.com"), {}, longWord, {},
                            PreferredContactMethod::email, CustomerType::individual, longWord,
                            utc("2025-01-01T00:00:00.000Z")));
    screen();
    QCoreApplication::processEvents();
    auto* detail = screen().findChild<CustomerDetailView*>();
    ASSERT_NE(detail, nullptr);
    // No horizontal scroll bar means the long texts do not make the pane's content wider than its
    // viewport.
    EXPECT_FALSE(detail->horizontalScrollBar()->isVisible());
    for (const char* action : {"Edit", "Delete"}) {
        QPushButton* button = findByText<QPushButton>(detail, action);
        ASSERT_NE(button, nullptr) << action;
        // The button's rectangle, mapped into viewport coordinates, must lie wholly inside the
        // viewport.
        const QRect shown(button->mapTo(detail->viewport(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(detail->viewport()->rect().contains(shown)) << action;
    }
}

TEST_F(CustomersScreen, CancellingTheConfirmationDeletesNothing) {
    addCustomer(context, "Ann");
    click("Delete");
    auto* confirmation = screen().findChild<QMessageBox*>();
    ASSERT_NE(confirmation, nullptr);
    // Cancel is found by its role rather than its text.
    QTest::mouseClick(confirmation->button(QMessageBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(listedNames(), QStringList{"Ann"});
}

TEST_F(CustomersScreen, ExportsTheVisibleRowsInTheirOrder) {
    Customer* ann = addCustomer(context, "Ann");
    Customer* bob = addCustomer(context, "Bob");
    Customer* abe = addCustomer(context, "Abe");
    addOrder(context, ann, "O-1", utc("2025-01-01T00:00:00.000Z"), OrderStatus::completed, money("10"));
    addOrder(context, abe, "O-2", utc("2025-01-01T00:00:00.000Z"), OrderStatus::completed, money("20"));
    addOrder(context, bob, "O-3", utc("2025-01-01T00:00:00.000Z"), OrderStatus::completed, money("30"));
    QTemporaryDir folder;
    desktop.saveDialog.answer = folder.filePath("list.csv");

    // The search b keeps Bob and Abe, since Ann has no b. Lifetime Sales then puts Bob at 30
    // before Abe at 20, and the export must keep that order.
    search("b");
    sortBy("Lifetime Sales");
    click("Export CSV");

    ASSERT_EQ(desktop.saveDialog.requests.size(), 1);
    EXPECT_EQ(desktop.saveDialog.requests[0].suggestedFileName, "customers.csv");
    QFile file(folder.filePath("list.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Three parts after splitting on newlines mean a header line and two rows, with no newline
    // after the last row.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("Bob,"));
    EXPECT_TRUE(lines[2].startsWith("Abe,"));
}

TEST_F(CustomersScreen, CancelledExportStaysSilent) {
    addCustomer(context, "Ann");
    // A null answer makes the fake save dialog act as if the user cancelled.
    desktop.saveDialog.answer = std::nullopt;
    bool messageShown = false;
    QTimer closeAnyMessage;
    closeAnyMessage.setSingleShot(true);
    // A single-shot timer with a zero interval fires inside whatever modal loop the export opens.
    // Any message box shown there is recorded and rejected instead of blocking the test.
    QObject::connect(&closeAnyMessage, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messageShown = true;
            box->reject();
        }
    });
    closeAnyMessage.start(0);
    click("Export CSV");
    // Stopping the timer keeps it from firing after the export has returned.
    closeAnyMessage.stop();
    EXPECT_EQ(desktop.saveDialog.requests.size(), 1);
    EXPECT_FALSE(messageShown);
}

TEST_F(CustomersScreen, FailedExportTellsThePathAndTheReason) {
    addCustomer(context, "Ann");
    QTemporaryDir folder;
    // The folder missing does not exist, so writing fails and the message must name this path.
    const QString unwritable = folder.filePath("missing/customers.csv");
    desktop.saveDialog.answer = unwritable;
    NextMessageBox message;
    click("Export CSV");
    EXPECT_TRUE(message.shown());
    EXPECT_TRUE(message.text().contains(unwritable));
}

CustomerEditorView* openEditor(CustomersView& screen) {
    // Returns the editor that is showing, skipping closed ones, or null when none is open.
    for (auto* editor : screen.findChildren<CustomerEditorView*>()) {
        if (editor->isVisible()) {
            return editor;
        }
    }
    return nullptr;
}

// In the main window the sidebar keeps the focus after the owner chose the section.
TEST_F(CustomersScreen, CtrlNOpensTheEditorWhileTheFocusIsBesideTheScreen) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* sidebar = new QLineEdit;
    auto* customers = new CustomersView(environment);
    layout->addWidget(sidebar);
    layout->addWidget(customers);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus stays in the sidebar, outside the customers view, so Ctrl+N must still reach the view.
    sidebar->setFocus();
    QTest::keyClick(sidebar, Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(openEditor(*customers), nullptr);
}

TEST_F(CustomersScreen, AddsACustomerWithATrimmedNameWithoutSelectingIt) {
    addCustomer(context, "Zoe");
    screen().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen()));
    QTest::keyClick(list(), Qt::Key_N, Qt::ControlModifier);
    CustomerEditorView* editor = openEditor(screen());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Add Customer");

    // With a name of only a tab and spaces, Save must refuse and show the name error.
    QTest::keyClicks(editor->findChild<QLineEdit*>(), " \t ");
    QTest::mouseClick(findByText<QPushButton>(editor, "Save"), Qt::LeftButton);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(findByText<QLabel>(editor, "Enter a customer name before saving."));
    QTest::keyClicks(editor->findChild<QLineEdit*>(), "  Eve  ");
    // The error is still shown after typing; the test expects it to stay until the next save.
    EXPECT_TRUE(findByText<QLabel>(editor, "Enter a customer name before saving."));
    auto fields = editor->findChildren<QLineEdit*>();
    // fields[1] is the editor's second line edit, whose text the test expects back untrimmed as
    // the business name.
    QTest::keyClicks(fields[1], " Eve Co ");
    QTest::mouseClick(findByText<QPushButton>(editor, "Save"), Qt::LeftButton);

    EXPECT_FALSE(editor->isVisible());
    // Eve listed before Zoe shows that the name was stored trimmed.
    EXPECT_EQ(listedNames(), (QStringList{"Eve", "Zoe"}));
    const Customer* eve = context.fetch<Customer>().back();
    // Only the name is trimmed; the business name keeps its spaces.
    EXPECT_EQ(eve->businessName, " Eve Co ");
    EXPECT_EQ(eve->preferredContactMethodRawValue, "No Preference");
    EXPECT_EQ(eve->customerTypeRawValue, "Individual");
    // A newly added customer is not selected.
    EXPECT_FALSE(rowHighlighted());
}

// Keyboard focus passing over Cancel must not make Cancel the button that Return presses.
TEST_F(CustomersScreen, ReturnSavesTheEditorAfterFocusPassedCancel) {
    click("Add Customer");
    CustomerEditorView* editor = openEditor(screen());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    QLineEdit* name = editor->findChild<QLineEdit*>();
    name->setFocus(Qt::MouseFocusReason);

    // Return with an empty name shows the error and leaves the editor open.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(findByText<QLabel>(editor, "Enter a customer name before saving."));

    QTest::keyClicks(name, "Eve");
    // Gives Cancel the focus as Tab would, then returns the focus to the name field before Return
    // is pressed.
    findByText<QPushButton>(editor, "Cancel")->setFocus(Qt::TabFocusReason);
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(listedNames(), QStringList{"Eve"});
}

TEST_F(CustomersScreen, AddressFieldsShowTwoToFourLinesAsWrapped) {
    click("Add Customer");
    CustomerEditorView* editor = openEditor(screen());
    ASSERT_NE(editor, nullptr);
    auto* billing = editor->findChild<QPlainTextEdit*>();
    // The empty field's height is the two-line baseline, and each further line should add one line
    // spacing, up to four lines.
    const int twoLines = billing->height();
    const int lineSpacing = billing->fontMetrics().lineSpacing();
    const struct {
        QString text;
        int lines;
    } cases[] = {
        {"", 2},
        {"1 Main St\nSpringfield\nIL 62701", 3},
        {"1\n2\n3\n4\n5\n6", 4},
        {QString("Unit 4, The Old Mill, ").repeated(12), 4},
    };
    // Six lines cap at four. A single long line counts the lines it wraps into, also capped at
    // four.
    for (const auto& c : cases) {
        billing->setPlainText(c.text);
        QCoreApplication::processEvents();
        EXPECT_EQ(billing->height(), twoLines + (c.lines - 2) * lineSpacing) << c.text.toStdString();
    }
}

TEST_F(CustomersScreen, EditsInPlaceAndWritesBackUnknownTypesAsTheirFallbacks) {
    Customer* ann = addCustomer(context, "Ann");
    // Neither the type Teacher nor an empty contact method is a known value, so the editor must
    // fall back on both.
    context.modify(ann, [](Customer& c) {
        c.customerTypeRawValue = QStringLiteral("Teacher");
        c.preferredContactMethodRawValue = QString();
    });
    const QUuid id = ann->id;
    const QDateTime created = ann->dateCreated;

    click("Edit");
    CustomerEditorView* editor = openEditor(screen());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Edit Customer");
    QTest::keyClicks(editor->findChild<QLineEdit*>(), "e");
    // Cancel must throw away the typed e.
    QTest::mouseClick(findByText<QPushButton>(editor, "Cancel"), Qt::LeftButton);
    EXPECT_EQ(ann->name, "Ann");

    click("Edit");
    editor = openEditor(screen());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->findChild<QLineEdit*>(), "e");
    QTest::mouseClick(findByText<QPushButton>(editor, "Save"), Qt::LeftButton);
    // Saving edits the same record: there is still one customer, its id and creation date are
    // kept, and the fallbacks Other and No Preference are written back.
    EXPECT_EQ(context.fetch<Customer>(), std::vector<Customer*>{ann});
    EXPECT_EQ(ann->name, "Anne");
    EXPECT_EQ(ann->id, id);
    EXPECT_EQ(ann->dateCreated, created);
    EXPECT_EQ(ann->customerTypeRawValue, "Other");
    EXPECT_EQ(ann->preferredContactMethodRawValue, "No Preference");
    EXPECT_TRUE(detailTexts().contains("Anne"));
}

TEST_F(CustomersScreen, EditorClosesWhenItsCustomerIsDeletedElsewhere) {
    Customer* ann = addCustomer(context, "Ann");
    click("Edit");
    CustomerEditorView* editor = openEditor(screen());
    ASSERT_NE(editor, nullptr);
    // Removing the customer through the store, not through the view, must close the open editor.
    context.remove(ann);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(findByText<QLabel>(&screen(), "No customers yet"));
}

TEST_F(CustomersScreen, DuplicateRepeatsAnOrderAtTheTopOfTheHistory) {
    Customer* ann = addCustomer(context, "Ann");
    addOrder(context, ann, "FHW-20250101-001", utc("2025-01-01T00:00:00.000Z"));
    // Duplicates are numbered with today's local date and a counter, 001 for the first and 002 for
    // the second.
    const QString today = QDate::currentDate().toString("yyyyMMdd");

    // Each click duplicates the top row, and after the first click the top row is the new copy.
    clickDuplicate(0);
    clickDuplicate(0);

    const std::vector<CustomerOrder*> orders = context.fetch<CustomerOrder>();
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[1]->orderNumber, "FHW-" + today + "-001");
    EXPECT_EQ(orders[2]->orderNumber, "FHW-" + today + "-002");
    // The history lists the newest order first.
    EXPECT_EQ(historyNumbers(),
              (QStringList{orders[2]->orderNumber, orders[1]->orderNumber, "FHW-20250101-001"}));
    EXPECT_EQ(detailName(), "Ann");
}

// However narrow the window makes the detail pane, an order of the history shows its number whole and
// its Duplicate button within the row, its longest status and a four-figure total beside them.
TEST_F(CustomersScreen, TheHistoryShowsTheOrderNumberWholeAtEveryWidth) {
    Customer* ann = addCustomer(context, "Ann");
    addOrder(context, ann, "FHW-20250101-001", utc("2025-01-01T00:00:00.000Z"),
             OrderStatus::awaitingCustomerApproval, Decimal(1234));
    // The width the order number needs in the headline font, which the delegate's number rectangle
    // must reach at every window width.
    const QFontMetrics numberFont(textStyleFont(TextStyle::headline));
    // Widths run from narrower than the default of 1100 to wider.
    for (const int width : {640, 760, 900, 1100, 1400}) {
        SCOPED_TRACE(width);
        screen().resize(width, 700);
        QCoreApplication::processEvents();
        const auto* rows = qobject_cast<OrderHistoryRowDelegate*>(history()->itemDelegate());
        const QModelIndex order = history()->model()->index(0, 0);
        const QRect row = history()->visualRect(order);
        EXPECT_GE(rows->orderNumberRect(row, order).width(),
                  numberFont.horizontalAdvance("FHW-20250101-001"));
        // The Duplicate button must stay inside its row, and the row inside the viewport.
        EXPECT_TRUE(row.contains(rows->duplicateButtonRect(row)));
        EXPECT_TRUE(history()->viewport()->rect().contains(row));
    }
}

// Tab into the history, move down a row, and Space duplicates that row's order.
TEST_F(CustomersScreen, SpaceDuplicatesTheCurrentOrderOfTheHistory) {
    Customer* ann = addCustomer(context, "Ann");
    addOrder(context, ann, "O-OLD", utc("2025-01-01T00:00:00.000Z"), OrderStatus::completed, money("10"));
    addOrder(context, ann, "O-NEW", utc("2025-02-01T00:00:00.000Z"), OrderStatus::completed, money("20"));
    screen().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen()));
    history()->setFocus(Qt::TabFocusReason);
    // The history lists O-NEW first, so Down moves to O-OLD and Space duplicates that order, whose
    // total is 10.
    QTest::keyClick(history(), Qt::Key_Down);
    QTest::keyClick(history(), Qt::Key_Space);

    const std::vector<CustomerOrder*> orders = context.fetch<CustomerOrder>();
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[2]->totalSale, money("10"));
    // The copy goes to the top of the history.
    EXPECT_EQ(historyNumbers().at(0), orders[2]->orderNumber);
}

// The pane is reused from customer to customer: a part the previous customer had must not stay.
TEST_F(CustomersScreen, DetailShowsOnlyTheClickedCustomersDetails) {
    Customer* ann = context.insert(Customer(
        QUuid::createUuid(), QStringLiteral("Ann"), QStringLiteral("Ann Co"),
        QStringLiteral("ann@example.com"), {}, QStringLiteral("1 Oak St"), {}, PreferredContactMethod::email,
        CustomerType::realtor, QStringLiteral("Call first"), utc("2025-01-01T00:00:00.000Z")));
    addCustomer(context, "Bea");
    addOrder(context, ann, "O-1", utc("2025-01-01T00:00:00.000Z"), OrderStatus::completed, money("40"));

    const struct {
        int row;
        QStringList shown;
        QStringList hidden;
        QStringList orders;
    } cases[] = {
        {1,
         {"Bea", "-", "Individual", "$0.00", "No orders for this customer yet."},
         {"Ann Co", "ann@example.com", "Billing Address", "1 Oak St", "Notes", "Call first", "Realtor"},
         {}},
        {0,
         {"Ann", "Ann Co", "ann@example.com", "Realtor", "$40.00", "Billing Address", "1 Oak St",
          "Shipping Address", "-", "Notes", "Call first"},
         {"Bea", "No orders for this customer yet."},
         {"O-1"}},
        {1, {"Bea"}, {"Ann Co", "1 Oak St", "Call first"}, {}},
    };
    // Clicking Bea, then Ann, then Bea again checks that Ann's business, address, notes and type
    // vanish when the pane is reused. The dash stands for an empty field, and $0.00 is shown for a
    // customer with no orders.
    for (const auto& c : cases) {
        clickRow(c.row);
        const QStringList texts = detailTexts();
        for (const QString& text : c.shown) {
            EXPECT_TRUE(texts.contains(text)) << c.row << ": " << text.toStdString();
        }
        for (const QString& text : c.hidden) {
            EXPECT_FALSE(texts.contains(text)) << c.row << ": " << text.toStdString();
        }
        EXPECT_EQ(historyNumbers(), c.orders) << c.row;
    }
}

} // namespace
