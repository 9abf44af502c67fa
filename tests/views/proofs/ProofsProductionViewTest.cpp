/*
 * Tests the proofs and production screen by filling a test store with orders, customers, order
 * lines and proofs, opening the screen, and driving it as a user would: clicking queue rows,
 * typing into the search and the proof editors, and pressing buttons found by their text. The
 * fixture finds widgets by object name or type and reads back what the screen shows. It reads the
 * queued order numbers from the queue's model, visible labels, visible info rows and the rows of
 * the panel lists. Most tests fill the store before opening, so the first display already holds
 * the data; others change the store or a second screen afterwards to check that the shown screen
 * follows. Exports go through the environment's fake save dialog, whose answer sets the path or,
 * when reset, stands for a cancel.
 */
#include "views/proofs/ProofsProductionView.h"

#include "services/ProofsTestSupport.h"
#include "views/BadgeDelegate.h"
#include "views/LongLineEditing.h"
#include "views/ModalDialogs.h"
#include "views/ProductsAndInventoryTestSupport.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/TypingPause.h"
#include "views/proofs/OrderQueueListModel.h"
#include "views/proofs/OrderQueueRowDelegate.h"
#include "views/proofs/ProofHistoryListModel.h"
#include "views/proofs/ProofsPanelPieces.h"
#include "views/proofs/QualityChecklistListModel.h"
#include "views/proofs/ReservedMaterialListModel.h"
#include "views/shared/Labels.h"
#include "views/shared/Typography.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <optional>

namespace tallowmere {
namespace {

using namespace orders_testing;
using namespace proofs_testing;
using testing::buttonNamed;
using testing::click;
using testing::shownPlaceholders;

// Shared fixture: the view stays null until open() or a test builds it, and each test adds its
// data to context first.
struct ProofsProductionViewTest : ::testing::Test {
    TestScreenEnvironment env;
    // env must stay declared before this reference, whose initializer calls env.context(); members
    // are built in declaration order.
    ModelContext& context = env.context();
    std::unique_ptr<ProofsProductionView> view;

    void open() {
        // The new screen is built before the assignment destroys any earlier one, so a second
        // open() swaps screens on the same store.
        view = std::make_unique<ProofsProductionView>(env.environment());
        view->resize(1400, 1000);
        view->show();
    }
    // Looked up on every call rather than cached, so the helpers keep working after the view is
    // rebuilt.
    QListView* queue() const { return view->findChild<QListView*>(QStringLiteral("orderQueue")); }
    // Column 0's display text is the order number, so this gives the numbers in the order the
    // queue lists them, with finished orders and search filtering already applied.
    QStringList queued() const {
        QStringList numbers;
        for (int row = 0; row < queue()->model()->rowCount(); ++row) {
            numbers << queue()->model()->index(row, 0).data().toString();
        }
        return numbers;
    }
    QString selectedRow() const {
        // An empty string means no selected row, which the tests use to tell a selection hidden by
        // the search from one still shown.
        const QModelIndexList rows = queue()->selectionModel()->selectedRows();
        return rows.isEmpty() ? QString() : rows.first().data().toString();
    }
    void clickRow(int row) {
        // The click lands at the centre of the row's rect in viewport coordinates, so selection
        // goes through the list's own mouse handling like a user's.
        const QRect rect = queue()->visualRect(queue()->model()->index(row, 0));
        QTest::mouseClick(queue()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void search(const QString& text) {
        // The first line edit under the view is the one these tests use as the search field;
        // clearing it first makes each call replace the filter instead of appending to it.
        QLineEdit* field = view->findChild<QLineEdit*>();
        field->clear();
        QTest::keyClicks(field, text);
    }
    QPlainTextEdit* editor(const char* name) const {
        return view->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
    }
    bool enabled(const QString& button) const { return buttonNamed(view.get(), button)->isEnabled(); }
    bool showsText(const QString& text) const {
        QApplication::processEvents(); // rows added to a shown panel appear with the next event loop turn
        // Only visible labels count, so texts in hidden panels or placeholders never match.
        for (QLabel* label : view->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text) {
                return true;
            }
        }
        return false;
    }
    PanelList* panelList(const char* name) const {
        return view->findChild<PanelList*>(QString::fromLatin1(name));
    }
    // The texts of a role in every row of a panel list.
    QStringList rowTexts(const char* list, int role = Qt::DisplayRole) const {
        QStringList texts;
        // The model's column 0 at the given role gives each row's text, for example the history's
        // status role or the checklist's symbol role.
        const QAbstractItemModel* model = panelList(list)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->index(row, 0).data(role).toString();
        }
        return texts;
    }
    QStringList infoRow(const QString& label) const {
        // A one-element list instead of a plain string lets an absent or hidden row (empty list)
        // differ from a row whose value is empty.
        for (InfoRow* row : view->findChildren<InfoRow*>()) {
            if (row->isVisible() && row->label() == label) {
                return {row->value()};
            }
        }
        return {};
    }
};

TEST_F(ProofsProductionViewTest, EmptyStoreShowsBothPlaceholdersAndNoNewProof) {
    open();
    // With no orders, both the panels' and the queue's placeholders show, and New Proof has no
    // order to act on.
    EXPECT_EQ(shownPlaceholders(view.get()), (QStringList{"No production orders", "Nothing waiting"}));
    EXPECT_FALSE(enabled("New Proof"));
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("queueCount"))->text(), "0");
}

