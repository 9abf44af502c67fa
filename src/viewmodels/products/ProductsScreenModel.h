#pragma once

#include "core/Enumeration.h"

#include <QString>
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

// What the Products screen lists and which product its detail pane shows, from the store's
// products, the search text, the sort and the owner's selection.
class ProductsScreenModel {
public:
    void setProducts(std::vector<Product*> products);
    void setSearchText(const QString& searchText);
    void setSort(ProductSortOption sort);
    void select(std::optional<QUuid> productID) { m_selectedID = productID; }

    const std::vector<Product*>& products() const { return m_products; }
    // The products whose name, category, supplier or item number contains the search text (letter
    // case ignored), stably sorted.
    const std::vector<Product*>& listed() const { return m_listed; }
    const std::optional<QUuid>& selectedID() const { return m_selectedID; }
    // The selected product, even when the search hides it, else the first listed.
    Product* shownProduct() const;

private:
    void relist();

    std::vector<Product*> m_products;
    QString m_searchText;
    ProductSortOption m_sort = ProductSortOption::name;
    std::vector<Product*> m_listed;
    std::optional<QUuid> m_selectedID;
};

} // namespace tallowmere
