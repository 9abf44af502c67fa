/*
 * Keeps a flat, index-based copy of a list of orders for fast totals. Each order gets a row with
 * its dates, status position, refunded flag and a range of line rows; each line gets a row with a
 * product index and a name index. The money columns are held either as exact decimals or as 64-bit
 * whole units of 10^-2, 10^-4 or 10^-8. build makes everything from scratch, while update patches
 * a few changed orders in place when they are in cents and rebuilds otherwise.
 * unrefundedLineTotals sums over unrefunded orders and caches the result until the next change.
 */
#include "services/OrderSnapshot.h"

#include "core/Enumeration.h"
#include "models/Order.h"

#include <algorithm>
#include <unordered_map>

namespace tallowmere {

namespace {

// The status is stored as its position in the enumeration's case list so it fits in one byte; a
// status missing from the list maps to 0.
std::uint8_t statusCode(const CustomerOrder& order) {
    const OrderStatus status = order.status();
    const auto& cases = enumCases<OrderStatus>;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].value == status)
            return std::uint8_t(i);
    return 0;
}

// Below 10^37 units, no sum of the amounts can need rounding.
constexpr unsigned __int128 sumLimit = [] {
    // 10^37 is built at compile time. An unsigned 128-bit value reaches about 3.4 × 10^38, so both
    // the limit and any sum below it fit.
    unsigned __int128 limit = 1;
    for (int i = 0; i < 37; ++i)
        limit *= 10;
    return limit;
}();

// The exponents of the whole units tried, finest last.
constexpr int unitExponents[] = {-2, -4, -8};

// Beyond this many changed orders, making the snapshot anew costs less than placing each.
constexpr std::size_t manyOrders = 1000;

unsigned __int128 magnitude(std::int64_t amount) {
    // Negation is done in 128 bits, so the most negative int64 gets its true magnitude without
    // overflowing.
    return static_cast<unsigned __int128>(amount < 0 ? -static_cast<__int128>(amount) : amount);
}

const QString& productName(const OrderLineItem& line) {
    static const QString customProduct = QStringLiteral("Custom Product");
    // A line with an empty snapshot is counted under the same name as lines actually named "Custom
    // Product".
    return line.productNameSnapshot.isEmpty() ? customProduct : line.productNameSnapshot;
}

// Times are stored as milliseconds since the epoch. The refunded flag lets the sums skip an order
// without reading its payment status again.
OrderSnapshot::Order orderRow(const CustomerOrder& order, std::uint32_t firstLine, std::uint32_t lineCount) {
    return {order.orderDate.toMSecsSinceEpoch(),
            order.dueDate.toMSecsSinceEpoch(),
            firstLine,
            lineCount,
            statusCode(order),
            order.paymentStatus() == PaymentStatus::refunded};
}

// Converts decimals to whole units; false when one is not a whole number of units or does not fit.
bool toUnits(const std::vector<Decimal>& decimals, int exponent, std::vector<std::int64_t>& units,
             unsigned __int128& magnitudes) {
    // Conversion stops at the first amount with no exact whole-unit value: 1.005 fails at -2 but
    // gives 10050 at -4. `magnitudes` keeps adding across calls, so one running total covers all
    // five columns.
    units.clear();
    units.reserve(decimals.size());
    for (const Decimal& decimal : decimals) {
        const std::optional<std::int64_t> whole = decimal.units(exponent);
        if (!whole)
            return false;
        units.push_back(*whole);
        magnitudes += magnitude(*whole);
    }
    return true;
}

// Totals per small index, kept in the order the indexes first appeared.
template <class Amount> class IndexedTotals {
public:
    // Every slot starts as none; any index added later must be below the count given here.
    explicit IndexedTotals(std::size_t indexes) : m_slot(indexes, none) {}

    // Adding to indexes 5, 2 and 5 yields totals for 5 and then 2, with 5 holding both of its
    // amounts.
    void add(std::uint32_t index, const Amount& amount) {
        std::uint32_t& slot = m_slot[index];
        if (slot == none) {
            slot = std::uint32_t(m_totals.size());
            m_totals.push_back({index, {}});
        }
        m_totals[slot].second.add(amount);
    }
    std::vector<std::pair<std::uint32_t, Decimal>> totals(int unitExponent) const {
        std::vector<std::pair<std::uint32_t, Decimal>> totals;
        totals.reserve(m_totals.size());
        for (const auto& [index, sum] : m_totals)
            totals.emplace_back(index, sum.value(unitExponent));
        return totals;
    }

private:
    static constexpr std::uint32_t none = ~std::uint32_t(0);
    std::vector<std::uint32_t> m_slot;
    std::vector<std::pair<std::uint32_t, AmountSum<Amount>>> m_totals;
};

} // namespace