TEST_F(ProofsProductionViewTest, QueueHidesFinishedOrdersUntilTheCheckboxAndKeepsAHiddenSelection) {
    // FHW-2 is completed and dated 8 March, FHW-1 is dated 10 March and FHW-3 is dated 12 March,
    // so the default queue hides FHW-2 and lists the others by date.
    addOrder(context, "FHW-1", addCustomer(context, "Ann"), utc("2026-03-10T12:00:00.000Z"));
    addOrder(context, "FHW-2", nullptr, utc("2026-03-08T12:00:00.000Z"), OrderStatus::completed);
    addOrder(context, "FHW-3", nullptr, utc("2026-03-12T12:00:00.000Z"), OrderStatus::inProduction);
    open();
    EXPECT_EQ(queued(), (QStringList{"FHW-1", "FHW-3"}));
    EXPECT_EQ(selectedRow(), "FHW-1") << "the first queued order is selected when the screen appears";
    EXPECT_EQ(infoRow("Order"), QStringList{"FHW-1"});

    // The only check box shows finished orders; FHW-2, the earliest, then comes first and the
    // count goes to 3.
    view->findChild<QCheckBox*>()->click();
    EXPECT_EQ(queued(), (QStringList{"FHW-2", "FHW-1", "FHW-3"}));
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("queueCount"))->text(), "3");
    // Row 2 of the three-row list is FHW-3, which the panels then show.
    clickRow(2);
    EXPECT_EQ(infoRow("Order"), QStringList{"FHW-3"});

    // "ann" matches FHW-1's customer Ann regardless of case; FHW-3 drops out of the list, so no
    // row is selected, yet the panels keep showing FHW-3.
    search("ann");
    EXPECT_EQ(queued(), QStringList{"FHW-1"});
    EXPECT_EQ(selectedRow(), QString());
    EXPECT_EQ(infoRow("Order"), QStringList{"FHW-3"}) << "a hidden selection keeps its panels";
    // Nothing matches, so only the queue's placeholder shows; the panels still show FHW-3 and
    // theirs stays hidden.
    search("zzz");
    EXPECT_EQ(shownPlaceholders(view.get()), QStringList{"Nothing waiting"});
    EXPECT_EQ(infoRow("Order"), QStringList{"FHW-3"});
}

