#pragma once

#include "core/Decimal.h"

#include <cstdint>
#include <vector>

namespace tallowmere {

// One order line as the totals see it.
struct OrderLineTotalInput {
    std::int64_t quantity = 0;
    Decimal unitRetailPrice = 0;
    Decimal unitCost = 0;

    Decimal lineTotal() const { return unitRetailPrice * quantity; }
    Decimal lineCost() const { return unitCost * quantity; }

    friend bool operator==(const OrderLineTotalInput&, const OrderLineTotalInput&) = default;
};

struct OrderTotalsInput {
    std::vector<OrderLineTotalInput> lines;
    Decimal discount = 0;           // requested, in money
    Decimal salesTaxPercentage = 0; // 8.25 means 8.25 %
    Decimal amountPaid = 0;
};

// Every amount rounded to cents with bankers' rounding.
struct OrderTotalsResult {
    Decimal subtotal;
    Decimal appliedDiscount; // the discount held to 0…subtotal
    Decimal taxableSubtotal;
    Decimal salesTax;
    Decimal customerTotal;
    Decimal totalCost;
    Decimal expectedGrossProfit; // tax excluded
    Decimal remainingBalance;

    friend bool operator==(const OrderTotalsResult&, const OrderTotalsResult&) = default;
};

// The money figures of an order from its lines, discount, tax rate and the amount already paid.
struct OrderTotalsCalculator {
    static OrderTotalsResult calculate(const OrderTotalsInput& input);
};

} // namespace tallowmere
