/*
 * Tests the planning screens by building each view at 1024 by 700, reading back what it shows
 * through accessible names, figure panels, badges, metric cards and list panels, and typing into
 * its number fields with simulated keys. The helpers find a child by accessible name, flatten
 * every figure-panel row value into one list, and retype a field by selecting all, typing and
 * pressing Return, which is the step after which a PlanningNumberField's text and value reflect
 * what it read. The locale tests set the default locale before the view is built so its fields
 * parse and format with it, and put the old default back afterwards.
 */
#include "views/commercial/CommercialListPanel.h"
#include "views/planning/BusinessLaunchCenterView.h"
#include "views/planning/CardGrid.h"
#include "views/planning/HelpTrainingView.h"
#include "views/planning/MarketingStudioView.h"
#include "views/planning/OpportunityListModel.h"
#include "views/planning/PlanningNumberField.h"
#include "views/planning/PlanningPanels.h"
#include "views/planning/PricingProfitView.h"
#include "views/planning/ProductBundleBuilderView.h"
#include "views/planning/ProductOpportunityFinderView.h"
#include "views/shared/Labels.h"
#include "views/shared/MetricCard.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include "../FatalModelTester.h"
#include "../Reachable.h"
#include "ScopedDefaultLocale.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace tallowmere;
using tallowmere::testing::germanLocale;
using tallowmere::testing::LargerFont;
using tallowmere::testing::reachable;
using tallowmere::testing::ScopedDefaultLocale;

namespace {

// Returns the first child of type T whose accessible name matches exactly; when none matches it
// records a non-fatal gtest failure naming the field and returns null, so the test keeps running.
template <typename T> T* named(QWidget* view, const QString& name) {
    for (T* widget : view->findChildren<T*>())
        if (widget->accessibleName() == name)
            return widget;
    ADD_FAILURE() << "no field " << name.toStdString();
    return nullptr;
}

// Collects the values of every InfoRow in every FigurePanel, panel by panel, so a test can compare
// the whole readout as one list or pick one figure by its position; those positions follow the
// order of the children and their rows.
QStringList shownValues(QWidget* view) {
    QStringList shown;
    for (const FigurePanel* panel : view->findChildren<FigurePanel*>())
        for (const InfoRow* row : panel->rows())
            shown << row->value();
    return shown;
}

// Replaces the whole text of the field with `text` by focusing it, selecting everything and typing
// over it, then commits with Return.
void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Sizes and shows a heap-allocated view and hands ownership to a unique_ptr, so each view is
// deleted when the test's scope ends.
template <typename View> std::unique_ptr<View> shown(View* view) {
    view->resize(1024, 700);
    view->show();
    return std::unique_ptr<View>(view);
}

TEST(PlanningViewsTest, PricingProfitFirstDisplayAndFields) {
    auto view = shown(new PricingProfitView);
    StatusBadge* badge = view->findChild<StatusBadge*>();
    EXPECT_EQ(badge->text(), "On Target");
    EXPECT_EQ(badge->color(), namedColor(NamedColor::green));
    EXPECT_EQ(shownValues(view.get()), (QStringList{"$52.00", "$130.00", "$94.55", "$78.00", "60%"}));

    auto* margin = named<PlanningNumberField>(view.get(), "Target margin");
    // A 100% margin turns the badge from green On Target to orange Review, and the second figure
    // goes from $130.00 to $1,040.00.
    retype(margin, "100 %");
    EXPECT_EQ(margin->text(), "100") << "the field shows what it read";
    EXPECT_EQ(badge->text(), "Review");
    EXPECT_EQ(badge->color(), namedColor(NamedColor::orange));
    EXPECT_EQ(shownValues(view.get())[1], "$1,040.00");

    auto* rate = named<PlanningNumberField>(view.get(), "Labor rate");
    // Text that cannot be read leaves the old value of 30 in place and explains why in the
    // tooltip, so the first figure stays at $52.00.
    retype(rate, "abc");
    EXPECT_EQ(rate->text(), "30");
    EXPECT_EQ(rate->toolTip(), "“abc” is not a number this field can take, so it keeps 30.");
    EXPECT_EQ(shownValues(view.get())[0], "$52.00");
}

TEST(PlanningViewsTest, PricingFieldsTakeTheLocalesDecimalComma) {
    // The previous default is captured so it can be restored by hand once the texts and values
    // below have been read under the German locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto view = shown(new PricingProfitView);
    auto* blank = named<PlanningNumberField>(view.get(), "Blank cost");
    blank->setFocus();
    blank->selectAll();
    // The partial "12," is read between keystrokes to show that the field leaves the trailing
    // comma alone until Return.
    QTest::keyClicks(blank, "12,");
    const QString whileTyping = blank->text();
    QTest::keyClicks(blank, "5");
    QTest::keyClick(blank, Qt::Key_Return);
    const QString shownText = blank->text();
    QLocale::setDefault(previous);
    EXPECT_EQ(whileTyping, "12,") << "never rewritten while typing";
    EXPECT_EQ(shownText, "12,5");
    // The comma is read as the locale's decimal separator, giving the same Decimal as "12.5".
    EXPECT_EQ(blank->value(), Decimal::fromString("12.5").value());
}

TEST(PlanningViewsTest, BundleBuilderFirstDisplay) {
    auto view = shown(new ProductBundleBuilderView);
    EXPECT_EQ(view->findChild<StatusBadge*>()->text(), "5 items");
    const auto* items = view->findChild<CommercialListPanel*>();
    EXPECT_EQ(items->items().at(3), "10x Bar menu");
    EXPECT_EQ(shownValues(view.get()),
              (QStringList{"$223.00", "646 min / $323.00", "$966.00", "$931.00", "$367.00", "39.4%", "4"}));
    auto* category = view->findChild<QComboBox*>();
    // Picking the second category refills the list panel with different items, so its first entry
    // changes.
    category->setCurrentIndex(1);
    EXPECT_EQ(items->items().at(0), "1x Personalized cutting board");
    // A discount of 1000 brings the fourth figure down to $0.00.
    retype(named<PlanningNumberField>(view.get(), "Bundle discount"), "1000");
    EXPECT_EQ(shownValues(view.get())[3], "$0.00");
}

TEST(PlanningViewsTest, LaunchCenterFirstDisplay) {
    auto view = shown(new BusinessLaunchCenterView);
    QStringList tiles;
    for (const MetricCard* card : view->findChildren<MetricCard*>())
        tiles << card->value();
    EXPECT_EQ(tiles, (QStringList{"$10,000.00", "118", "27.2", "472"}));
    const auto panels = view->findChildren<CommercialListPanel*>();
    // Asserted rather than expected, because panels[2] below would index past the end otherwise.
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->items().first(), "Personalized cutting board");
    EXPECT_EQ(panels[2]->items().last(), "Reduce production time or add 67.5 capacity hours this month.");
    // Raising production hours to 147.5 replaces the capacity warning shown for the default hours.
    retype(named<PlanningNumberField>(view.get(), "Production hours"), "147.5");
    EXPECT_EQ(panels[2]->items().last(), "Current production capacity can support the target.");
    auto* workdays = named<PlanningNumberField>(view.get(), "Available workdays");
    retype(workdays, "22 days");
    EXPECT_EQ(workdays->text(), "22");
    EXPECT_FALSE(workdays->toolTip().isEmpty());
}

