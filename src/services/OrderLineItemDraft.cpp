/*
 * Builds the editor's line drafts from a catalogue product, from a stored line, or from nothing (a
 * custom line). It also relinks a draft when the owner picks another product. fromProduct and
 * pickProduct both price a product through productUnitCost, so a product costs the same either
 * way.
 */
#include "services/OrderLineItemDraft.h"

#include "models/Order.h"
#include "models/Product.h"

#include <algorithm>

namespace tallowmere {

namespace {

const QString customProductName = QStringLiteral("Custom Product");

} // namespace

// The four stored costs are added as decimals, e.g. blank 2.00 + material 0.50 + packaging 0.25 +
// overhead 0.25 gives 3.00.
Decimal productUnitCost(const Product& product) {
    return product.blankProductCost + product.standardMaterialCost + product.packagingCost +
           product.overheadAllowance;
}

// Every other field keeps its default: no product, quantity 1, retail price and cost 0.
OrderLineItemDraft OrderLineItemDraft::custom() {
    OrderLineItemDraft draft;
    draft.id = QUuid::createUuid();
    draft.productNameSnapshot = customProductName;
    return draft;
}

OrderLineItemDraft OrderLineItemDraft::fromProduct(const Product& product) {
    OrderLineItemDraft draft;
    draft.id = QUuid::createUuid();
    draft.productID = product.id;
    draft.productNameSnapshot = product.name;
    draft.unitRetailPrice = product.suggestedRetailPrice;
    draft.unitCost = productUnitCost(product);
    return draft;
}

OrderLineItemDraft OrderLineItemDraft::fromLineItem(const OrderLineItem& line) {
    OrderLineItemDraft draft;
    draft.id = line.id;
    // A stored line without a product leaves productID empty, so it reopens in the editor as a
    // custom line.
    if (line.product != nullptr) {
        draft.productID = line.product->id;
    }
    draft.productNameSnapshot = line.productNameSnapshot;
    draft.quantity = line.quantity;
    draft.personalization = line.personalization;
    draft.materialNotes = line.materialNotes;
    draft.unitRetailPrice = line.unitRetailPrice;
    draft.unitCost = line.unitCost;
    return draft;
}

void OrderLineItemDraft::pickProduct(const std::optional<QUuid>& newProductID,
                                     const std::vector<Product*>& products) {
    productID = newProductID;
    // With no id the search is skipped, so the result is treated as "not found".
    const auto found = newProductID ? std::find_if(products.begin(), products.end(),
                                                   [&](const Product* p) { return p->id == *newProductID; })
                                    : products.end();
    // Only a found product overwrites the name and both prices. Otherwise name and prices stay as
    // they were, and only an empty name is replaced by the custom product name.
    if (found != products.end()) {
        productNameSnapshot = (*found)->name;
        unitRetailPrice = (*found)->suggestedRetailPrice;
        unitCost = productUnitCost(**found);
    } else if (productNameSnapshot.isEmpty()) {
        productNameSnapshot = customProductName;
    }
}

} // namespace tallowmere
