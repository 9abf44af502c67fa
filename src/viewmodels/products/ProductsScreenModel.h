#pragma once

#include "core/Enumeration.h"
#include "viewmodels/SearchableList.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

class Product;

// The orders the Products screen can list its products in; the raw value is the picker's text.
enum class ProductSortOption { name, category, retailPrice, quantity, lowStock };

template <>
inline constexpr EnumCase<ProductSortOption> enumCases<ProductSortOption>[] = {
    {ProductSortOption::name, "Name"},
    {ProductSortOption::category, "Category"},
    {ProductSortOption::retailPrice, "Retail Price"},
    {ProductSortOption::quantity, "Quantity"},
    {ProductSortOption::lowStock, "Low Stock"},
};

// What the search looks in: a product's name, category, supplier and supplier item number.
QStringList searchedTexts(const Product& product);

// `products` stably sorted by `sort`: name and category in the locale's order with letter case
// ignored, retail price highest first, quantity lowest first, and the products to reorder first, each
// group by name.
std::vector<Product*> sortedProducts(std::vector<Product*> products, ProductSortOption sort);

// What the Products screen lists and which product its detail pane shows, from the store's
// products, the search text, the sort and the owner's selection (one searchable list).
class ProductsScreenModel {
public:
    ProductsScreenModel();

    void setProducts(std::vector<Product*> products) { m_list.setRecords(std::move(products)); }
    void setSearchText(const QString& searchText) { m_list.setSearchText(searchText); }
    void setSort(ProductSortOption sort);
    void select(std::optional<QUuid> productID) { m_list.selectOnly(productID); }

    const std::vector<Product*>& products() const { return m_list.records(); }
    // The products whose searched texts contain the search text (letter case ignored), stably sorted.
    const std::vector<Product*>& listed() const { return m_list.listed(); }
    std::optional<QUuid> selectedID() const { return m_list.selectedID(); }
    // The selected product, even when the search hides it, else the first listed.
    Product* shownProduct() const { return m_list.shown(); }

private:
    SearchableList<Product> m_list;
};

} // namespace tallowmere
