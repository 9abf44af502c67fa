/*
 * Defines the text the Products search reads and how each sort option orders products, and wires
 * both into the screen's SearchableList. The constructor hands the list a text extractor and
 * starts it on the name sort. setSort replaces the list's sort step with one bound to the new
 * option.
 */
#include "viewmodels/products/ProductsScreenModel.h"

#include "core/LocalizedSort.h"
#include "models/Product.h"

namespace tallowmere {

namespace {

QString categoryText(const Product& product) {
    // The category's raw value is used for both searching and sorting.
    return rawValue(product.category());
}

QString nameText(const Product& product) {
    return product.name;
}

} // namespace

QStringList searchedTexts(const Product& product) {
    return {product.name, categoryText(product), product.supplier, product.supplierItemNumber};
}

std::vector<Product*> sortedProducts(std::vector<Product*> products, ProductSortOption sort) {
    switch (sort) {
    case ProductSortOption::name:
        stableSortByLocalizedText(products, nameText);
        break;
    case ProductSortOption::category:
        stableSortByLocalizedText(products, categoryText);
        break;
    case ProductSortOption::retailPrice:
        // std::greater puts the highest price first, and equal prices keep their previous order.
        stableSortByKey(
            products, [](const Product& p) { return p.suggestedRetailPrice; }, std::greater<>());
        break;
    case ProductSortOption::quantity:
        stableSortByKey(
            products, [](const Product& p) { return p.currentQuantity; }, std::less<>());
        break;
    case ProductSortOption::lowStock:
        // By name, then the products to reorder moved to the front: each group keeps the name order.
        stableSortByLocalizedText(products, nameText);
        // false sorts before true, so products whose needsReorder() is true come first.
        stableSortByKey(
            products, [](const Product& p) { return !p.needsReorder(); }, std::less<>());
        break;
    }
    return products;
}

ProductsScreenModel::ProductsScreenModel()
    : m_list([](const Product& product) { return searchedTexts(product); }) {
    // Sets a sort at construction so listed() is ordered before any caller picks one.
    setSort(ProductSortOption::name);
}

void ProductsScreenModel::setSort(ProductSortOption sort) {
    // The lambda captures the option by value, so the list keeps applying it after setSort
    // returns. The vector is moved into sortedProducts and the sorted copy assigned back.
    m_list.setSort(
        [sort](std::vector<Product*>& products) { products = sortedProducts(std::move(products), sort); });
}

} // namespace tallowmere
