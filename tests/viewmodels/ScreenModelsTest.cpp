/*
 * Drives the customers, products and inventory screen models through the same steps. Each test
 * hands a model records the test owns, sets a search text and a sort, and compares the names
 * listed in order. It then checks which record the model shows or acts on: a selection stays in
 * force while the search hides it, and without one the first listed record is shown. The inventory
 * test also checks the figures summed over all materials and the watchlist.
 */
#include "models/InventoryMaterial.h"
#include "models/Product.h"
#include "viewmodels/customers/CustomersScreenModel.h"
#include "viewmodels/inventory/InventoryScreenModel.h"
#include "viewmodels/products/ProductsScreenModel.h"
#include "views/CustomersTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace tallowmere {
namespace {

using namespace tallowmere::customers_testing;
using tallowmere::testing::dec;

// Turns a listing into its names, so a whole expected order is compared in one assertion.
template <class R> QStringList names(const std::vector<R*>& records) {
    QStringList list;
    for (const R* record : records) {
        list << record->name;
    }
    return list;
}

// ---- Customers

TEST(CustomersScreenModel, SearchesSortsAndFallsBackToTheFirstListed) {
    TemporaryStore store;
    ModelContext& context = store.context();
    // Creation dates put Ann newest, then Abe, then bob. Completed orders give bob 30 and Abe 20
    // in sales, and Abe's March order is the most recent, so each sort below gives a different
    // order.
    Customer* ann = addCustomer(context, "Ann", CustomerType::individual, utc("2025-01-03T00:00:00.000Z"));
    Customer* bob = addCustomer(context, "bob", CustomerType::realtor, utc("2025-01-01T00:00:00.000Z"));
    Customer* abe = addCustomer(context, "Abe", CustomerType::individual, utc("2025-01-02T00:00:00.000Z"));
    addOrder(context, bob, "O-1", utc("2025-02-01T00:00:00.000Z"), OrderStatus::completed, money("30"));
    addOrder(context, abe, "O-2", utc("2025-03-01T00:00:00.000Z"), OrderStatus::completed, money("20"));

    CustomersScreenModel model;
    model.setCustomers({ann, bob, abe});
    const struct {
        const char* search;
        CustomerSortOption sort;
        QStringList listed;
    } cases[] = {
        {"", CustomerSortOption::name, {"Abe", "Ann", "bob"}},
        {"", CustomerSortOption::newest, {"Ann", "Abe", "bob"}},
        {"", CustomerSortOption::lifetimeSales, {"bob", "Abe", "Ann"}},
        {"", CustomerSortOption::recentOrder, {"Abe", "bob", "Ann"}},
        {"REALTOR", CustomerSortOption::name, {"bob"}},
        {"AN", CustomerSortOption::name, {"Ann"}},
        {"nobody", CustomerSortOption::name, {}},
    };
    // The name sort puts Abe and Ann before bob, ignoring letter case. "REALTOR" finds bob by his
    // customer type, since no name holds it.
    for (const auto& c : cases) {
        model.setSearchText(QString::fromUtf8(c.search));
        model.setSort(c.sort);
        EXPECT_EQ(names(model.listed()), c.listed) << c.search << " " << rawValue(c.sort).toStdString();
        // With no selection the shown customer follows the listing: the first one listed, or null
        // when the search lists none.
        EXPECT_EQ(model.shownCustomer(), model.listed().empty() ? nullptr : model.listed().front());
    }

    model.setSearchText(QStringLiteral("an"));
    model.select(bob->id);
    EXPECT_EQ(model.shownCustomer(), bob) << "a selection the search hides stays shown";
    model.select(std::nullopt);
    EXPECT_EQ(model.shownCustomer(), ann);
    // A fresh id matches no customer, so the shown customer falls back to Ann, the first listed.
    model.select(QUuid::createUuid());
    EXPECT_EQ(model.shownCustomer(), ann) << "a selection that is gone falls back";
}

// ---- Products

std::unique_ptr<Product> product(const char* name, const char* category, const char* retail, qint64 quantity,
                                 qint64 reorderPoint, const char* supplier = "") {
    // Builds a product with a fresh id. The vector in the test owns it while the model is given
    // raw pointers.
    auto made = std::make_unique<Product>();
    made->id = QUuid::createUuid();
    made->name = QString::fromUtf8(name);
    made->categoryRawValue = QString::fromUtf8(category);
    made->suggestedRetailPrice = dec(retail);
    made->currentQuantity = quantity;
    made->reorderPoint = reorderPoint;
    made->supplier = QString::fromUtf8(supplier);
    return made;
}

TEST(ProductsScreenModel, SearchesSortsAndFallsBackToTheFirstListed) {
    std::vector<std::unique_ptr<Product>> owned;
    // cherry alone has a supplier and Banana alone is in Mugs, so "oak" and "MUG" show that the
    // search reaches supplier and category.
    owned.push_back(product("cherry", "Business Signs", "12.50", 6, 5, "Oak & Co"));
    owned.push_back(product("Banana", "Mugs", "45.00", 0, 2));
    owned.push_back(product("apple", "Custom Products", "12.50", 3, 3));
    std::vector<Product*> all;
    for (const auto& p : owned) {
        all.push_back(p.get());
    }
    ProductsScreenModel model;
    model.setProducts(all);
    const struct {
        const char* search;
        ProductSortOption sort;
        QStringList listed;
    } cases[] = {
        {"", ProductSortOption::name, {"apple", "Banana", "cherry"}},
        {"", ProductSortOption::category, {"cherry", "apple", "Banana"}},
        {"", ProductSortOption::retailPrice, {"Banana", "cherry", "apple"}},
        {"", ProductSortOption::quantity, {"Banana", "apple", "cherry"}},
        {"", ProductSortOption::lowStock, {"apple", "Banana", "cherry"}},
        {"oak", ProductSortOption::name, {"cherry"}},
        {"MUG", ProductSortOption::name, {"Banana"}},
    };
    // apple (3 of 3) and Banana (0 of 2) are at or under their reorder points, and cherry (6 of 5)
    // is above. cherry and apple tie at 12.50, and the retail sort keeps cherry ahead.
    for (const auto& c : cases) {
        model.setSearchText(QString::fromUtf8(c.search));
        model.setSort(c.sort);
        EXPECT_EQ(names(model.listed()), c.listed) << c.search << " " << rawValue(c.sort).toStdString();
    }
    model.setSearchText(QStringLiteral("mug"));
    // "mug" lists only Banana, so with no selection it is the product shown.
    EXPECT_EQ(model.shownProduct(), all[1]);
    model.select(all[0]->id);
    EXPECT_EQ(model.shownProduct(), all[0]) << "a selection the search hides stays shown";
}

// ---- Inventory

std::unique_ptr<InventoryMaterial> material(const char* name, const char* onHand, const char* reserved,
                                            const char* reorderPoint, const char* unitCost,
                                            const char* color = "") {
    auto made = std::make_unique<InventoryMaterial>();
    made->id = QUuid::createUuid();
    made->name = QString::fromUtf8(name);
    made->quantityOnHand = dec(onHand);
    made->quantityReserved = dec(reserved);
    made->reorderPoint = dec(reorderPoint);
    made->averageUnitCost = dec(unitCost);
    made->color = QString::fromUtf8(color);
    return made;
}

TEST(InventoryScreenModel, ListsFiguresWatchlistAndTheMaterialActionsActOn) {
    std::vector<std::unique_ptr<InventoryMaterial>> owned;
    owned.push_back(material("Gloss vinyl", "10", "4", "2", "1.50", "Red"));
    owned.push_back(material("Tape", "1", "0", "3", "2"));
    owned.push_back(material("Matte vinyl", "2", "1", "1", "0.25", "red"));
    for (int i = 0; i < 6; ++i) {
        owned.push_back(material(QByteArray("Ink ").append(char('A' + i)).constData(), "0", "0", "0", "0"));
    }
    std::vector<InventoryMaterial*> all;
    for (const auto& m : owned) {
        all.push_back(m.get());
    }
    InventoryScreenModel model;
    model.setMaterials(all);

    // Value is on hand times unit cost: 10 × 1.50 + 1 × 2 + 2 × 0.25 = 17.50. Reserved is 4 + 0 +
    // 1 = 5. Low makes 8: Tape, the six inks, and Matte vinyl with 2 − 1 = 1 at its point of 1.
    // Gloss vinyl's 10 − 4 = 6 stays above 2.
    const InventoryFigures figures = model.figures();
    EXPECT_EQ(figures.materials, 9u);
    EXPECT_EQ(figures.lowStock, 8u);
    EXPECT_EQ(figures.inventoryValue, dec("17.50"));
    EXPECT_EQ(figures.reservedUnits, dec("5"));
    // Tape and Matte vinyl count as low, yet only the six inks are expected here.
    EXPECT_EQ(names(model.watchlist()), (QStringList{"Ink A", "Ink B", "Ink C", "Ink D", "Ink E", "Ink F"}));

    // "RED" finds both vinyls, whose colors differ only in letter case.
    model.setSearchText(QStringLiteral("RED"));
    EXPECT_EQ(names(model.listed()), (QStringList{"Gloss vinyl", "Matte vinyl"}));
    EXPECT_EQ(model.selectedMaterial(), nullptr);
    // select adds to the selection. The deselect below relies on both rows being selected.
    model.select(all[1]->id); // Tape, hidden by the search
    EXPECT_EQ(model.selectedMaterial(), all[1]);
    model.select(all[2]->id);
    EXPECT_EQ(model.selectedMaterial(), all[2]) << "a listed selected row comes first";
    model.setSearchText(QString());
    // With the search cleared both selected rows are listed, and Tape comes first in list order.
    EXPECT_EQ(model.selectedMaterial(), all[1]) << "the first selected row in list order";
    model.deselect(all[1]->id);
    EXPECT_EQ(model.selectedMaterial(), all[2]);
}

} // namespace
} // namespace tallowmere
