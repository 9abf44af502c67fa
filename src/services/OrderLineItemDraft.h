#pragma once

#include "core/Decimal.h"
#include "services/OrderTotalsCalculator.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

class OrderLineItem;
class Product;

// What one piece of a catalogue product costs the business: blank, material, packaging and overhead
// allowance added exactly; labour time, wholesale price and margin take no part.
Decimal productUnitCost(const Product& product);

// The editable copy of one order line that the order editor holds until the order is saved.
struct OrderLineItemDraft {
    QUuid id;
    std::optional<QUuid> productID; // none for a custom line
    QString productNameSnapshot;
    qint64 quantity = 1;
    QString personalization;
    QString materialNotes;
    Decimal unitRetailPrice = 0;
    Decimal unitCost = 0;

    static constexpr qint64 minimumQuantity = 1;
    static constexpr qint64 maximumQuantity = 10000;

    // A "Custom Product" line of one piece at no price.
    static OrderLineItemDraft custom();
    // One piece of `product` at its suggested retail price and unit cost.
    static OrderLineItemDraft fromProduct(const Product& product);
    // A copy of a stored line; keeps the line's id.
    static OrderLineItemDraft fromLineItem(const OrderLineItem& line);

    OrderLineTotalInput totalInput() const { return {quantity, unitRetailPrice, unitCost}; }

    // Links the line to the product with `productID` among `products` and copies its name and prices;
    // with no such product the line becomes custom, keeps its prices, and an empty name becomes
    // "Custom Product".
    void pickProduct(const std::optional<QUuid>& productID, const std::vector<Product*>& products);

    friend bool operator==(const OrderLineItemDraft&, const OrderLineItemDraft&) = default;
};

} // namespace tallowmere
