/*
 * Builds the row lists of the business reports from the orders in range or from the material list.
 * Amounts are summed into Totals, first under hash keys such as a group's start date, a product
 * name or an enumeration case. They are then copied into a std::map keyed by label, so those rows
 * come out in label order. Balance, turnaround and inventory rows keep list order instead, with
 * balances then stably sorted by due date. Order moments are read through LocalDays, so each falls
 * on the calendar's wall-clock date.
 */
#include "services/reports/ReportRowBuilders.h"

#include "core/AppLocale.h"
#include "core/DateText.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Product.h"
#include "services/reports/LocalDays.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <map>

namespace tallowmere::ReportRowBuilders {

namespace {

// A sum of amounts together with how many were added; merging adds both parts, so a merged count
// is still the number of orders or lines behind the amount.
struct Totals {
    Decimal amount;
    std::int64_t count = 0;

    void add(const Decimal& value) {
        amount += value;
        ++count;
    }
    void add(const Totals& other) {
        amount += other.amount;
        count += other.count;
    }
};

// Totals kept under keys of any kind, in the order the keys first appear.
template <class Key> class KeyedTotals {
public:
    // A key seen for the first time gets the next slot with empty totals. The returned reference
    // can dangle once a new key is added, since the vector may reallocate, so use it before the
    // next lookup.
    Totals& operator[](const Key& key) {
        auto found = m_slotOfKey.find(key);
        if (found == m_slotOfKey.end()) {
            found = m_slotOfKey.insert(key, m_slots.size());
            m_slots.push_back({key, {}});
        }
        return m_slots[found.value()].second;
    }
    const std::vector<std::pair<Key, Totals>>& entries() const { return m_slots; }

private:
    QHash<Key, std::size_t> m_slotOfKey;
    std::vector<std::pair<Key, Totals>> m_slots;
};

// Labels in plain character order: QString's operator< compares UTF-16 code units.
using TotalsByLabel = std::map<QString, Totals>;

QString countText(std::int64_t count, const char* unit, ReportFigures figures) {
    return reportFigureText(count, figures) + u' ' + QLatin1String(unit);
}

// One row per label in the map's order: the label, the summed amount as currency, and the count
// followed by its unit.
std::vector<BusinessReportRow> rowsOf(const TotalsByLabel& totals, const char* unit, ReportFigures figures) {
    std::vector<BusinessReportRow> rows;
    rows.reserve(totals.size());
    for (const auto& [label, sum] : totals)
        rows.push_back({label, currencyString(sum.amount), countText(sum.count, unit, figures)});
    return rows;
}

QDate groupStart(QDate day, DateGrouping grouping, Qt::DayOfWeek firstWeekday) {
    switch (grouping) {
    case DateGrouping::day:
        return day;
    case DateGrouping::week:
        // Takes off the days since the calendar's first weekday. With Sunday (7) first, a
        // Wednesday (3) goes back (3 - 7 + 7) % 7 = 3 days; with Monday (1) first, a Sunday (7)
        // goes back 6. The + 7 keeps the left side of % non-negative.
        return day.addDays(-((day.dayOfWeek() - int(firstWeekday) + 7) % 7));
    case DateGrouping::month:
        return QDate(day.year(), day.month(), 1);
    }
    // Reached only for a value outside the three cases.
    return day;
}

QString groupLabel(QDate start, DateGrouping grouping) {
    switch (grouping) {
    case DateGrouping::day:
        return mediumDate(start);
    case DateGrouping::week:
        return appLocale().toString(start, QStringLiteral("'Week of' MMM d, yyyy"));
    case DateGrouping::month:
        return appLocale().toString(start, QStringLiteral("MMMM yyyy"));
    }
    return {};
}

// Totals of the orders per calendar date that starts their group, then per label of that date.
template <class AmountOf>
TotalsByLabel totalsByDateLabel(const OrdersInRange& orders, const Calendar& calendar, DateGrouping grouping,
                                AmountOf amountOf, const std::function<QString(QDate)>& label) {
    // One LocalDays serves the whole pass, so its cached offsets are shared by every order.
    LocalDays days(calendar);
    KeyedTotals<qint64> byGroupStart;
    orders.forEach([&](const CustomerOrder& order) {
        const QDate day = days.date(order.orderDate.toMSecsSinceEpoch());
        // Keyed by the Julian day of the group's start, so each group's label is made once rather
        // than once per order.
        byGroupStart[groupStart(day, grouping, calendar.firstWeekday()).toJulianDay()].add(amountOf(order));
    });
    TotalsByLabel byLabel;
    for (const auto& [julianDay, totals] : byGroupStart.entries())
        byLabel[label(QDate::fromJulianDay(julianDay))].add(totals);
    return byLabel;
}

// Totals kept per case of an enumeration, in its declaration order, with one more slot after the cases
// for the fallback label.
template <class E> class TotalsPerCase {
public:
    // The fallback slot's index is the number of cases, one past the last case.
    static constexpr std::size_t fallback = std::size(enumCases<E>);

    // An enumeration's cases are listed in declaration order, so a case's value is its position.
    Totals& operator[](E value) { return m_totals[std::size_t(value)]; }
    Totals& forFallback() { return m_totals[fallback]; }

    TotalsByLabel byLabel(const QString& fallbackLabel) const {
        TotalsByLabel byLabel;
        // Slots with nothing added make no row. The fallback slot is read last, and a case whose
        // name equals the fallback label shares its row.
        for (std::size_t i = 0; i <= fallback; ++i) {
            if (m_totals[i].count > 0)
                byLabel[i == fallback ? fallbackLabel : displayName(enumCases<E>[i].value)].add(m_totals[i]);
        }
        return byLabel;
    }

private:
    std::array<Totals, fallback + 1> m_totals;
};

// Visits the lines of the orders in range, in order. The lines are gathered first, so that each can
// be fetched from memory ahead of its visit.
template <class Visit> void forEachLine(const OrdersInRange& orders, Visit visit) {
    std::vector<const OrderLineItem*> lines;
    orders.forEach([&](const CustomerOrder& order) {
        lines.insert(lines.end(), order.lineItems.begin(), order.lineItems.end());
    });
    constexpr std::size_t ahead = 16;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + ahead < lines.size()) {
            __builtin_prefetch(lines[i + ahead]);
            __builtin_prefetch(&lines[i + ahead]->unitRetailPrice);
        }
        visit(*lines[i]);
    }
}

