/*
 * Tests for the dashboard screen. A fixture builds a DashboardView over a test screen environment
 * and reads back what it shows by searching its child widgets: metric cards, empty-state panels,
 * info rows and progress bars. The helpers search the widget tree again on every call, so after
 * records are inserted or modified through env.context() they see whatever the view last redrew.
 * The tests cover an empty store, a populated store, a narrow window and a German locale. They
 * also check goal percentages and that the New Order button and Ctrl+N reach navigation, both
 * alone and inside a RootView.
 */
#include "views/dashboard/DashboardView.h"

#include "ScopedDefaultLocale.h"
#include "models/BusinessSettings.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "platform/QtTestPrinters.h"
#include "views/Reachable.h"
#include "views/RootView.h"
#include "views/TestScreenEnvironment.h"
#include "views/orders/OrderEditorView.h"
#include "views/orders/OrdersView.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/Labels.h"
#include "views/shared/MetricCard.h"
#include "views/shared/PageLayout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <map>

namespace tallowmere {
namespace {

class DashboardViewTest : public ::testing::Test {
protected:
    // Every test starts with the view shown at 1200 by 900; the narrow-window test resizes it
    // afterwards.
    void SetUp() override {
        view.resize(1200, 900);
        view.show();
    }

    // Maps each card's title to its displayed value, so two cards with the same title would
    // collapse into one entry.
    std::map<QString, QString> cards() const {
        std::map<QString, QString> texts;
        for (const MetricCard* card : view.findChildren<MetricCard*>())
            texts[card->title()] = card->value();
        return texts;
    }

    // Titles come back in the order findChildren returns them, so the comparisons below also check
    // their order.
    QStringList emptyStateTitles() const {
        QStringList titles;
        for (const EmptyStateView* empty : view.findChildren<EmptyStateView*>())
            titles << empty->title();
        return titles;
    }

    // Joins each row as "label: value", the form the tests search for.
    QStringList infoRows() const {
        QStringList rows;
        for (const InfoRow* row : view.findChildren<InfoRow*>())
            rows << row->label() + QStringLiteral(": ") + row->value();
        return rows;
    }