// In a 1024 x 700 window and at 150 % the production sheet's Due, Balance and Profit, its Export Sheet,
// and New Proof with the search used to be cut off. The page scrolls instead; the header stays in view.
TEST_F(ProofsProductionViewTest, EveryPartCanBeReachedInASmallWindowAndAt150Percent) {
    // An order with a customer, two lines and a Rev 1 proof fills every panel, so every part is
    // present to be checked for reach.
    CustomerOrder* order = addOrder(context, "FHW-2026-0001", addCustomer(context, "Ann"),
                                    utc("2026-03-10T12:00:00.000Z"), OrderStatus::awaitingCustomerApproval,
                                    "0", {addLine(context, "Mug", 2), addLine(context, "Tote")});
    addProof(context, order, 1);
    // Each label names the window setting; the size is the one given to the view for it.
    const struct {
        const char* label;
        QSize size;
        bool largerFont;
    } windows[] = {
        {"1024 x 700", QSize(790, 640), false},
        {"1920 x 1080 at 150 %", QSize(1040, 650), true},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.label);
        // Held in an optional so the larger font is set only in the pass that wants it and ends
        // with that pass.
        std::optional<testing::LargerFont> font;
        if (window.largerFont)
            font.emplace();
        // The screen is rebuilt in each pass so it is laid out under that pass's font and size.
        view = std::make_unique<ProofsProductionView>(env.environment());
        view->resize(window.size);
        view->show();
        // Lets layout and pending resizes finish before any geometry is measured.
        QApplication::processEvents();
        // The header must lie wholly in view without scrolling, while the buttons, rows and lists
        // below need only be reachable, by scrolling if need be.
        for (const QWidget* header : {static_cast<QWidget*>(buttonNamed(view.get(), "New Proof")),
                                      static_cast<QWidget*>(view->findChild<QLineEdit*>()),
                                      static_cast<QWidget*>(view->findChild<QCheckBox*>())})
            EXPECT_TRUE(testing::wholeInView(header)) << header->metaObject()->className();
        for (const char* button : {"Advance Status", "Export Proof", "Export Sheet", "Approve", "Mark Sent"})
            EXPECT_TRUE(testing::reachable(buttonNamed(view.get(), button), view.get())) << button;
        // Only visible rows and lists are checked; hidden ones are not meant to be reached.
        for (InfoRow* row : view->findChildren<InfoRow*>()) {
            if (row->isVisible()) {
                EXPECT_TRUE(testing::reachable(row, view.get())) << row->label().toStdString();
            }
        }
        for (PanelList* list : view->findChildren<PanelList*>()) {
            if (list->isVisible()) {
                EXPECT_TRUE(testing::reachable(list, view.get())) << list->objectName().toStdString();
            }
        }
    }
}

// Beside "Awaiting Customer Approval" the order number used to be cut to "FHW…".
TEST_F(ProofsProductionViewTest, ALongStatusNeverCutsTheOrderNumberInTheQueue) {
    // The first order carries the long status "Awaiting Customer Approval"; the second keeps the
    // default status, so both badge widths are tried.
    addOrder(context, "FHW-2026-0001", nullptr, utc("2026-03-10T12:00:00.000Z"),
             OrderStatus::awaitingCustomerApproval);
    addOrder(context, "FHW-2026-0002", nullptr, utc("2026-03-11T12:00:00.000Z"));
    open();
    // The order number is drawn in the headline style, so its full width is measured with that
    // font.
    const QFontMetrics headline(textStyleFont(TextStyle::headline));
    for (int width : {270, 380}) { // the queue's narrowest and widest
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(::testing::Message() << width << " points, row " << row);
            const QModelIndex index = queue()->model()->index(row, 0);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, width - 24, 120);
            option.widget = queue();
            // The delegate splits a row's rect into the number's rect, the badge's rect and a
            // height; the checks need the whole number text, the whole badge capsule, no overlap,
            // and the badge inside the row.
            const auto [number, badge, height] = OrderQueueRowDelegate::numberAndBadge(option, index);
            EXPECT_GE(number.width(), headline.horizontalAdvance(index.data().toString()));
            EXPECT_GE(badge.width(),
                      badgeCapsuleSize(index.data(OrderQueueListModel::statusRole).toString()).width());
            // The badge comes back as a QRectF, so the number's rect is turned into one before
            // intersects is called.
            EXPECT_FALSE(QRectF(number).intersects(badge));
            EXPECT_TRUE(option.rect.contains(badge.toRect()));
        }
    }
    // The row the list draws is as tall as its lines need.
    const QModelIndex waiting = queue()->model()->index(0, 0);
    QStyleOptionViewItem option;
    option.rect = queue()->visualRect(waiting);
    option.widget = queue();
    // The rect the list actually gives the row must be at least the height the delegate asks for,
    // so no line is cut off.
    EXPECT_GE(option.rect.height(), queue()->itemDelegate()->sizeHint(option, waiting).height());
}

TEST_F(ProofsProductionViewTest, TheSelectedOrderDeletedElsewhereGivesWayToTheFirstQueued) {
    // FHW-1 takes the helper's default date and FHW-2 is dated 12 March, so FHW-1 is row 0 and
    // FHW-2 is row 1.
    addOrder(context, "FHW-1");
    CustomerOrder* second = addOrder(context, "FHW-2", nullptr, utc("2026-03-12T12:00:00.000Z"));
    open();
    clickRow(1);
    EXPECT_EQ(infoRow("Order"), QStringList{"FHW-2"});
    // Removing the shown order straight from the store makes the panels fall back to the first
    // queued order, FHW-1, while the list is left with no selected row.
    context.remove(second);
    EXPECT_EQ(infoRow("Order"), QStringList{"FHW-1"});
    EXPECT_EQ(selectedRow(), QString());
}