QString customerName(const CustomerOrder& order) {
    return order.customer ? order.customer->name : QStringLiteral("Customer");
}

} // namespace

std::vector<BusinessReportRow> groupedOrderRows(const OrdersInRange& orders, DateGrouping grouping,
                                                const Calendar& calendar, ReportFigures figures) {
    // The amount is each order's total sale, and the third column counts the orders in each group.
    return rowsOf(totalsByDateLabel(
                      orders, calendar, grouping, [](const CustomerOrder& order) { return order.totalSale; },
                      [grouping](QDate start) { return groupLabel(start, grouping); }),
                  "orders", figures);
}

std::vector<BusinessReportRow> groupedProfitRows(const OrdersInRange& orders, const Calendar& calendar,
                                                 ReportFigures figures) {
    return rowsOf(totalsByDateLabel(
                      orders, calendar, DateGrouping::month,
                      [](const CustomerOrder& order) { return order.expectedGrossProfit; },
                      [](QDate start) { return appLocale().toString(start, QStringLiteral("yyyy-MM")); }),
                  "orders", figures);
}

std::vector<BusinessReportRow> productRows(const OrdersInRange& orders, ReportFigures figures) {
    struct ProductTotals {
        Decimal quantity; // summed exactly: no count of units can overflow
        Decimal revenue;
    };
    // Summed in a hash, then copied into a std::map so the rows come out by name; the hash alone
    // has no fixed order.
    QHash<QString, ProductTotals> byName;
    const QString customProduct = QStringLiteral("Custom Product");
    forEachLine(orders, [&](const OrderLineItem& line) {
        // Lines with an empty name snapshot share the "Custom Product" row, along with any line
        // actually named so.
        ProductTotals& totals =
            byName[line.productNameSnapshot.isEmpty() ? customProduct : line.productNameSnapshot];
        totals.quantity += Decimal(line.quantity);
        totals.revenue += line.lineTotal();
    });
    const std::map<QString, ProductTotals> sorted(byName.keyValueBegin(), byName.keyValueEnd());
    std::vector<BusinessReportRow> rows;
    rows.reserve(sorted.size());
    for (const auto& [name, totals] : sorted)
        rows.push_back({name, currencyString(totals.revenue),
                        reportFigureText(totals.quantity, figures) + QStringLiteral(" units")});
    return rows;
}

std::vector<BusinessReportRow> categoryRows(const OrdersInRange& orders) {
    TotalsPerCase<ProductCategory> totals;
    // Lines whose product pointer is null go to the fallback slot, labelled "Custom". The third
    // column is fixed text, so no count is shown and no figures are taken.
    forEachLine(orders, [&](const OrderLineItem& line) {
        (line.product ? totals[line.product->category()] : totals.forFallback()).add(line.lineTotal());
    });
    std::vector<BusinessReportRow> rows;
    for (const auto& [label, sum] : totals.byLabel(QStringLiteral("Custom")))
        rows.push_back({label, currencyString(sum.amount), QStringLiteral("Product category revenue")});
    return rows;
}

std::vector<BusinessReportRow> customerTypeRows(const OrdersInRange& orders, ReportFigures figures) {
    TotalsPerCase<CustomerType> totals;
    // Each order counts once, under its customer's type, with its total sale as the amount.
    orders.forEach([&](const CustomerOrder& order) {
        (order.customer ? totals[order.customer->customerType()] : totals.forFallback()).add(order.totalSale);
    });
    return rowsOf(totals.byLabel(QStringLiteral("Unknown")), "orders", figures);
}

