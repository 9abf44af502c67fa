#pragma once

#include "core/Decimal.h"

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tallowmere {

class CustomerOrder;
class OrderLineItem;
class Product;

// A running total of a snapshot's amounts: whole units add as integers (the snapshot has made sure no
// sum of them needs rounding), decimals as decimals. `value` gives the total as a decimal.
template <class Amount> struct AmountSum;
template <> struct AmountSum<std::int64_t> {
    __int128 units = 0;
    void add(std::int64_t amount) { units += amount; }
    // Adds without a branch, so a pass over many orders does not stall on unpredictable conditions.
    void addIf(bool counts, std::int64_t amount) { units += counts ? amount : 0; }
    Decimal value(int unitExponent) const { return Decimal::fromUnits(units, unitExponent); }
};
template <> struct AmountSum<Decimal> {
    Decimal total;
    void add(const Decimal& amount) { total += amount; }
    void addIf(bool counts, const Decimal& amount) {
        if (counts)
            total += amount;
    }
    Decimal value(int) const { return total; }
};

// A compact copy of what figures over many orders read: each order's moments as milliseconds since
// the epoch, its status and payment as small codes, its lines with their product and name as small
// indexes, and the amounts in arrays of their own. A pass over it compares and adds plain numbers; it
// never converts a date, compares a text or reads a record. Made once from the orders and read by any
// number of passes; after a change only the changed orders' rows are made again (`update`).
class OrderSnapshot {
public:
    struct Order {
        std::int64_t orderDate; // milliseconds since the epoch
        std::int64_t dueDate;
        std::uint32_t firstLine; // the order's lines are lines()[firstLine, firstLine + lineCount)
        std::uint32_t lineCount;
        std::uint8_t status; // position in the list of all order statuses; a text naming none reads as New
        bool refunded;       // the payment status is Refunded
    };
    struct Line {
        std::uint32_t product; // index into products(); lines without a product share one
        std::uint32_t name;    // index into names()
    };
    // One array per amount, in the order of orders() and lines().
    template <class Amount> struct Amounts {
        std::vector<Amount> totalSale;
        std::vector<Amount> expectedGrossProfit;
        std::vector<Amount> remainingBalance;
        std::vector<Amount> lineTotal;  // the line's total
        std::vector<Amount> lineProfit; // its total less its cost
    };

    // Totals per index of products() or names(), in the order the indexes first appear.
    struct LineTotals {
        std::vector<std::pair<std::uint32_t, Decimal>> totalByProduct; // the lines' totals
        std::vector<std::pair<std::uint32_t, Decimal>> profitByName;   // their totals less their costs
    };

    // `orders` in the order the store keeps them.
    explicit OrderSnapshot(const std::vector<CustomerOrder*>& orders);

    // Takes out the rows of `removed` and makes the rows of `placed` (new or changed orders) again;
    // new orders follow the others in the order they were inserted, as a snapshot made anew would
    // hold them. When an amount no longer fits the whole units, or when many orders changed, the
    // snapshot is made anew from its orders.
    void update(const std::vector<CustomerOrder*>& placed, const std::vector<CustomerOrder*>& removed);

    const std::vector<Order>& orders() const { return m_orders; }
    const std::vector<Line>& lines() const { return m_lines; }
    // The distinct products of the lines (none for lines without one), in order of first use.
    const std::vector<const Product*>& products() const { return m_products; }
    // The distinct product names of the lines, an empty one read as "Custom Product".
    const std::vector<QString>& names() const { return m_names; }

    // The amounts as whole numbers of units of 10^unitExponent(), when every amount is one and no
    // sum of them can need rounding (money nearly always); `decimals()` is empty then. Otherwise
    // `units()` is empty and the amounts are decimals.
    const Amounts<std::int64_t>& units() const { return m_units; }
    int unitExponent() const { return m_unitExponent; }
    const Amounts<Decimal>& decimals() const { return m_decimals; }
    bool inUnits() const { return m_inUnits; }

    // The line totals of the orders whose payment is not Refunded; they do not depend on the clock,
    // so they are worked out once, when first asked for.
    const LineTotals& unrefundedLineTotals() const;

private:
    void build();
    // Empties the rows, with room for every order and `lineCount` lines.
    void clearRows(std::size_t lineCount);
    std::uint32_t productIndex(const Product* product);
    // The index of the line's product name; `byAddress` (while building) remembers the names' characters.
    std::uint32_t nameIndex(const OrderLineItem& line,
                            std::unordered_map<const QChar*, std::uint32_t>* byAddress = nullptr);
    // Replaces the rows of order `index` (one past the last adds it); false when an amount does not
    // fit the whole units.
    bool placeInUnits(std::size_t index, const CustomerOrder& order,
                      std::unordered_map<const QChar*, std::uint32_t>* nameByAddress = nullptr);
    void takeOutInUnits(std::size_t index);
    bool convertToUnits(int exponent);
    template <class Amount> LineTotals sumUnrefundedLines(const Amounts<Amount>& amounts) const;

    std::vector<const CustomerOrder*> m_sources; // the order of each of m_orders
    std::vector<Order> m_orders;
    std::vector<Line> m_lines;
    std::vector<const Product*> m_products;
    std::vector<QString> m_names;
    Amounts<Decimal> m_decimals;
    Amounts<std::int64_t> m_units;
    int m_unitExponent = 0;
    bool m_inUnits = false;
    unsigned __int128 m_magnitudes = 0; // of every amount in units, to know that no sum needs rounding
    std::size_t m_linesInUse = 0;       // the rest of m_lines belonged to orders since changed
    std::unordered_map<const Product*, std::uint32_t> m_productIndexes;
    std::unordered_map<QString, std::uint32_t> m_nameIndexes;
    mutable std::optional<LineTotals> m_unrefundedLineTotals;
};

} // namespace tallowmere