TEST_F(ProofsProductionViewTest, AnOrderWithoutProofsShowsTheGeneratedMessageReadOnly) {
    CustomerOrder* order = addOrder(context, "17", addCustomer(context, "Ann"));
    open();
    // Both the panel's "No proof" label and the history placeholder show when the order has no
    // revision.
    EXPECT_TRUE(showsText("No proof"));
    EXPECT_TRUE(showsText("No proof revisions yet."));
    EXPECT_FALSE(enabled("Mark Sent"));
    EXPECT_FALSE(enabled("Approve"));
    EXPECT_FALSE(enabled("Changes"));
    // Only Create Revision is enabled, since the other proof actions need an existing proof.
    EXPECT_TRUE(enabled("Create Revision"));
    EXPECT_FALSE(editor("customerResponse")->isVisible());
    // Without a proof the message is generated from the order and read-only, so typed keys change
    // nothing and no proof record is created.
    QPlainTextEdit* message = editor("proofMessage");
    EXPECT_EQ(message->toPlainText(), ProofProductionService::proofMessage(*order));
    EXPECT_TRUE(message->isReadOnly());
    message->setFocus();
    QTest::keyClicks(message, "typed");
    EXPECT_EQ(message->toPlainText(), ProofProductionService::proofMessage(*order));
    EXPECT_EQ(context.count<ProofRecord>(), 0u);
}

TEST_F(ProofsProductionViewTest, ProofActionsWalkTheOrderToApprovalAndEditsGoToTheLatestProof) {
    // The order is completed, so it is hidden until finished orders are shown.
    CustomerOrder* order = addOrder(context, "17", addCustomer(context, "Ann"),
                                    utc("2026-03-10T12:00:00.000Z"), OrderStatus::completed);
    open();
    EXPECT_EQ(shownPlaceholders(view.get()), (QStringList{"No production orders", "Nothing waiting"}));
    // Showing finished orders lists 17 so New Proof has an order to act on.
    view->findChild<QCheckBox*>()->click();
    click(view.get(), "New Proof");
    // Hiding finished orders again leaves 17 listed, because creating Rev 1 moved it back to Proof
    // Ready.
    view->findChild<QCheckBox*>()->click();
    EXPECT_EQ(view->statusMessage(), "Created Rev 1 for 17.");
    EXPECT_EQ(queued(), QStringList{"17"}) << "back at Proof Ready, the order is in work again";
    EXPECT_EQ(order->statusRawValue, QStringLiteral("Proof Ready"));
    EXPECT_TRUE(showsText("Rev 1"));
    EXPECT_TRUE(enabled("Mark Sent"));

    QPlainTextEdit* message = editor("proofMessage");
    EXPECT_FALSE(message->isReadOnly());
    message->setFocus();
    message->moveCursor(QTextCursor::End);
    QTest::keyClicks(message, " PS");
    // With a proof the message is editable; the typed " PS" and response are not yet in the store.
    QTest::keyClicks(editor("customerResponse"), "Yes!");
    // What was typed goes into the proof before the proof is marked.
    click(view.get(), "Mark Sent");
    // front() is the only proof, Rev 1, the one the typing went to.
    ProofRecord* proof = context.fetch<ProofRecord>().front();
    EXPECT_TRUE(proof->proofMessage.endsWith(" PS"));
    EXPECT_EQ(message->toPlainText(), proof->proofMessage);
    EXPECT_EQ(proof->customerResponse, "Yes!");
    EXPECT_EQ(view->statusMessage(), "Marked Rev 1 sent to Ann.");
    // The status walk is Proof Ready, then Mark Sent, then Advance to Awaiting Customer Approval,
    // Approve to Approved, and Advance to Ready to Cut.
    click(view.get(), "Advance Status");
    EXPECT_EQ(view->statusMessage(), "17 is now Awaiting Customer Approval.");
    click(view.get(), "Approve");
    EXPECT_EQ(view->statusMessage(), "Approved Rev 1 and moved 17 to Approved.");
    EXPECT_EQ(order->proofApprovalStatusRawValue, QStringLiteral("Approved"));
    EXPECT_TRUE(proof->sentAt && proof->approvedAt);
    click(view.get(), "Advance Status");
    EXPECT_EQ(view->statusMessage(), "17 is now Ready to Cut.");

    // Changes marks Rev 1 as changes requested, and Create Revision then makes Rev 2; the history
    // lists the newest revision first, so Rev 2's "Ready" precedes Rev 1's "Changes Requested".
    click(view.get(), "Changes");
    click(view.get(), "Create Revision");
    EXPECT_EQ(view->statusMessage(), "Created Rev 2 for 17.");
    EXPECT_TRUE(showsText("Rev 2"));
    EXPECT_EQ(rowTexts("proofHistory", ProofHistoryListModel::statusRole),
              (QStringList{"Ready", "Changes Requested"}));
    EXPECT_EQ(proof->statusRawValue, QStringLiteral("Changes Requested"));
    // The editors now show Rev 2, whose response starts empty rather than carrying "Yes!" over.
    EXPECT_EQ(editor("customerResponse")->toPlainText(), QString()) << "the new revision has no response yet";
}

