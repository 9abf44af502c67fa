/*
 * Checks that switching the root view's selected section to products and then to inventory shows
 * the matching screen.
 */
#include "views/RootView.h"
#include "views/TestScreenEnvironment.h"
#include "views/inventory/InventoryView.h"
#include "views/products/ProductsView.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

TEST(ProductsAndInventorySectionsTest, RootViewShowsTheCatalogueAndStockScreens) {
    TestScreenEnvironment environment;
    RootView root(environment.services());
    root.setSelectedSection(AppSection::products);
    // qobject_cast returns nullptr for any other widget type, so showing the wrong screen fails
    // here.
    EXPECT_NE(qobject_cast<ProductsView*>(root.selectedContent()), nullptr);
    root.setSelectedSection(AppSection::inventory);
    EXPECT_NE(qobject_cast<InventoryView*>(root.selectedContent()), nullptr);
}

} // namespace
} // namespace tallowmere
