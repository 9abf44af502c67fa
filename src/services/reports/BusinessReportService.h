#pragma once

#include "core/Calendar.h"
#include "services/reports/BusinessReport.h"
#include "services/reports/ReportKind.h"

#include <QDateTime>

#include <vector>

namespace tallowmere {

class BusinessSettings;
class CustomerOrder;
class InventoryMaterial;

// Builds one business report over a date range from the stored orders, materials and settings.
struct BusinessReportService {
    // The report of `kind` over the orders dated from `startDate` to `endDate`, both moments included
    // (a start after the end leaves no order in range; the caller orders the two). The two inventory
    // kinds list `inventory` whatever the range; only revenue-goal progress reads `settings` (a goal of
    // 0 without one). Dates are read in `calendar`; counts, quantities and percentages are written as
    // `figures` asks. Never fails.
    static BusinessReport report(ReportKind kind, const QDateTime& startDate, const QDateTime& endDate,
                                 const std::vector<CustomerOrder*>& orders,
                                 const std::vector<InventoryMaterial*>& inventory,
                                 const BusinessSettings* settings,
                                 const Calendar& calendar = Calendar::current(),
                                 ReportFigures figures = ReportFigures::plain);

    // The kind's title followed by the two dates: "Monthly Sales Jan 5, 2026 - Feb 5, 2026".
    static QString title(ReportKind kind, const QDateTime& startDate, const QDateTime& endDate,
                         const Calendar& calendar = Calendar::current());
    // The sentence saying what the kind's rows show.
    static QString summary(ReportKind kind);
};

} // namespace tallowmere