// What is typed into a proof goes into the proof of the order it was typed for, once, when the typing
// pauses or before another order shows; the other order's proof shows its own texts.
TEST_F(ProofsProductionViewTest, TypingGoesIntoTheProofOfItsOwnOrderBeforeAnotherOrderShows) {
    CustomerOrder* first = addOrder(context, "FHW-1", nullptr, utc("2026-03-10T12:00:00.000Z"));
    CustomerOrder* second = addOrder(context, "FHW-2", nullptr, utc("2026-03-12T12:00:00.000Z"));
    // Proofs are created through ProofActions directly, not the screen, so both orders have one
    // before the screen opens.
    for (CustomerOrder* order : {first, second}) {
        ProofActions::createProof(context, ProofProductionService(), *order, context.fetch<ProofRecord>(),
                                  systemClock());
    }
    // Finds the proof by orderID; the cast gives both returns the same type so the lambda's return
    // type can be deduced, and a missing proof gives null.
    const auto proofOf = [&](const CustomerOrder* order) {
        for (ProofRecord* proof : context.fetch<ProofRecord>()) {
            if (proof->orderID == order->id) {
                return proof;
            }
        }
        return static_cast<ProofRecord*>(nullptr);
    };
    open();
    ASSERT_EQ(selectedRow(), "FHW-1");
    int writes = 0;
    // Counts store change signals; tying the connection to the view ends it when the view is
    // destroyed.
    QObject::connect(&context, &ModelContext::changed, view.get(), [&] { ++writes; });
    // Typing alone writes nothing to the store until the typing pauses or another order shows.
    QTest::keyClicks(editor("customerResponse"), "Looks good");
    EXPECT_EQ(writes, 0) << "nothing is written while the owner types";

    // Changing the selection through the selection model, not the mouse, must still write the
    // pending text to FHW-1's proof, exactly once, before FHW-2's proof is shown.
    queue()->selectionModel()->select(queue()->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(proofOf(first)->customerResponse, "Looks good");
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(selectedRow(), "FHW-2");
    EXPECT_EQ(infoRow("Order"), QStringList{"FHW-2"});
    EXPECT_EQ(proofOf(second)->customerResponse, QString());
    EXPECT_EQ(editor("customerResponse")->toPlainText(), QString());
    EXPECT_EQ(editor("proofMessage")->toPlainText(), proofOf(second)->proofMessage);
}

// Two screens on one store: what is typed into a revision stays in that revision when the other screen
// makes a later one meanwhile, and the field then shows the later revision.
TEST_F(ProofsProductionViewTest, TypingStaysInTheRevisionItWasTypedIntoWhenAnotherScreenMakesANewOne) {
    CustomerOrder* order = addOrder(context, "FHW-1", nullptr, utc("2026-03-10T12:00:00.000Z"));
    // Rev 1 exists before either screen opens, so both screens start on it.
    ProofRecord* first = ProofActions::createProof(context, ProofProductionService(), *order,
                                                   context.fetch<ProofRecord>(), systemClock())
                             .proof;
    const QString firstMessage = first->proofMessage;
    open();
    // A second screen on the same environment and store, whose actions the first screen only sees
    // as store changes.
    ProofsProductionView other(env.environment());
    other.resize(1400, 1000);
    other.show();

    QPlainTextEdit* message = editor("proofMessage");
    message->moveCursor(QTextCursor::End);
    QTest::keyClicks(message, " PS");
    QTest::keyClicks(editor("customerResponse"), "Yes");
    // Pressing Space on the other screen's button makes Rev 2 while this screen still holds
    // unsaved typing for Rev 1.
    QTest::keyClick(buttonNamed(&other, "Create Revision"), Qt::Key_Space);
    ASSERT_EQ(context.fetch<ProofRecord>().size(), 2u);
    ProofRecord* second = context.fetch<ProofRecord>().back();
    const QString secondMessage = second->proofMessage;

    // Waits up to twice the longest typing pause for the typing to reach Rev 1; Rev 2 must keep
    // its own message and an empty response.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->proofMessage == firstMessage + " PS"; },
                                2 * TypingPause::longestWaitMilliseconds));
    EXPECT_EQ(first->customerResponse, "Yes");
    EXPECT_EQ(second->proofMessage, secondMessage);
    EXPECT_EQ(second->customerResponse, QString());
    // After the write, the editor has moved on to the later revision's message.
    EXPECT_EQ(message->toPlainText(), secondMessage);
}

