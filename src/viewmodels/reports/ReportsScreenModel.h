#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"
#include "services/reports/BusinessReport.h"
#include "services/reports/ReportKind.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tallowmere {

class BusinessSettings;
class CustomerOrder;
class InventoryMaterial;

// The figures of the four cards above a report.
struct ReportRangeFigures {
    std::int64_t ordersInRange = 0;
    Decimal revenueInRange;
    Decimal profitInRange;
    std::int64_t lowStockMaterials = 0; // of every material, whatever the range
};

// The reports screen without its widgets: the chosen kind and range, the report over them, the row
// badge, the four cards and the texts of the export and print actions. The range runs from the earlier
// of the two chosen moments to the later, both included; the moments themselves stay as chosen.
class ReportsScreenModel {
public:
    // Starts on Monthly Sales over the month up to now: from now less a month to now.
    ReportsScreenModel(Calendar calendar, const Clock& clock);

    // Every stored order by order date, every material by name, and the first settings record (none
    // without one).
    void setRecords(std::vector<CustomerOrder*> orders, std::vector<InventoryMaterial*> inventory,
                    const BusinessSettings* settings);

    ReportKind selectedReport() const { return m_selectedReport; }
    void setSelectedReport(ReportKind kind);

    const QDateTime& startDate() const { return m_startDate; }
    const QDateTime& endDate() const { return m_endDate; }
    void setStartDate(const QDateTime& moment);
    void setEndDate(const QDateTime& moment);
    // A date chosen in a picker that shows the date only: the moment keeps its time of day.
    void setStartDay(QDate day) { setStartDate(onDay(day, m_startDate)); }
    void setEndDay(QDate day) { setEndDate(onDay(day, m_endDate)); }
    QDate startDay() const { return m_calendar.date(m_startDate); }
    QDate endDay() const { return m_calendar.date(m_endDate); }

    QDateTime normalizedStartDate() const { return std::min(m_startDate, m_endDate); }
    QDateTime normalizedEndDate() const { return std::max(m_startDate, m_endDate); }

    // The selected report as the screen shows it, its figures in the locale's digits.
    const BusinessReport& report() const;
    // The same report as its CSV file and its print carry it, its figures in plain digits.
    BusinessReport exportedReport() const;
    // "12 rows"; the word stays the same for every count.
    QString rowBadgeText() const;
    bool hasRows() const { return !report().rows.empty(); }

    const ReportRangeFigures& figures() const;
    // The cards' values in card order: orders, revenue, profit, low stock.
    std::array<QString, 4> cardValues() const;

    // The proposed name of the CSV file: the kind's title (not the dated one) made safe.
    QString csvFileName() const;
    // The status line once the print dialog has closed, printed or not.
    QString printedMessage() const;

private:
    QDateTime onDay(QDate day, const QDateTime& keepingTimeOf) const;
    void rangeChanged();

    Calendar m_calendar;
    std::vector<CustomerOrder*> m_orders;
    std::vector<InventoryMaterial*> m_inventory;
    const BusinessSettings* m_settings = nullptr;
    ReportKind m_selectedReport = ReportKind::monthlySales;
    QDateTime m_startDate;
    QDateTime m_endDate;
    // What the current choices give, worked out when first read after a change.
    mutable std::optional<BusinessReport> m_report;
    mutable std::optional<ReportRangeFigures> m_figures;
};

// A file name from a title: every "/", ":" and " " becomes "-".
QString safeFilename(QString text);

} // namespace tallowmere
