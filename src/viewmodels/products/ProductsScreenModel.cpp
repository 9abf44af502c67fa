#include "viewmodels/products/ProductsScreenModel.h"

#include "core/TextCompare.h"
#include "models/Product.h"

#include <algorithm>

namespace tallowmere {

namespace {

QString categoryText(const Product& product) {
    return rawValue(product.category());
}

bool matchesSearch(const Product& product, const QString& searchText) {
    return localizedCaseInsensitiveContains(product.name, searchText) ||
           localizedCaseInsensitiveContains(categoryText(product), searchText) ||
           localizedCaseInsensitiveContains(product.supplier, searchText) ||
           localizedCaseInsensitiveContains(product.supplierItemNumber, searchText);
}

bool nameAscending(const Product* a, const Product* b) {
    return localizedCaseInsensitiveCompare(a->name, b->name) < 0;
}

bool comesBefore(ProductSortOption option, const Product* a, const Product* b) {
    switch (option) {
    case ProductSortOption::name:
        return nameAscending(a, b);
    case ProductSortOption::category:
        return localizedCaseInsensitiveCompare(categoryText(*a), categoryText(*b)) < 0;
    case ProductSortOption::retailPrice:
        return b->suggestedRetailPrice < a->suggestedRetailPrice;
    case ProductSortOption::quantity:
        return a->currentQuantity < b->currentQuantity;
    case ProductSortOption::lowStock:
        if (a->needsReorder() == b->needsReorder()) {
            return nameAscending(a, b);
        }
        return a->needsReorder();
    }
    return false;
}

} // namespace

void ProductsScreenModel::setProducts(std::vector<Product*> products) {
    m_products = std::move(products);
    relist();
}

void ProductsScreenModel::setSearchText(const QString& searchText) {
    m_searchText = searchText;
    relist();
}

void ProductsScreenModel::setSort(ProductSortOption sort) {
    m_sort = sort;
    relist();
}

void ProductsScreenModel::relist() {
    m_listed = m_products;
    if (!m_searchText.isEmpty()) {
        std::erase_if(m_listed,
                      [&](const Product* product) { return !matchesSearch(*product, m_searchText); });
    }
    std::stable_sort(m_listed.begin(), m_listed.end(),
                     [this](const Product* a, const Product* b) { return comesBefore(m_sort, a, b); });
}

Product* ProductsScreenModel::shownProduct() const {
    if (m_selectedID) {
        const auto found = std::find_if(m_products.begin(), m_products.end(),
                                        [&](const Product* product) { return product->id == *m_selectedID; });
        if (found != m_products.end()) {
            return *found;
        }
    }
    return m_listed.empty() ? nullptr : m_listed.front();
}

} // namespace tallowmere