// Row i of every column belongs to m_sources[i], in the order the orders were given.
OrderSnapshot::OrderSnapshot(const std::vector<CustomerOrder*>& orders)
    : m_sources(orders.begin(), orders.end()) {
    build();
}

// The pointer is the key, so nullptr gets one index shared by every line without a product.
// Indexes are handed out in first-seen order.
std::uint32_t OrderSnapshot::productIndex(const Product* product) {
    const auto [found, added] = m_productIndexes.try_emplace(product, std::uint32_t(m_products.size()));
    if (added)
        m_products.push_back(product);
    return found->second;
}

// The address cache only saves hashing the text. On a miss the text map is used and the address is
// then remembered, so 500 lines sharing one stored name hash it once.
std::uint32_t OrderSnapshot::nameIndex(const OrderLineItem& line,
                                       std::unordered_map<const QChar*, std::uint32_t>* byAddress) {
    const QString& name = productName(line);
    if (byAddress) {
        const auto known = byAddress->find(name.constData());
        if (known != byAddress->end())
            return known->second;
    }
    const auto [found, added] = m_nameIndexes.try_emplace(name, std::uint32_t(m_names.size()));
    if (added)
        m_names.push_back(name);
    if (byAddress)
        byAddress->emplace(name.constData(), found->second);
    return found->second;
}

void OrderSnapshot::build() {
    // Lines are counted first so each line column is reserved only once.
    std::size_t lineCount = 0;
    for (const CustomerOrder* order : m_sources)
        lineCount += order->lineItems.size();
    // Nearly always every amount is a whole number of cents: the rows are made in units at once.
    // Names are looked up by their characters' address first: the store shares one copy of a
    // repeated text, so few lookups hash the text itself. (Only while building: a text freed later
    // may leave its address to another.)
    std::unordered_map<const QChar*, std::uint32_t> nameByAddress;
    clearRows(lineCount);
    m_inUnits = true;
    m_unitExponent = unitExponents[0];
    m_units.totalSale.reserve(m_sources.size());
    m_units.expectedGrossProfit.reserve(m_sources.size());
    m_units.remainingBalance.reserve(m_sources.size());
    m_units.lineTotal.reserve(lineCount);
    m_units.lineProfit.reserve(lineCount);
    bool inUnits = true;
    for (const CustomerOrder* order : m_sources) {
        // Passing m_orders.size() as the index appends each order. The loop stops at the first
        // amount that is not a whole number of cents.
        if (!(inUnits = placeInUnits(m_orders.size(), *order, &nameByAddress)))
            break;
    }
    // The fast path is kept only if every amount was in whole cents and the total magnitude stays
    // below the limit.
    if (inUnits && m_magnitudes < sumLimit)
        return;

    nameByAddress.clear();
    // Any rows left from the failed fast path are discarded, and the decimal rows are made from
    // the start.
    clearRows(lineCount);
    m_decimals.totalSale.reserve(m_sources.size());
    m_decimals.expectedGrossProfit.reserve(m_sources.size());
    m_decimals.remainingBalance.reserve(m_sources.size());
    m_decimals.lineTotal.reserve(lineCount);
    m_decimals.lineProfit.reserve(lineCount);
    for (const CustomerOrder* order : m_sources) {
        const auto firstLine = std::uint32_t(m_lines.size());
        for (const OrderLineItem* line : order->lineItems) {
            m_lines.push_back({productIndex(line->product), nameIndex(*line, &nameByAddress)});
            const Decimal total = line->lineTotal();
            m_decimals.lineTotal.push_back(total);
            m_decimals.lineProfit.push_back(total - line->lineCost());
        }
        m_orders.push_back(orderRow(*order, firstLine, std::uint32_t(m_lines.size()) - firstLine));
        m_decimals.totalSale.push_back(order->totalSale);
        m_decimals.expectedGrossProfit.push_back(order->expectedGrossProfit);
        m_decimals.remainingBalance.push_back(order->remainingBalance());
    }
    m_linesInUse = m_lines.size();
    // Cents are tried first, then 10^-4, then 10^-8; the first exponent where every amount is
    // whole and the sum fits wins, and the decimals are then dropped. For example, 0.00125 fails
    // at -2 and at -4 and becomes 125000 at -8.
    for (int exponent : unitExponents) {
        if (convertToUnits(exponent)) {
            m_decimals = {};
            return;
        }
    }
    // When no exponent fits, the decimals stay; m_inUnits was left false by the last conversion
    // attempt.
    m_units = {};
}

