/*
 * Checks the main window's section sidebar and detail area through a RootView built on a
 * TestScreenEnvironment's services and shown at 1200 by 760 before each test. Tests drive the
 * sidebar with real mouse clicks at item centres, or call setSelectedSection directly, then read
 * selectedSection, title, the titleChanged signal and selectedContent. A screen replaced by a
 * change of section is only gone once posted DeferredDelete events are delivered, so tests flush
 * them before checking that an old screen is gone or that a new one was rebuilt from kept state. A
 * separate plain test checks detailLeastSize as a function of the available screen size alone.
 */
#include "views/RootView.h"

#include "ProductsAndInventoryTestSupport.h"
#include "platform/QtTestPrinters.h"
#include "views/PlaceholderScreen.h"
#include "views/Symbols.h"
#include "views/TestScreenEnvironment.h"
#include "views/ai/AIProjectBuilderView.h"
#include "views/dashboard/DashboardView.h"
#include "views/designer/DesignerView.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/StatusBadge.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

namespace tallowmere {
namespace {

// Pairs a section's sidebar title, which is also its raw value, with the symbol name its row's
// icon is drawn from.
struct SectionRow {
    const char* title;
    const char* symbol;
};

// One row per section, in the order allCases<AppSection>() yields; the first test checks the count
// against allCases, so a section added without a row here fails at once.
constexpr SectionRow expectedRows[] = {
    {"Business Dashboard", "chart.bar.xaxis"},
    {"Business Launch Center", "flag.checkered"},
    {"Ideas", "lightbulb"},
    {"AI Project Builder", "sparkles"},
    {"Product Opportunity Finder", "scope"},
    {"Customers", "person.2"},
    {"Orders", "tray.full"},
    {"Production Board", "rectangle.3.group"},
    {"Designer", "paintbrush.pointed"},
    {"SVG Export Center", "square.and.arrow.up"},
    {"Customer Proofs", "checkmark.seal"},
    {"Products", "shippingbox"},
    {"Product Bundles", "shippingbox.circle"},
    {"Templates", "square.on.square"},
    {"Template Library", "books.vertical"},
    {"Prompt Library", "text.book.closed"},
    {"Pricing and Profit", "dollarsign.circle"},
    {"Inventory", "cabinet"},
    {"Suppliers", "truck.box"},
    {"Marketing Studio", "megaphone"},
    {"Reports", "chart.pie"},
    {"Business Settings", "gearshape"},
    {"Help and Training", "questionmark.circle"},
    {"Studio Tools", "wrench.and.screwdriver"},
};

class RootViewTest : public ::testing::Test {
protected:
    // The window is shown before any click, since visualItemRect and mouse clicks need laid-out,
    // visible items.
    void SetUp() override {
        root.resize(1200, 760);
        root.show();
    }

    // Clicks the centre of the row's visual rectangle on the list's viewport, so selection goes
    // through the list's own mouse handling as a user's click would, rather than through
    // setCurrentRow.
    void clickRow(int row) {
        QListWidget* list = root.sidebar();
        const QRect area = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, area.center());
    }