// The revenue goal typed with the locale's group separator is the number written, and a figure longer
// than a double holds is shown digit for digit.
TEST(PlanningViewsTest, LaunchCenterReadsGroupedAndVeryLongGoals) {
    // Each case gives the locale, the keys typed, the decimal the field must store, its text after
    // Return, and the first metric card's money text. For example, in German "1.234,50" takes "."
    // as grouping and "," as decimal, stores 1234.5 and shows "1234,5" with no grouping.
    const struct {
        QLocale locale;
        const char* typed;
        const char* stored;
        const char* shown;
        const char* revenueGap;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "12,500", "12500", "12500", "$12,500.00"},
        {germanLocale(), "12.500", "12500", "12500", "$12.500,00"},
        {germanLocale(), "1.234,50", "1234.5", "1234,5", "$1.234,50"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "99999999999999999999999999999999999",
         "99999999999999999999999999999999999", "99999999999999999999999999999999999",
         "$99,999,999,999,999,999,999,999,999,999,999,999.00"},
    };
    // Every case builds a fresh view under its own ScopedDefaultLocale, so the field parses with
    // that case's locale; in the last case a 35-digit goal reaches the card unrounded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed);
        const ScopedDefaultLocale locale(c.locale);
        auto view = shown(new BusinessLaunchCenterView);
        auto* goal = named<PlanningNumberField>(view.get(), "Monthly revenue goal");
        retype(goal, c.typed);
        EXPECT_EQ(goal->value(), Decimal::fromString(c.stored).value());
        EXPECT_EQ(goal->text(), c.shown);
        // An empty tooltip means the typed text was accepted.
        EXPECT_TRUE(goal->toolTip().isEmpty());
        EXPECT_EQ(view->findChildren<MetricCard*>().first()->value(), c.revenueGap);
    }
}