// The proof message and the customer's response take a pasted line of any length and keep it whole.
TEST_F(ProofsProductionViewTest, TheProofTextsEditALongPastedLineAndKeepItWhole) {
    addOrder(context, "17", addCustomer(context, "Ann"), utc("2026-03-10T12:00:00.000Z"),
             OrderStatus::completed);
    open();
    // The same show-finished, New Proof, hide-finished sequence as above creates the proof through
    // the screen.
    view->findChild<QCheckBox*>()->click();
    click(view.get(), "New Proof");
    view->findChild<QCheckBox*>()->click();
    ProofRecord* proof = context.fetch<ProofRecord>().front();
    {
        SCOPED_TRACE("proof message");
        // The helper is handed a getter that rereads the stored text, so it can compare it with
        // what was edited.
        testing::expectALongLineEditedWhole(editor("proofMessage"), [&] { return proof->proofMessage; });
    }
    {
        SCOPED_TRACE("customer response");
        testing::expectALongLineEditedWhole(editor("customerResponse"),
                                            [&] { return proof->customerResponse; });
    }
}

TEST_F(ProofsProductionViewTest, ChecklistAndReservedMaterialsFollowTheOrder) {
    CustomerOrder* order = addOrder(context, "17");
    open();
    auto symbols = [&] { return rowTexts("qualityChecklist", QualityChecklistListModel::symbolRole); };
    // An order with nothing done yet gives eight checklist rows; the first row's symbol changes
    // once the proof is approved.
    EXPECT_EQ(symbols(), (QStringList{"exclamationmark.circle.fill", "circle", "circle", "circle", "circle",
                                      "circle", "circle.dashed", "circle"}));
    // The reserved materials panel stays hidden while the order has no reservations.
    EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("reservedMaterials"))->isVisible());

    // A 2.50 reservation of gold vinyl; the modify sets the reservation and the approval in one
    // change, which the shown screen must follow.
    InventoryReservation* reservation =
        context.insert(InventoryReservation(QUuid::createUuid(), nullptr, "Gold vinyl", dec("2.50"),
                                            utc("2026-03-02T08:00:00.000Z"), std::nullopt));
    context.modify(order, [&](CustomerOrder& o) {
        o.materialReservations = {reservation};
        o.setProofApprovalStatus(ProofApprovalStatus::approved);
    });
    EXPECT_EQ(symbols().front(), "checkmark.circle.fill");
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("reservedMaterials"))->isVisible());
    EXPECT_EQ(rowTexts("reservedMaterialList"), QStringList{"Gold vinyl"});
    // The quantity is shown as "2.5", without the trailing zero of 2.50.
    EXPECT_EQ(rowTexts("reservedMaterialList", ReservedMaterialListModel::quantityRole), QStringList{"2.5"});
}