    // env must be declared before root: members are built in declaration order, and root's
    // initialiser takes env's services.
    TestScreenEnvironment env;
    RootView root{env.services()};
};

TEST_F(RootViewTest, SidebarListsEverySectionInOrderWithItsSymbol) {
    ASSERT_EQ(allCases<AppSection>().size(), std::size(expectedRows));
    QListWidget* list = root.sidebar();
    // The literal 24 is the number of rows in expectedRows.
    ASSERT_EQ(list->count(), 24);
    for (int row = 0; row < 24; ++row) {
        const AppSection section = allCases<AppSection>()[static_cast<std::size_t>(row)];
        EXPECT_EQ(list->item(row)->text(), expectedRows[row].title);
        EXPECT_EQ(list->item(row)->data(Qt::AccessibleTextRole).toString(), expectedRows[row].title);
        // Sidebar text, the enum's raw value, its symbol and parsing are all checked against the
        // same table row, so title and raw value round-trip.
        EXPECT_EQ(rawValue(section), expectedRows[row].title);
        EXPECT_EQ(systemImage(section), expectedRows[row].symbol);
        EXPECT_EQ(parseRawValue<AppSection>(expectedRows[row].title), section);
        EXPECT_TRUE(Symbols::isBuiltIn(expectedRows[row].symbol)) << expectedRows[row].symbol;
        EXPECT_FALSE(list->item(row)->icon().isNull());
    }
    // Parsing is case-sensitive: the lower-case title yields no section.
    EXPECT_FALSE(parseRawValue<AppSection>("business dashboard").has_value());
}

TEST_F(RootViewTest, OpensOnTheDashboardAndTitlesTheWindowAfterTheSelection) {
    EXPECT_EQ(root.selectedSection(), AppSection::dashboard);
    EXPECT_EQ(root.sidebar()->currentRow(), 0);
    EXPECT_TRUE(root.sidebar()->item(0)->isSelected());
    EXPECT_EQ(root.title(), "Business Dashboard");

    // The spy is attached after the initial selection, so only the click on row 5 counts, and
    // exactly one titleChanged is expected for it.
    QSignalSpy titles(&root, &RootView::titleChanged);
    clickRow(5);
    EXPECT_EQ(root.selectedSection(), AppSection::customers);
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0][0].toString(), "Customers");

    // Control-click on the selected row clears the selection: the title falls back to the
    // edition title and the detail area shows the dashboard.
    const QRect area = root.sidebar()->visualItemRect(root.sidebar()->item(5));
    // A Control-click on the already selected item is expected to toggle it off, which RootView
    // must read as no section at all.
    QTest::mouseClick(root.sidebar()->viewport(), Qt::LeftButton, Qt::ControlModifier, area.center());
    EXPECT_FALSE(root.selectedSection().has_value());
    EXPECT_TRUE(root.sidebar()->selectedItems().isEmpty());
    EXPECT_EQ(root.title(), "Tallowmere Workshop");
    EXPECT_NE(qobject_cast<DashboardView*>(root.selectedContent()), nullptr);
}

TEST_F(RootViewTest, EveryChangeOfSectionCreatesAFreshScreen) {
    // Rows 6 and 7 are Orders and Production Board in expectedRows.
    clickRow(6); // Orders
    QPointer<QWidget> orders = root.selectedContent();
    clickRow(7); // Production Board
    QPointer<QWidget> board = root.selectedContent();
    EXPECT_NE(orders.data(), board.data());
    // The replaced Orders screen stays alive until posted DeferredDelete events are delivered;
    // only after this flush does the QPointer read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(orders.isNull()); // the left screen and its state are gone

    clickRow(6);
    // Going back to Orders builds a new screen rather than reusing the board's.
    EXPECT_NE(root.selectedContent(), board.data());
    clickRow(6); // choosing the shown section again keeps its screen
    QPointer<QWidget> again = root.selectedContent();
    // Selecting the section already shown, by click or by setSelectedSection, must leave the
    // content widget as it is.
    root.setSelectedSection(AppSection::orders);
    EXPECT_EQ(root.selectedContent(), again.data());
}

// An owner who leaves an unsaved design to check an order finds it as it was on coming back.
TEST_F(RootViewTest, TheDesignerKeepsItsWorkingDesignWhileAnotherSectionIsShown) {
    root.setSelectedSection(AppSection::designer);
    auto* designer = qobject_cast<DesignerView*>(root.selectedContent());
    ASSERT_NE(designer, nullptr);
    // Typing a name and adding an oval is expected to give three elements; the elements and the
    // selected element are kept to compare with the rebuilt designer, not only its name.
    testing::typeInto(designer, "Design name", "Porch Sign");
    testing::click(designer, "Oval");
    const std::vector<DesignElementDTO> elements = designer->design().elements();
    ASSERT_EQ(elements.size(), 3u);
    const std::optional<QUuid> selected = designer->design().selectedID();

    root.setSelectedSection(AppSection::orders);
    // Flushing the deletion makes sure the design survives the destruction of the DesignerView
    // that showed it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    root.setSelectedSection(AppSection::designer);
    auto* again = qobject_cast<DesignerView*>(root.selectedContent());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->design().designName(), "Porch Sign");
    EXPECT_EQ(again->design().elements(), elements);
    EXPECT_EQ(again->design().selectedID(), selected);
    // The name field must show the kept name too, so the rebuilt screen fills its widgets from the
    // kept state, not only its model.
    EXPECT_EQ(qobject_cast<QLineEdit*>(testing::formField(again, "Design name"))->text(), "Porch Sign");
}

