/*
 * Holds the reports screen's choices (report kind, start and end moments, stored records) and
 * caches what they produce. The on-screen report and the four card figures are each built on first
 * read and dropped by rangeChanged; a kind change drops only the report. The export path builds a
 * fresh report in plain digits and leaves the cache alone. Both paths use the normalized range, so
 * a start after the end still gives a proper span.
 */
#include "viewmodels/reports/ReportsScreenModel.h"

#include "core/MoneyText.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "services/reports/BusinessReportService.h"
#include "services/reports/OrdersInRange.h"

namespace tallowmere {

ReportsScreenModel::ReportsScreenModel(Calendar calendar, const Clock& clock)
    : m_calendar(std::move(calendar)), m_endDate(clock()) {
    // If stepping back a month gives an invalid moment, the range starts at now and covers a
    // single moment rather than holding an invalid date.
    const QDateTime monthBefore = m_calendar.addingMonths(-1, m_endDate);
    m_startDate = monthBefore.isValid() ? monthBefore : m_endDate;
}

void ReportsScreenModel::setRecords(std::vector<CustomerOrder*> orders,
                                    std::vector<InventoryMaterial*> inventory,
                                    const BusinessSettings* settings) {
    m_orders = std::move(orders);
    m_inventory = std::move(inventory);
    m_settings = settings;
    rangeChanged();
}

void ReportsScreenModel::setSelectedReport(ReportKind kind) {
    m_selectedReport = kind;
    // Only the report depends on the kind; figures() never reads it, so the card figures stay
    // cached.
    m_report.reset();
}

void ReportsScreenModel::setStartDate(const QDateTime& moment) {
    m_startDate = moment;
    rangeChanged();
}

void ReportsScreenModel::setEndDate(const QDateTime& moment) {
    m_endDate = moment;
    rangeChanged();
}

QDateTime ReportsScreenModel::onDay(QDate day, const QDateTime& keepingTimeOf) const {
    // The time of day is read in the calendar's zone so the new day keeps the same wall-clock time
    // there: a start at 09:30 moved to another day stays at 09:30. If the combined moment is
    // invalid, the old moment is returned unchanged.
    const QDateTime moved(day, keepingTimeOf.toTimeZone(m_calendar.timeZone()).time(), m_calendar.timeZone());
    return moved.isValid() ? moved : keepingTimeOf;
}

void ReportsScreenModel::rangeChanged() {
    m_report.reset();
    m_figures.reset();
}

const BusinessReport& ReportsScreenModel::report() const {
    if (!m_report) {
        m_report = BusinessReportService::report(m_selectedReport, normalizedStartDate(), normalizedEndDate(),
                                                 m_orders, m_inventory, m_settings, m_calendar,
                                                 ReportFigures::onScreen);
    }
    return *m_report;
}

BusinessReport ReportsScreenModel::exportedReport() const {
    return BusinessReportService::report(m_selectedReport, normalizedStartDate(), normalizedEndDate(),
                                         m_orders, m_inventory, m_settings, m_calendar, ReportFigures::plain);
}

QString ReportsScreenModel::rowBadgeText() const {
    return plainNumberText(report().rows.size()) + QStringLiteral(" rows");
}

const ReportRangeFigures& ReportsScreenModel::figures() const {
    if (!m_figures) {
        ReportRangeFigures figures;
        // Each order that OrdersInRange passes adds one to the count and adds its sale total and
        // expected gross profit to the sums. The low-stock count below takes every material,
        // whatever the range.
        OrdersInRange(m_orders, normalizedStartDate(), normalizedEndDate())
            .forEach([&](const CustomerOrder& order) {
                ++figures.ordersInRange;
                figures.revenueInRange += order.totalSale;
                figures.profitInRange += order.expectedGrossProfit;
            });
        for (const InventoryMaterial* material : m_inventory)
            figures.lowStockMaterials += material->isLowStock() ? 1 : 0;
        m_figures = figures;
    }
    return *m_figures;
}

std::array<QString, 4> ReportsScreenModel::cardValues() const {
    const ReportRangeFigures& f = figures();
    return {plainNumberText(f.ordersInRange), currencyString(f.revenueInRange),
            currencyString(f.profitInRange), plainNumberText(f.lowStockMaterials)};
}

QString ReportsScreenModel::csvFileName() const {
    return safeFilename(rawValue(m_selectedReport) + QStringLiteral("-report.csv"));
}

QString ReportsScreenModel::printedMessage() const {
    return QStringLiteral("Print dialog opened for ") + report().title + u'.';
}

QString safeFilename(QString text) {
    return text.replace(u'/', u'-').replace(u':', u'-').replace(u' ', u'-');
}

} // namespace tallowmere