// The lists of the panels are drawn by delegates: choosing another order fills the same widgets anew.
TEST_F(ProofsProductionViewTest, ChoosingAnotherOrderOnlyRefillsThePanelLists) {
    CustomerOrder* first =
        addOrder(context, "FHW-1", nullptr, utc("2026-03-10T12:00:00.000Z"), OrderStatus::newOrder, "0",
                 {addLine(context, "Mug", 2), addLine(context, "Tote")});
    addOrder(context, "FHW-2", nullptr, utc("2026-03-12T12:00:00.000Z"), OrderStatus::newOrder, "0",
             {addLine(context, "Sign", 3)});
    // Two proofs for FHW-1 dated a day apart; FHW-2 has none.
    addProof(context, first, 1, utc("2026-03-01T10:00:00.000Z"));
    addProof(context, first, 2, utc("2026-03-02T10:00:00.000Z"));
    open();
    QApplication::processEvents();
    EXPECT_EQ(rowTexts("orderLines"), (QStringList{"2x Mug", "1x Tote"}));
    // The history lists the newest revision first.
    EXPECT_EQ(rowTexts("proofHistory"), (QStringList{"Rev 2 - Proof FHW-1", "Rev 1 - Proof FHW-1"}));
    EXPECT_FALSE(showsText("No proof revisions yet."));
    // A snapshot of every child widget; after another order is chosen, an equal list shows no
    // widget was created or destroyed.
    const QList<QWidget*> widgets = view->findChildren<QWidget*>();

    clickRow(1);
    QApplication::processEvents();
    EXPECT_EQ(rowTexts("orderLines"), QStringList{"3x Sign"});
    EXPECT_EQ(rowTexts("proofHistory"), QStringList{});
    EXPECT_TRUE(showsText("No proof revisions yet."));
    // With no revisions, the history list hides and its placeholder shows instead.
    EXPECT_FALSE(panelList("proofHistory")->isVisible());
    EXPECT_EQ(view->findChildren<QWidget*>(), widgets);
}

// Long personalization wraps onto more lines; the list grows with its rows instead of cutting them off,
// also when a narrower window wraps them onto more lines still.
TEST_F(ProofsProductionViewTest, PanelListsAreAsTallAsTheirRowsAtEveryWidth) {
    OrderLineItem* line = addLine(context, "Mug", 2);
    context.modify(line, [](OrderLineItem& l) {
        // Twelve repeats of a 21-character phrase (252 characters) plus an unbroken run of 120 x's
        // forces wrapping, including inside a run with no spaces.
        l.personalization = QStringLiteral("Happy birthday, Ann! ").repeated(12) + QString(120, u'x');
        l.materialNotes = QStringLiteral("Gold vinyl\nTransfer tape");
    });
    addOrder(context, "FHW-1", nullptr, utc("2026-03-10T12:00:00.000Z"), OrderStatus::newOrder, "0", {line});
    open();
    std::vector<int> heights;
    for (int width : {1400, 1000}) {
        SCOPED_TRACE(width);
        view->resize(width, 800);
        // Processed twice so that work posted while handling the first batch of resize events also
        // runs before the heights are read.
        QApplication::processEvents();
        QApplication::processEvents();
        for (const char* name : {"orderLines", "qualityChecklist"}) {
            PanelList* list = panelList(name);
            SCOPED_TRACE(name);
            // The list is exactly as tall as its rows need at its current viewport width, so it
            // never scrolls or leaves a gap.
            EXPECT_EQ(list->height(), list->rowsHeight(list->viewport()->width()));
            const QAbstractItemModel* model = list->model();
            const QRect last = list->visualRect(model->index(model->rowCount() - 1, 0));
            EXPECT_EQ(last.bottom(), list->viewport()->rect().bottom()) << "the last row ends with the list";
        }
        heights.push_back(panelList("orderLines")->height());
    }
    // Narrowing from 1400 to 1000 wraps the lines further, so the order lines list grows.
    EXPECT_GT(heights[1], heights[0]) << "the narrower column wraps the texts onto more lines";
}

