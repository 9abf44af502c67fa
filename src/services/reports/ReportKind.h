/*
 * Lists the sixteen business report kinds and, through the enumCases specialization, pairs each
 * one with the title text shown for it.
 */
#pragma once

#include "core/Enumeration.h"

namespace tallowmere {

// The business reports the owner can choose; the raw value is the report's title.
enum class ReportKind {
    dailySales,
    weeklySales,
    monthlySales,
    monthlyProfit,
    salesByProduct,
    salesByCategory,
    salesByCustomerType,
    outstandingBalances,
    inventoryValue,
    lowStockInventory,
    materialUsage,
    turnaroundTime,
    cancellationRate,
    averageOrderValue,
    grossMargin,
    revenueGoalProgress,
};

// One entry per kind, in the enum's declaration order, so a kind's position here matches its
// value; a kind added to the enum needs its title added here as well.
template <>
inline constexpr EnumCase<ReportKind> enumCases<ReportKind>[] = {
    {ReportKind::dailySales, "Daily Sales"},
    {ReportKind::weeklySales, "Weekly Sales"},
    {ReportKind::monthlySales, "Monthly Sales"},
    {ReportKind::monthlyProfit, "Monthly Profit"},
    {ReportKind::salesByProduct, "Sales by Product"},
    {ReportKind::salesByCategory, "Sales by Category"},
    {ReportKind::salesByCustomerType, "Sales by Customer Type"},
    {ReportKind::outstandingBalances, "Outstanding Balances"},
    {ReportKind::inventoryValue, "Inventory Value"},
    {ReportKind::lowStockInventory, "Low-Stock Inventory"},
    {ReportKind::materialUsage, "Material Usage"},
    {ReportKind::turnaroundTime, "Order Turnaround Time"},
    {ReportKind::cancellationRate, "Order Cancellation Rate"},
    {ReportKind::averageOrderValue, "Average Order Value"},
    {ReportKind::grossMargin, "Gross-Margin Percentage"},
    {ReportKind::revenueGoalProgress, "Revenue-Goal Progress"},
};

} // namespace tallowmere