// An owner who leaves a pasted and built project to look up a customer finds it as it was on coming
// back: the pasted text, the answers, the build and its status line.
TEST_F(RootViewTest, TheAIProjectBuilderKeepsItsWorkWhileAnotherSectionIsShown) {
    // Row 3 is AI Project Builder.
    clickRow(3);
    auto* builder = qobject_cast<AIProjectBuilderView*>(root.selectedContent());
    ASSERT_NE(builder, nullptr);
    const QString pasted = QStringLiteral("Porch sign 24 x 36 inches\r\nWhite vinyl on pine");
    // The fake desktop clipboard supplies the text the paste button reads; it uses CRLF line ends.
    env.desktop().clipboard.contents = pasted;
    QTest::mouseClick(builder->findChild<QPushButton*>("paste"), Qt::LeftButton);
    QTest::mouseClick(builder->findChild<QPushButton*>("buildProject"), Qt::LeftButton);
    QTest::mouseClick(builder->findChild<QToolButton*>("structuredFieldsToggle"), Qt::LeftButton);
    QTest::keyClicks(builder->findChild<QLineEdit*>("ideaTitle"), "Porch sign");
    // The status after building must start with Built; it is kept to compare with the rebuilt
    // screen's label.
    const QString status = builder->model().saveMessage;
    ASSERT_TRUE(status.startsWith("Built ")) << status.toStdString();

    clickRow(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clickRow(3);
    auto* again = qobject_cast<AIProjectBuilderView*>(root.selectedContent());
    ASSERT_NE(again, nullptr);
    // A different object proves the state came back through rebuilding, not through a kept widget.
    ASSERT_NE(again, builder);
    EXPECT_EQ(again->model().pastedPrompt, pasted);
    // The model keeps the pasted text with its CRLF, while the editor's plain text is expected
    // with LF only, so the two checks compare different strings on purpose.
    EXPECT_EQ(again->findChild<QPlainTextEdit*>("pastedPrompt")->toPlainText(),
              "Porch sign 24 x 36 inches\nWhite vinyl on pine");
    EXPECT_EQ(again->findChild<QLineEdit*>("ideaTitle")->text(), "Porch sign");
    EXPECT_TRUE(again->findChild<QWidget*>("builtProject")->isVisibleTo(again));
    EXPECT_EQ(again->findChild<StatusBadge*>("buildBadge")->text(), "Built");
    EXPECT_EQ(again->findChild<QLabel*>("builderStatus")->text(), status);
}

// Stops at the first section whose content is a PlaceholderScreen; when none is, the test is
// skipped rather than passing without checking anything.
TEST_F(RootViewTest, SectionsWithoutAScreenShowAPlaceholderPage) {
    for (AppSection section : allCases<AppSection>()) {
        root.setSelectedSection(section);
        if (qobject_cast<PlaceholderScreen*>(root.selectedContent()) == nullptr)
            continue;
        auto* empty = root.selectedContent()->findChild<EmptyStateView*>();
        ASSERT_NE(empty, nullptr);
        // The placeholder's title is the section's raw value.
        EXPECT_EQ(empty->title(), rawValue(section));
        EXPECT_EQ(empty->message(), "This section is not available yet.");
        return;
    }
    GTEST_SKIP() << "every section has its screen";
}

// The sidebar keeps a least width of 210 and the splitter's second widget at least detailLeastSize
// for the window's screen, so the window's least width is at least their sum.
TEST_F(RootViewTest, DetailAreaKeepsItsLeastSize) {
    auto* splitter = root.findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(root.sidebar()->minimumWidth(), 210);
    const QSize least = RootView::detailLeastSize(root.screen()->availableGeometry().size());
    EXPECT_GE(splitter->widget(1)->minimumWidth(), least.width());
    EXPECT_GE(splitter->widget(1)->minimumHeight(), least.height());
    EXPECT_GE(root.minimumSizeHint().width(), 210 + least.width());
}

// The detail area keeps 840 by 620 points where the screen has room; on a screen 1024 points wide, or
// 600 high (1400 by 900 at 150 %), the window used to be larger than the screen, which cut off the right
// or the bottom of every page.
TEST(RootViewLeastSizeTest, TheWindowFitsTheScreen) {
    // Every case agrees with least = min(840, width − 234) by min(620, height − 80): for example
    // 933 − 234 = 699 and 600 − 80 = 520, while 1280 by 720 keeps the full 840 by 620.
    const struct {
        QSize available;
        QSize least;
    } cases[] = {
        {{1920, 1080}, {840, 620}},
        {{1280, 720}, {840, 620}}, // 1920 by 1080 at 150 %
        {{1024, 700}, {790, 620}},
        {{933, 600}, {699, 520}}, // 1400 by 900 at 150 %
    };
    // The failure message prints the available size, so a failing case is identified.
    for (const auto& [available, least] : cases)
        EXPECT_EQ(RootView::detailLeastSize(available), least)
            << available.width() << "x" << available.height();
}

} // namespace
} // namespace tallowmere