    // Members are built in declaration order, so env exists before view takes its environment.
    TestScreenEnvironment env;
    DashboardView view{env.environment()};
};

TEST_F(DashboardViewTest, EmptyStoreShowsZeroFiguresAndEveryEmptyState) {
    const std::map<QString, QString> expected = {
        {"Sales Today", "$0.00"},
        {"Sales This Week", "$0.00"},
        {"Sales This Month", "$0.00"},
        {"Gross Profit This Month", "$0.00"},
        {"Gross Margin", "0%"},
        {"Average Order Value", "$0.00"},
        {"Outstanding Balances", "$0.00"},
        {"Business Health", "70"},
        {"Due Today", "0"},
        {"Due This Week", "0"},
        {"Awaiting Approval", "0"},
        {"In Production", "0"},
    };
    EXPECT_EQ(cards(), expected);
    // The map of twelve titles could hide a duplicate card, so the card count is checked
    // separately.
    EXPECT_EQ(view.findChildren<MetricCard*>().size(), 12);

    EXPECT_EQ(emptyStateTitles(),
              (QStringList{"No chart data yet", "No chart data yet", "No chart data yet",
                           "No product profit yet", "No active orders", "Stock looks clear"}));
    // With no data no chart widgets exist; the three "No chart data yet" panels take their place.
    EXPECT_TRUE(view.findChildren<QChartView*>().isEmpty());

    EXPECT_EQ(infoRows(), (QStringList{"Revenue Goal: 0%", "Profit Goal: 0%"}));
    // Every progress bar, whatever its range, must sit at its minimum when nothing has sold.
    for (const QProgressBar* bar : view.findChildren<QProgressBar*>())
        EXPECT_EQ(bar->value(), bar->minimum());

    // Plan lines are picked out as any label whose text holds a colon.
    QStringList planLines;
    for (const QLabel* label : view.findChildren<QLabel*>())
        if (label->text().contains(u':'))
            planLines << label->text();
    EXPECT_EQ(planLines, (QStringList{"Monthly order target: 118", "Weekly order target: 27.2",
                                      "Business-day target: 5.4", "Required gross profit per order: $42.37",
                                      "Current average order value: $0.00"}));
}

// Records are inserted after the view exists and nothing calls the view directly, so the view must
// redraw on its own when the store changes.
TEST_F(DashboardViewTest, RedrawsWhenTheStoreChanges) {
    OrderLineItem line;
    // The markup in the name is expected back unchanged in the product-profit row label.
    line.productNameSnapshot = QStringLiteral("<b>Mug</b>");
    line.quantity = 2;
    line.unitRetailPrice = 30;
    line.unitCost = 10;
    OrderLineItem* storedLine = env.context().insert(std::move(line));

    CustomerOrder order;
    order.orderNumber = QStringLiteral("FHW-1");
    order.orderDate = QDateTime::currentDateTimeUtc();
    order.dueDate = order.orderDate.addYears(1);
    order.setStatus(OrderStatus::inProduction);
    // A sale of 60 with a profit of 40 gives the margin of 40 / 60 = 66.7% and the "<b>Mug</b>:
    // $40.00" row.
    order.totalSale = 60;
    order.expectedGrossProfit = 40;
    order.lineItems = {storedLine};
    env.context().insert(std::move(order));

    InventoryMaterial vinyl;
    vinyl.name = QStringLiteral("Vinyl");
    vinyl.quantityOnHand = 2;
    vinyl.reorderPoint = 5;
    // Two on hand below a reorder point of five puts Vinyl in the stock list and removes "Stock
    // looks clear".
    env.context().insert(std::move(vinyl));

    // Only the first settings record counts: 60 of a 120 goal is half.
    for (int goal : {120, 60}) {
        BusinessSettings settings = BusinessSettings::defaults(QDateTime::currentDateTimeUtc());
        settings.monthlyRevenueGoal = goal;
        env.context().insert(std::move(settings));
    }

    const std::map<QString, QString> shown = cards();
    EXPECT_EQ(shown.at("Sales Today"), "$60.00");
    EXPECT_EQ(shown.at("Gross Margin"), "66.7%");
    EXPECT_EQ(shown.at("In Production"), "1");
    // With no payment recorded, the whole sale of 60 is outstanding.
    EXPECT_EQ(shown.at("Outstanding Balances"), "$60.00");
    // Once data exists, three charts replace the three chart empty states.
    EXPECT_EQ(view.findChildren<QChartView*>().size(), 3);
    EXPECT_EQ(emptyStateTitles(), QStringList());
    const QStringList rows = infoRows();
    for (const char* row : {"<b>Mug</b>: $40.00", "In Production: 1", "Vinyl: 2", "Revenue Goal: 50%"})
        EXPECT_TRUE(rows.contains(QString::fromUtf8(row))) << row;
}

// In a window narrower than the cards and panels (1400 by 900 at 150 %) they scroll sideways under the
// header, whole, while New Order stays in view; so they do when a change of the store redraws them.
TEST_F(DashboardViewTest, CardsScrollSidewaysUnderTheHeaderInANarrowWindow) {
    // Narrower than SetUp's size. The loop checks the layout once as opened and once after an
    // insert has redrawn the view.
    view.resize(680, 560);
    for (const bool redrawn : {false, true}) {
        SCOPED_TRACE(redrawn ? "redrawn" : "as opened");
        if (redrawn)
            env.context().insert(BusinessSettings::defaults(QDateTime::currentDateTimeUtc()));
        // Lets resizing and relayout finish before any geometry is checked.
        QApplication::processEvents();
        const QPushButton* newOrder = view.findChild<PageHeader*>()->findChild<QPushButton*>();
        EXPECT_TRUE(testing::wholeInView(newOrder)) << newOrder->text().toStdString();
        for (const MetricCard* card : view.findChildren<MetricCard*>()) {
            EXPECT_TRUE(testing::reachable(card, &view)) << card->title().toStdString();
            // A card must not be squeezed below its size hint; it has to scroll instead.
            EXPECT_GE(card->height(), card->minimumSizeHint().height()) << card->title().toStdString();
        }
    }
}

// Under a decimal comma, margins and the charts' axis labels are written like the money beside them.
TEST_F(DashboardViewTest, EveryNumberFollowsTheLocaleOfTheMoney) {
    // The German locale applies only while this object lives, so later tests are unaffected.
    testing::ScopedDefaultLocale german(testing::germanLocale());
    CustomerOrder order;
    order.orderNumber = QStringLiteral("FHW-1");
    order.orderDate = QDateTime::currentDateTimeUtc();
    order.dueDate = order.orderDate;
    order.totalSale = 60;
    order.expectedGrossProfit = 40;
    env.context().insert(std::move(order));

    // Money and the margin both use the decimal comma: 40 / 60 shows as "66,7%".
    EXPECT_EQ(cards().at("Sales Today"), "$60,00");
    EXPECT_EQ(cards().at("Gross Margin"), "66,7%");
    QStringList axisLabels;
    for (QChartView* chart : view.findChildren<QChartView*>()) {
        // The charts are given a size and events are processed so their axis labels exist as text
        // items in the scene.
        chart->resize(400, 220);
        QApplication::processEvents();
        for (QGraphicsItem* item : chart->scene()->items())
            if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item))
                axisLabels << text->toPlainText();
    }
    EXPECT_TRUE(axisLabels.contains(QStringLiteral("20,0"))) << axisLabels.join(u' ').toStdString();
    // No text item may contain a digit, a point and a digit, i.e. a number written with a decimal
    // point.
    EXPECT_FALSE(axisLabels.join(u' ').contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))))
        << axisLabels.join(u' ').toStdString();
}

