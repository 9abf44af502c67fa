#pragma once

#include "core/Calendar.h"
#include "services/reports/BusinessReport.h"
#include "services/reports/OrdersInRange.h"

#include <vector>

namespace tallowmere {

class InventoryMaterial;

// The row lists of the business reports, each from one pass over the orders in range (or over the
// materials). Groups are listed by their label in plain character order (code units, capitals before
// lower case, not the locale's order), so date labels stand in text order, not in date order. Counts and
// quantities are written as `figures` asks, plain digits unless asked otherwise, and their unit words
// never change with the count ("1 orders").
namespace ReportRowBuilders {

enum class DateGrouping { day, week, month };

// Sales per day ("Mar 5, 2026"), week ("Week of Mar 1, 2026") or month ("March 2026") of the order date.
std::vector<BusinessReportRow> groupedOrderRows(const OrdersInRange& orders, DateGrouping grouping,
                                                const Calendar& calendar,
                                                ReportFigures figures = ReportFigures::plain);
// Expected gross profit per month, labelled "2026-03".
std::vector<BusinessReportRow> groupedProfitRows(const OrdersInRange& orders, const Calendar& calendar,
                                                 ReportFigures figures = ReportFigures::plain);
// Quantity and revenue per product name snapshot; an empty name counts as "Custom Product".
std::vector<BusinessReportRow> productRows(const OrdersInRange& orders,
                                           ReportFigures figures = ReportFigures::plain);
// Line revenue per category of the line's product; "Custom" for lines without a product.
std::vector<BusinessReportRow> categoryRows(const OrdersInRange& orders);
// Sales per customer type; "Unknown" for orders without a customer.
std::vector<BusinessReportRow> customerTypeRows(const OrdersInRange& orders,
                                                ReportFigures figures = ReportFigures::plain);
// Orders that still owe money and were not refunded, whatever their status, earliest due first.
std::vector<BusinessReportRow> balanceRows(const OrdersInRange& orders, const Calendar& calendar);
// Reserved quantity per material name snapshot, deducted or not.
std::vector<BusinessReportRow> materialRows(const OrdersInRange& orders,
                                            ReportFigures figures = ReportFigures::plain);
// Whole days from order date to due date, one row per order in list order.
std::vector<BusinessReportRow> turnaroundRows(const OrdersInRange& orders, const Calendar& calendar,
                                              ReportFigures figures = ReportFigures::plain);
// Every material with its stock value.
std::vector<BusinessReportRow> inventoryValueRows(const std::vector<InventoryMaterial*>& inventory,
                                                  ReportFigures figures = ReportFigures::plain);
// The materials whose available quantity is at or below their reorder point.
std::vector<BusinessReportRow> lowStockRows(const std::vector<InventoryMaterial*>& inventory,
                                            ReportFigures figures = ReportFigures::plain);

} // namespace ReportRowBuilders

} // namespace tallowmere