std::vector<BusinessReportRow> balanceRows(const OrdersInRange& orders, const Calendar& calendar) {
    // Each row is made while its order is at hand, in list order, and the rows are sorted after.
    struct Owed {
        std::int64_t due;
        BusinessReportRow row;
    };
    // Each entry keeps the due moment beside its row as the sort key, because the row holds only
    // the formatted date.
    std::vector<Owed> owed;
    LocalDays days(calendar);
    DateTexts dueTexts(abbreviatedDate);
    orders.forEach([&](const CustomerOrder& order) {
        const Decimal balance = order.remainingBalance();
        // Only a positive remaining balance counts; a zero or negative balance, or a refunded
        // order, makes no row.
        if (balance > Decimal(0) && order.paymentStatus() != PaymentStatus::refunded) {
            const std::int64_t due = order.dueDate.toMSecsSinceEpoch();
            owed.push_back({due,
                            {order.orderNumber, currencyString(balance),
                             customerName(order) + QStringLiteral(" due ") + dueTexts.text(days.date(due))}});
        }
    });
    // The sort is stable, so orders due at the same moment keep their list order.
    std::stable_sort(owed.begin(), owed.end(), [](const Owed& a, const Owed& b) { return a.due < b.due; });
    std::vector<BusinessReportRow> rows;
    rows.reserve(owed.size());
    for (Owed& entry : owed)
        rows.push_back(std::move(entry.row));
    return rows;
}

std::vector<BusinessReportRow> materialRows(const OrdersInRange& orders, ReportFigures figures) {
    QHash<QString, Decimal> byName;
    // Every reservation of an order in range adds its quantity under its material name snapshot,
    // so reservations of one material from many orders sum into one row.
    orders.forEach([&](const CustomerOrder& order) {
        for (const InventoryReservation* reservation : order.materialReservations)
            byName[reservation->materialNameSnapshot] += reservation->quantity;
    });
    // Copied into a std::map for name order, as in productRows.
    const std::map<QString, Decimal> sorted(byName.keyValueBegin(), byName.keyValueEnd());
    std::vector<BusinessReportRow> rows;
    rows.reserve(sorted.size());
    for (const auto& [name, quantity] : sorted)
        rows.push_back(
            {name, reportFigureText(quantity, figures), QStringLiteral("Reserved or used quantity")});
    return rows;
}

std::vector<BusinessReportRow> turnaroundRows(const OrdersInRange& orders, const Calendar& calendar,
                                              ReportFigures figures) {
    LocalDays days(calendar);
    const QString separator = QStringLiteral(" \u2022 ");
    std::vector<BusinessReportRow> rows;
    orders.forEach([&](const CustomerOrder& order) {
        // Counted on the calendar's wall clock; a due date before the order date gives a negative
        // count.
        const std::int64_t wholeDays =
            wholeDaysBetween(days, order.orderDate.toMSecsSinceEpoch(), order.dueDate.toMSecsSinceEpoch());
        // One row per order, never grouped or sorted; the third column joins the customer name and
        // the status name.
        rows.push_back({order.orderNumber, countText(wholeDays, "days", figures),
                        customerName(order) + separator + displayName(order.status())});
    });
    return rows;
}

std::vector<BusinessReportRow> inventoryValueRows(const std::vector<InventoryMaterial*>& inventory,
                                                  ReportFigures figures) {
    std::vector<BusinessReportRow> rows;
    rows.reserve(inventory.size());
    // Every material gets a row, in the list's order, whatever its quantity.
    for (const InventoryMaterial* material : inventory) {
        rows.push_back({material->name, currencyString(material->inventoryValue()),
                        reportFigureText(material->quantityOnHand, figures) + u' ' +
                            displayName(material->unitOfMeasure()) + QStringLiteral(" at ") +
                            currencyString(material->averageUnitCost)});
    }
    return rows;
}

std::vector<BusinessReportRow> lowStockRows(const std::vector<InventoryMaterial*>& inventory,
                                            ReportFigures figures) {
    std::vector<BusinessReportRow> rows;
    for (const InventoryMaterial* material : inventory) {
        // isLowStock alone decides which materials appear; each row shows the available quantity
        // beside the reorder point and the reorder quantity.
        if (!material->isLowStock())
            continue;
        rows.push_back({material->name, reportFigureText(material->quantityAvailable(), figures),
                        QStringLiteral("Reorder point ") + reportFigureText(material->reorderPoint, figures) +
                            QStringLiteral(", reorder quantity ") +
                            reportFigureText(material->reorderQuantity, figures)});
    }
    return rows;
}

} // namespace tallowmere::ReportRowBuilders
