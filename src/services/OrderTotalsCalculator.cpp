/*
 * Works out an order's money figures from its lines. It sums the line totals and costs, holds the
 * discount between zero and the subtotal, taxes what remains and subtracts what was paid. Each
 * figure is rounded to cents only as the result is filled in, so no figure is derived from
 * another's rounded value.
 */
#include "services/OrderTotalsCalculator.h"

namespace tallowmere {

namespace {

// Bankers' rounding sends an exact half to the even cent, e.g. 2.345 to 2.34 and 2.355 to 2.36.
Decimal cents(const Decimal& amount) {
    return amount.rounded(2, RoundingMode::bankers);
}

} // namespace

// Nothing is rounded before the result is filled in; the balance uses the unrounded customer total.
OrderTotalsResult OrderTotalsCalculator::calculate(const OrderTotalsInput& input) {
    Decimal subtotal = 0;
    for (const OrderLineTotalInput& line : input.lines)
        subtotal += line.lineTotal();
    Decimal totalCost = 0;
    for (const OrderLineTotalInput& line : input.lines)
        totalCost += line.lineCost();

    // A negative discount counts as none, and one above the subtotal is cut to it: a subtotal of
    // 50 with a discount of 80 applies 50 and leaves a taxable subtotal of 0.
    const Decimal requestedDiscount = Decimal(0) < input.discount ? input.discount : Decimal(0);
    const Decimal appliedDiscount = subtotal < requestedDiscount ? subtotal : requestedDiscount;
    const Decimal afterDiscount = subtotal - appliedDiscount;
    const Decimal taxableSubtotal = Decimal(0) < afterDiscount ? afterDiscount : Decimal(0);
    const Decimal salesTax = (taxableSubtotal * input.salesTaxPercentage) / 100;
    const Decimal customerTotal = taxableSubtotal + salesTax;
    const Decimal expectedGrossProfit = taxableSubtotal - totalCost;
    const Decimal owed = customerTotal - input.amountPaid;
    const Decimal remainingBalance = Decimal(0) < owed ? owed : Decimal(0);

    return OrderTotalsResult{
        .subtotal = cents(subtotal),
        .appliedDiscount = cents(appliedDiscount),
        .taxableSubtotal = cents(taxableSubtotal),
        .salesTax = cents(salesTax),
        .customerTotal = cents(customerTotal),
        .totalCost = cents(totalCost),
        .expectedGrossProfit = cents(expectedGrossProfit),
        .remainingBalance = cents(remainingBalance),
    };
}

} // namespace tallowmere