TEST_F(DashboardViewTest, GoalPercentagesAreTruncatedWholePercents) {
    BusinessSettings settings = BusinessSettings::defaults(QDateTime::currentDateTimeUtc());
    // A goal of 1000 makes each case's sales figure divided by ten its percentage before
    // truncation.
    settings.monthlyRevenueGoal = 1000;
    env.context().insert(std::move(settings));
    CustomerOrder newOrder;
    newOrder.orderNumber = QStringLiteral("FHW-1");
    newOrder.orderDate = QDateTime::currentDateTimeUtc();
    newOrder.dueDate = newOrder.orderDate;
    CustomerOrder* order = env.context().insert(std::move(newOrder));

    // For example, 999 of 1000 is 99.9%, shown as 99% rather than rounded up. 570 and 580 must
    // come out as exactly 57% and 58%. At or above the goal the text stops at 100% and the bar is
    // full.
    const struct {
        const char* sales;
        const char* shown;
        bool fullBar;
    } cases[] = {
        {"999", "99%", false}, {"290", "29%", false},  {"570", "57%", false},
        {"580", "58%", false}, {"1000", "100%", true}, {"1500", "100%", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sales);
        // The same stored order is modified each pass, and the change of the store redraws the
        // view before it is read.
        env.context().modify(order,
                             [&](CustomerOrder& o) { o.totalSale = Decimal::fromString(c.sales).value(); });
        EXPECT_TRUE(infoRows().contains(QStringLiteral("Revenue Goal: ") + QString::fromUtf8(c.shown)));
        for (const QProgressBar* bar : view.findChildren<QProgressBar*>()) {
            // The revenue bar is told apart from the profit bar by its accessible name.
            if (bar->accessibleName() == QStringLiteral("Revenue Goal")) {
                EXPECT_EQ(bar->value() == bar->maximum(), c.fullBar);
            }
        }
    }
}

TEST_F(DashboardViewTest, NewOrderButtonAndShortcutAskForANewOrder) {
    // The spy counts requests on the shared navigation object, so the click and the shortcut
    // should add one each.
    QSignalSpy requests(&env.navigation(), &ScreenNavigation::newOrderRequested);
    QPushButton* button = nullptr;
    for (QPushButton* candidate : view.findChildren<QPushButton*>())
        if (candidate->text() == "New Order")
            button = candidate;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), "Create a new customer order.");
    QTest::mouseClick(button, Qt::LeftButton);
    // The shortcut is sent only after the view is the active window and the button has focus.
    QApplication::setActiveWindow(&view);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_N, Qt::ControlModifier);
    // One request from the click and one from Ctrl+N.
    EXPECT_EQ(requests.size(), 2);
}

TEST(DashboardViewInWindowTest, NewOrderSwitchesToTheOrdersSection) {
    TestScreenEnvironment env;
    RootView root(env.services());
    root.resize(1400, 900);
    root.show();
    // The dashboard is the content shown when the root view opens.
    auto* dashboard = qobject_cast<DashboardView*>(root.selectedContent());
    ASSERT_NE(dashboard, nullptr);
    QPushButton* newOrder = nullptr;
    for (QPushButton* candidate : dashboard->findChildren<QPushButton*>())
        if (candidate->text() == "New Order")
            newOrder = candidate;
    ASSERT_NE(newOrder, nullptr);
    // Inside a RootView the request switches to the orders section and opens a blank editor there.
    QTest::mouseClick(newOrder, Qt::LeftButton);
    EXPECT_EQ(root.selectedSection(), AppSection::orders);
    auto* orders = qobject_cast<OrdersView*>(root.selectedContent());
    ASSERT_NE(orders, nullptr);
    ASSERT_NE(orders->editor(), nullptr);
    EXPECT_EQ(orders->editor()->windowTitle(), "New Order");
}

// After choosing the section the sidebar keeps the focus; the shortcut works all the same.
TEST(DashboardViewInWindowTest, CtrlNWorksWhileTheSidebarHasTheFocus) {
    TestScreenEnvironment env;
    RootView root(env.services());
    root.resize(1400, 900);
    root.show();
    root.activateWindow();
    // Waits for the window to become active before sending the shortcut.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    QListWidget* sidebar = root.sidebar();
    ASSERT_NE(sidebar, nullptr);
    sidebar->setFocus();
    // The key goes to the sidebar, not to the dashboard, yet still switches to orders.
    QTest::keyClick(sidebar, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(root.selectedSection(), AppSection::orders);
}

} // namespace
} // namespace tallowmere