// The lists never scroll themselves: the wheel over one scrolls the column it stands in.
TEST_F(ProofsProductionViewTest, TheWheelOverAPanelListScrollsItsColumn) {
    addOrder(context, "FHW-1");
    // Built directly at 1100 x 640 so the page is shorter than its content and the column can
    // scroll.
    view = std::make_unique<ProofsProductionView>(env.environment());
    view->resize(1100, 640);
    view->show();
    QApplication::processEvents();
    PanelList* checklist = panelList("qualityChecklist");
    QScrollArea* column = nullptr;
    // Walks up the parents to the nearest scroll area, the column holding the checklist.
    for (QWidget* parent = checklist->parentWidget(); parent && !column; parent = parent->parentWidget()) {
        column = qobject_cast<QScrollArea*>(parent);
    }
    ASSERT_TRUE(column);
    // Without a scrollable column the wheel check below would prove nothing.
    ASSERT_GT(column->verticalScrollBar()->maximum(), 0);
    const QPoint inside = checklist->viewport()->rect().center();
    // An angle delta of -120 is one wheel notch downward.
    QWheelEvent wheel(inside, checklist->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the window system delivers it: a wheel event sent by hand is not handed on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Delivered through notify at the checklist's viewport, so the application's wheel handling
    // decides where the event goes.
    qApp->notify(checklist->viewport(), &wheel);
    EXPECT_GT(column->verticalScrollBar()->value(), 0);
}

// Export Proof exports the message as typed a moment before, however the button is pressed: by an
// assistive technology's press action or by the program, with no mouse and the focus left in the text.
TEST_F(ProofsProductionViewTest, ExportProofTakesTheTypingHoweverItIsPressed) {
    CustomerOrder* order = addOrder(context, "FHW-1", addCustomer(context, "Ann"));
    // The proof is created directly, so the message is editable when the screen opens.
    ProofActions::createProof(context, ProofProductionService(), *order, {}, systemClock());
    open();
    FakeSaveDialog& dialog = env.desktop().saveDialog;
    dialog.answer = env.folder() + "/proof.txt";
    // Reads the exported file, or an empty string if it could not be opened.
    const auto exported = [&dialog] {
        QFile file(*dialog.answer);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QPlainTextEdit* message = editor("proofMessage");
    message->setFocus();
    message->moveCursor(QTextCursor::End);
    QAbstractButton* exportProof = buttonNamed(view.get(), "Export Proof");

    QTest::keyClicks(message, " PS");
    // The press goes through the button's accessibility action with no mouse event; the wait
    // covers the dialog request possibly arriving after this call returns.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(exportProof);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.requests.isEmpty(); }));
    // " PS\n" shows the just-typed end of the message made it into the file, followed by the rest
    // of the export.
    EXPECT_TRUE(exported().contains(" PS\n")) << exported().toStdString();

    QTest::keyClicks(message, " 2");
    // A programmatic click must also take the latest typing, and the focus stays in the message
    // editor.
    exportProof->click();
    EXPECT_TRUE(exported().contains(" PS 2\n")) << exported().toStdString();
    EXPECT_TRUE(message->hasFocus());
}

TEST_F(ProofsProductionViewTest, ExportsWriteTheTextsUnderTheirNamesAndReportTheOutcome) {
    // The order number holds a slash, a space and a colon, each of which becomes a hyphen in the
    // suggested file names.
    CustomerOrder* order = addOrder(context, "A/B 1:2", addCustomer(context, "Ann"));
    open();
    FakeSaveDialog& dialog = env.desktop().saveDialog;
    dialog.answer = env.folder() + "/proof.txt";
    click(view.get(), "Export Proof");
    // "A/B 1:2" becomes "A-B-1-2", and the proof name carries Rev-1 even though no proof is
    // stored.
    EXPECT_EQ(dialog.requests.last().suggestedFileName, "Proof-A-B-1-2-Rev-1.txt");
    EXPECT_EQ(view->statusMessage(), "Exported proof.txt.");
    QFile proofFile(*dialog.answer);
    ASSERT_TRUE(proofFile.open(QIODevice::ReadOnly));
    const QString proofText = QString::fromUtf8(proofFile.readAll());
    EXPECT_TRUE(proofText.startsWith(
        "Proof A/B 1:2 - No products\nRev 1\nOrder: A/B 1:2\nCustomer: Ann\nGenerated: "));
    EXPECT_TRUE(proofText.endsWith("\n\nCustomer Response\n-"));
    // Exporting an order without a proof writes the generated text but creates no proof record.
    EXPECT_EQ(context.count<ProofRecord>(), 0u) << "the exported proof is not stored";

    dialog.answer = env.folder() + "/sheet.txt";
    click(view.get(), "Export Sheet");
    EXPECT_EQ(dialog.requests.last().suggestedFileName, "Production-A-B-1-2.txt");
    QFile sheetFile(*dialog.answer);
    ASSERT_TRUE(sheetFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(sheetFile.readAll()), ProofProductionService::productionSheet(*order));

    // A reset answer stands for a cancel, so the status keeps the previous export's message.
    dialog.answer.reset();
    click(view.get(), "Export Sheet");
    EXPECT_EQ(view->statusMessage(), "Exported sheet.txt.") << "a cancel changes nothing";

    // The folder does not exist, so the write fails; NextMessageBox is set up before the click so
    // the error box is caught.
    dialog.answer = env.folder() + "/missing/sheet.txt";
    NextMessageBox box;
    click(view.get(), "Export Sheet");
    EXPECT_TRUE(box.shown());
    EXPECT_TRUE(view->statusMessage().startsWith("Export failed: ")) << view->statusMessage().toStdString();
    EXPECT_TRUE(view->statusMessage().contains(*dialog.answer));
}

} // namespace
} // namespace tallowmere