// Clearing the rows also drops the cached totals, because the indexes are renumbered.
void OrderSnapshot::clearRows(std::size_t lineCount) {
    m_orders.clear();
    m_lines.clear();
    m_products.clear();
    m_names.clear();
    m_decimals = {};
    m_units = {};
    m_magnitudes = 0;
    m_linesInUse = 0;
    m_productIndexes.clear();
    m_nameIndexes.clear();
    m_unrefundedLineTotals.reset();
    m_orders.reserve(m_sources.size());
    m_lines.reserve(lineCount);
}

void OrderSnapshot::update(const std::vector<CustomerOrder*>& placed,
                           const std::vector<CustomerOrder*>& removed) {
    if (placed.empty() && removed.empty())
        return;
    // Any change invalidates the cached totals.
    m_unrefundedLineTotals.reset();
    // Only whole units of the first exponent tried stay as a snapshot made anew would hold them.
    bool inPlace =
        m_inUnits && m_unitExponent == unitExponents[0] && placed.size() + removed.size() <= manyOrders;
    // Orders are found by pointer with a linear search, which yields the size when the order is
    // absent.
    const auto indexOf = [this](const CustomerOrder* order) {
        return std::size_t(std::find(m_sources.begin(), m_sources.end(), order) - m_sources.begin());
    };
    // Removals run first, so an order that is both removed and placed comes back as a newly
    // appended one. A removed order that is not held is ignored.
    for (const CustomerOrder* order : removed) {
        const std::size_t index = indexOf(order);
        if (index == m_sources.size())
            continue;
        // The row and the source are erased at the same index, which keeps the columns aligned.
        if (inPlace)
            takeOutInUnits(index);
        m_sources.erase(m_sources.begin() + std::ptrdiff_t(index));
    }
    std::vector<const CustomerOrder*> added;
    for (const CustomerOrder* order : placed) {
        const std::size_t index = indexOf(order);
        if (index == m_sources.size())
            added.push_back(order);
        else if (inPlace)
            inPlace = placeInUnits(index, *order);
    }
    // New orders are appended in store insertion order, whatever their order in `placed`.
    std::sort(added.begin(), added.end(), [](const CustomerOrder* a, const CustomerOrder* b) {
        return a->insertionSequence() < b->insertionSequence();
    });
    for (const CustomerOrder* order : added) {
        // Once in-place patching has failed, the remaining orders are only recorded, and the
        // rebuild below makes their rows. That rebuild also runs when the magnitudes reach the
        // limit, or when line rows exceed twice those in use plus 1024: for example, 3,100 rows
        // with 1,000 in use.
        if (inPlace)
            inPlace = placeInUnits(m_sources.size(), *order);
        m_sources.push_back(order);
    }
    // Rebuilt too when most lines are left over from orders since changed.
    if (!inPlace || m_magnitudes >= sumLimit || m_lines.size() > 2 * m_linesInUse + 1024)
        build();
}

// Removes the order's row and its three order amounts, shifting later rows down by one. Its line
// rows stay in m_lines as unused rows and are only taken out of m_linesInUse and m_magnitudes.
void OrderSnapshot::takeOutInUnits(std::size_t index) {
    const Order& order = m_orders[index];
    const auto erase = [index](std::vector<std::int64_t>& amounts) -> unsigned __int128 {
        const std::int64_t amount = amounts[index];
        amounts.erase(amounts.begin() + std::ptrdiff_t(index));
        return magnitude(amount);
    };
    for (std::uint32_t i = order.firstLine; i < order.firstLine + order.lineCount; ++i)
        m_magnitudes -= magnitude(m_units.lineTotal[i]) + magnitude(m_units.lineProfit[i]);
    m_linesInUse -= order.lineCount;
    m_orders.erase(m_orders.begin() + std::ptrdiff_t(index));
    m_magnitudes -=
        erase(m_units.totalSale) + erase(m_units.expectedGrossProfit) + erase(m_units.remainingBalance);
}

