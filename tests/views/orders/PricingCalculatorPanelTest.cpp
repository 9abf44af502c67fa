/*
 * Checks the pricing calculator panel through its result rows, entry fields, preset picker and
 * status badge, each found by label or accessible name. Every test builds the panel with or
 * without business settings and shows it. Most tests also expand it, because its entry fields stay
 * hidden while the panel is collapsed.
 */
#include "views/orders/PricingCalculatorPanel.h"

#include "ScopedDefaultLocale.h"
#include "viewmodels/orders/OrdersTestSupport.h"
#include "views/DecimalField.h"
#include "views/ProductsAndInventoryTestSupport.h"
#include "views/shared/Labels.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;
using testing::typeInto;

struct PricingCalculatorPanelTest : ::testing::Test {
    std::unique_ptr<PricingCalculatorPanel> panel;

    void open(const BusinessSettings* settings) {
        panel = std::make_unique<PricingCalculatorPanel>(settings);
        panel->show();
        panel->setExpanded(true);
    }
    QString result(const QString& label) const {
        // Returns the value of the InfoRow with this label, or an empty string when no row has it.
        for (InfoRow* row : panel->findChildren<InfoRow*>()) {
            if (row->label() == label) {
                return row->value();
            }
        }
        return {};
    }
    DecimalField* field(const QString& title) const {
        for (DecimalField* field : panel->findChildren<DecimalField*>()) {
            if (field->accessibleName() == title) {
                return field;
            }
        }
        return nullptr;
    }
    QString badge() const { return panel->findChild<StatusBadge*>()->text(); }
};

TEST_F(PricingCalculatorPanelTest, ShowsTheFirstFiguresAndFollowsTheOwnersEntries) {
    // Without settings, the panel starts from its own default entries.
    open(nullptr);
    EXPECT_EQ(result("Total cost"), "$38.66");
    EXPECT_EQ(result("Break-even price"), "$38.66");
    EXPECT_EQ(result("Suggested retail"), "$96.66");
    EXPECT_EQ(result("Suggested wholesale"), "$70.30");
    EXPECT_EQ(result("Gross profit"), "$6.34");
    EXPECT_EQ(result("Gross margin"), "14.08%");
    EXPECT_EQ(result("Net after fees"), "$43.65");
    EXPECT_EQ(badge(), "Below Target Margin");
    EXPECT_EQ(panel->findChild<StatusBadge*>()->color(), namedColor(NamedColor::orange));

    // An entered retail price of 100 against a total cost of 38.66 gives a gross profit of 61.34,
    // which is 61.34% of 100, and the badge switches to meeting the target.
    typeInto(field("Entered retail"), "100");
    EXPECT_EQ(result("Gross profit"), "$61.34");
    EXPECT_EQ(result("Gross margin"), "61.34%");
    EXPECT_EQ(badge(), "Meets Target Margin");

    // Text that is not a number leaves the labor rate at $25.00 and the total cost unchanged.
    typeInto(field("Labor rate"), "lots");
    EXPECT_EQ(field("Labor rate")->text(), "$25.00");
    EXPECT_EQ(result("Total cost"), "$38.66");

    // Choosing a preset fills the fee and desired margin fields from that preset.
    panel->findChild<QComboBox*>()->setCurrentText("Etsy-Style Marketplace Sale");
    EXPECT_EQ(field("Marketplace fee %")->text(), "6.5");
    EXPECT_EQ(field("Desired margin %")->text(), "65");
}

TEST_F(PricingCalculatorPanelTest, MarginsAreWrittenInTheSameLocaleAsMoney) {
    // The German locale lasts until german goes out of scope, so the panel must be opened inside
    // it; the comma appears in money and in percentages alike.
    testing::ScopedDefaultLocale german(testing::germanLocale());
    open(nullptr);
    EXPECT_EQ(result("Total cost"), "$38,66");
    EXPECT_EQ(result("Gross margin"), "14,08%");
}

TEST_F(PricingCalculatorPanelTest, TakesTheSettingsDefaultsWhenItComesOnScreen) {
    BusinessSettings settings = BusinessSettings::defaults(utc("2025-01-01T00:00:00.000Z"));
    // Each changed setting must show up: labor rate and margin in their fields, overhead and sales
    // tax in the model.
    settings.defaultLaborRate = 30;
    settings.defaultOverheadPercentage = 15;
    settings.defaultProfitMarginPercentage = 50;
    settings.salesTaxRate = 8;
    open(&settings);
    EXPECT_FALSE(panel->model().preset != PricingPreset::directLocalSale);
    EXPECT_EQ(field("Labor rate")->text(), "$30.00");
    EXPECT_EQ(field("Desired margin %")->text(), "50");
    EXPECT_EQ(panel->model().overheadPercentage, Decimal(15));
    EXPECT_EQ(panel->model().salesTaxPercentage, Decimal(8));
}

TEST_F(PricingCalculatorPanelTest, StartsCollapsed) {
    // Built without setExpanded, so its fields stay hidden.
    PricingCalculatorPanel collapsed(nullptr);
    collapsed.show();
    EXPECT_FALSE(collapsed.isExpanded());
    EXPECT_FALSE(collapsed.findChild<DecimalField*>()->isVisible());
}

} // namespace
} // namespace tallowmere