// The workdays field shows its figure in the locale's digits and reads them back, left as shown or
// typed.
TEST(PlanningViewsTest, LaunchCenterReadsTheDigitsItShows) {
    // Each case pairs the locale's digits that the field shows for the default 22 workdays with
    // the locale's digits typed to enter 20.
    const struct {
        QLocale locale;
        const char* shown;
        const char* typed;
    } cases[] = {
        {QLocale(QLocale::Arabic, QLocale::Egypt), "٢٢", "٢٠"},
        {QLocale(QLocale::Persian, QLocale::Iran), "۲۲", "۲۰"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const ScopedDefaultLocale locale(c.locale);
        auto view = shown(new BusinessLaunchCenterView);
        auto* workdays = named<PlanningNumberField>(view.get(), "Available workdays");
        // Return on the untouched text must read the field's own locale digits back as 22 without
        // complaint.
        workdays->setFocus();
        QTest::keyClick(workdays, Qt::Key_Return);
        EXPECT_EQ(workdays->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(workdays->toolTip(), "");
        EXPECT_EQ(workdays->value(), 22);
        workdays->selectAll();
        // Each digit is sent as a key event whose code is Key_unknown, so the field receives the
        // character only through the event's text.
        for (QChar digit : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, workdays, Qt::Key_unknown, QString(digit), Qt::NoModifier);
        QTest::keyClick(workdays, Qt::Key_Return);
        EXPECT_EQ(workdays->value(), 20);
        EXPECT_EQ(workdays->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(workdays->toolTip(), "");
    }
}

TEST(PlanningViewsTest, MarketingStudioFollowsTheInputs) {
    auto view = shown(new MarketingStudioView);
    auto* draft = view->findChild<QPlainTextEdit*>();
    EXPECT_TRUE(draft->isReadOnly());
    EXPECT_TRUE(draft->toPlainText().startsWith("Realtor Closing Gifts Personalized Closing Gift\n"));
    EXPECT_EQ(view->findChild<StatusBadge*>()->text(), "Realtors");
    auto* name = named<QLineEdit>(view.get(), "Product name");
    name->setFocus();
    name->selectAll();
    // The product name reaches the read-only draft as it is typed, with no Return, so the draft's
    // first line changes at once.
    QTest::keyClicks(name, "Tumbler");
    EXPECT_TRUE(draft->toPlainText().startsWith("Realtor Closing Gifts Tumbler\n"));
    EXPECT_EQ(name->text(), "Tumbler");
}

TEST(PlanningViewsTest, OpportunityFinderListsCardsAndDetects) {
    auto view = shown(new ProductOpportunityFinderView);
    // The card grid's model is cast to its concrete type; the assert stops the test if the grid
    // holds another model, and FatalModelTester then watches the model for the rest of the test.
    auto* model = qobject_cast<OpportunityListModel*>(view->cards()->model());
    ASSERT_NE(model, nullptr);
    FatalModelTester tester(model);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(0).data().toString(), "Signature Key holder");
    EXPECT_EQ(model->index(0).data(OpportunityListModel::scoreRole).toString(), "83");
    // figuresRole gives label and value pairs flattened into one list.
    EXPECT_EQ(model->index(0).data(OpportunityListModel::figuresRole).toStringList(),
              (QStringList{"Retail", "$137.75", "Gross profit", "$92.17", "Margin", "66.9%", "Labor",
                           "54 min", "Channel", "Realtors"}));

    auto* idea = named<QPlainTextEdit>(view.get(), "Idea");
    // Setting the idea and clicking the push button that findChild returns runs detection, which
    // picks the category and changes the first card's channel.
    idea->setPlainText("Labels for the pantry");
    view->findChild<QPushButton*>()->click();
    EXPECT_EQ(named<QComboBox>(view.get(), "Category")->currentText(), "Home Organization");
    EXPECT_EQ(model->index(0).data(OpportunityListModel::figuresRole).toStringList().last(),
              "Local Direct Sales");
    // A price far beyond the range of a double must still leave three offers.
    retype(named<PlanningNumberField>(view.get(), "Desired retail price"),
           "99999999999999999999999999999999999999");
    EXPECT_EQ(model->rowCount(), 3) << "a 38-digit price still gives offers";
}

TEST(PlanningViewsTest, HelpTrainingTiles) {
    auto view = shown(new HelpTrainingView);
    EXPECT_EQ(view->findChild<StatusBadge*>()->text(), "16 guides");
    EXPECT_EQ(view->tiles()->model()->rowCount(), 16);
    EXPECT_EQ(view->tiles()->model()->index(6, 0).data().toString(),
              "Importing an SVG into Cricut Design Space");
    // The constructor that takes a list of guides replaces the default set; an empty list yields a
    // count of zero.
    auto empty = shown(new HelpTrainingView(QStringList()));
    EXPECT_EQ(empty->findChild<StatusBadge*>()->text(), "0 guides");
}

TEST(PlanningViewsTest, EveryFieldReachableAtLargeTextIn1024By700) {
    // LargerFont keeps the larger text for the whole loop; processEvents lets the layouts settle
    // before reachability is measured.
    const LargerFont larger;
    const std::vector<std::function<QWidget*()>> screens = {
        [] { return new BusinessLaunchCenterView; }, [] { return new ProductBundleBuilderView; },
        [] { return new MarketingStudioView; },      [] { return new ProductOpportunityFinderView; },
        [] { return new PricingProfitView; },        [] { return new HelpTrainingView; },
    };
    // Every line edit and combobox of each screen must be reachable inside the 1024 by 700 view; a
    // failure names the class and, for fields, the accessible name.
    for (const auto& make : screens) {
        auto view = shown(make());
        QApplication::processEvents();
        for (QWidget* field : view->findChildren<QLineEdit*>())
            EXPECT_TRUE(reachable(field, view.get()))
                << view->metaObject()->className() << " " << field->accessibleName().toStdString();
        for (QWidget* picker : view->findChildren<QComboBox*>())
            EXPECT_TRUE(reachable(picker, view.get())) << view->metaObject()->className();
    }
}

} // namespace