bool OrderSnapshot::placeInUnits(std::size_t index, const CustomerOrder& order,
                                 std::unordered_map<const QChar*, std::uint32_t>* nameByAddress) {
    // Amounts are converted at the current exponent; through update that exponent is always -2.
    const auto units = [this](const Decimal& amount) { return amount.units(m_unitExponent); };
    const std::optional<std::int64_t> totalSale = units(order.totalSale);
    const std::optional<std::int64_t> expectedGrossProfit = units(order.expectedGrossProfit);
    const std::optional<std::int64_t> remainingBalance = units(order.remainingBalance());
    // An order amount that fails returns before anything is written. A line that fails midway
    // leaves the earlier lines appended, and the caller's clearing or rebuild discards them.
    if (!totalSale || !expectedGrossProfit || !remainingBalance)
        return false;
    // Line rows are always appended at the end, even when an order is replaced, so the ranges of
    // other rows stay valid.
    const auto firstLine = std::uint32_t(m_lines.size());
    for (const OrderLineItem* line : order.lineItems) {
        const Decimal total = line->lineTotal();
        const std::optional<std::int64_t> lineTotal = units(total);
        const std::optional<std::int64_t> lineProfit = units(total - line->lineCost());
        if (!lineTotal || !lineProfit)
            return false;
        m_lines.push_back({productIndex(line->product), nameIndex(*line, nameByAddress)});
        m_units.lineTotal.push_back(*lineTotal);
        m_units.lineProfit.push_back(*lineProfit);
        m_magnitudes += magnitude(*lineTotal) + magnitude(*lineProfit);
    }
    const Order row = orderRow(order, firstLine, std::uint32_t(m_lines.size()) - firstLine);
    m_linesInUse += row.lineCount;
    m_magnitudes += magnitude(*totalSale) + magnitude(*expectedGrossProfit) + magnitude(*remainingBalance);
    if (index == m_orders.size()) {
        m_orders.push_back(row);
        m_units.totalSale.push_back(*totalSale);
        m_units.expectedGrossProfit.push_back(*expectedGrossProfit);
        m_units.remainingBalance.push_back(*remainingBalance);
        return true;
    }
    // The old row's line count and amounts are subtracted before it is overwritten; its old line
    // rows become unused.
    m_linesInUse -= m_orders[index].lineCount;
    for (std::uint32_t i = m_orders[index].firstLine;
         i < m_orders[index].firstLine + m_orders[index].lineCount; ++i)
        m_magnitudes -= magnitude(m_units.lineTotal[i]) + magnitude(m_units.lineProfit[i]);
    m_magnitudes -= magnitude(m_units.totalSale[index]) + magnitude(m_units.expectedGrossProfit[index]) +
                    magnitude(m_units.remainingBalance[index]);
    m_orders[index] = row;
    m_units.totalSale[index] = *totalSale;
    m_units.expectedGrossProfit[index] = *expectedGrossProfit;
    m_units.remainingBalance[index] = *remainingBalance;
    return true;
}

// Whole units add exactly as long as no sum reaches 38 digits, which no subset of the amounts can
// when all of them together stay below 10^37 units.
bool OrderSnapshot::convertToUnits(int exponent) {
    // All five columns are converted into fresh unit vectors. The exponent and the magnitude total
    // are recorded even when the conversion fails.
    unsigned __int128 magnitudes = 0;
    m_inUnits = toUnits(m_decimals.totalSale, exponent, m_units.totalSale, magnitudes) &&
                toUnits(m_decimals.expectedGrossProfit, exponent, m_units.expectedGrossProfit, magnitudes) &&
                toUnits(m_decimals.remainingBalance, exponent, m_units.remainingBalance, magnitudes) &&
                toUnits(m_decimals.lineTotal, exponent, m_units.lineTotal, magnitudes) &&
                toUnits(m_decimals.lineProfit, exponent, m_units.lineProfit, magnitudes) &&
                magnitudes < sumLimit;
    m_unitExponent = exponent;
    m_magnitudes = magnitudes;
    return m_inUnits;
}

// The totals are computed on the first call after a change and then cached. The reference stays
// valid until update or a rebuild resets the cache.
const OrderSnapshot::LineTotals& OrderSnapshot::unrefundedLineTotals() const {
    if (!m_unrefundedLineTotals)
        m_unrefundedLineTotals = m_inUnits ? sumUnrefundedLines(m_units) : sumUnrefundedLines(m_decimals);
    return *m_unrefundedLineTotals;
}

// Line totals are summed per product and line profits per name, each in order of first appearance
// among unrefunded orders, and then turned into decimals at m_unitExponent.
template <class Amount>
OrderSnapshot::LineTotals OrderSnapshot::sumUnrefundedLines(const Amounts<Amount>& amounts) const {
    IndexedTotals<Amount> byProduct(m_products.size());
    IndexedTotals<Amount> byName(m_names.size());
    for (const Order& order : m_orders) {
        if (order.refunded)
            continue;
        for (std::uint32_t i = order.firstLine; i < order.firstLine + order.lineCount; ++i) {
            byProduct.add(m_lines[i].product, amounts.lineTotal[i]);
            byName.add(m_lines[i].name, amounts.lineProfit[i]);
        }
    }
    return {byProduct.totals(m_unitExponent), byName.totals(m_unitExponent)};
}

} // namespace tallowmere
