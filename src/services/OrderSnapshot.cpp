#include "services/OrderSnapshot.h"

#include "core/Enumeration.h"
#include "models/Order.h"

#include <unordered_map>

namespace tallowmere {

namespace {

// Indexes of distinct values in order of first use. Texts are looked up by their characters'
// address first: the store shares one copy of a repeated text, so few lookups hash the text itself.
class TextIndexes {
public:
    std::uint32_t indexOf(const QString& text, std::vector<QString>& texts) {
        const auto known = m_byAddress.find(text.constData());
        if (known != m_byAddress.end())
            return known->second;
        auto [found, added] = m_byText.try_emplace(text, std::uint32_t(texts.size()));
        if (added)
            texts.push_back(text);
        m_byAddress.emplace(text.constData(), found->second);
        return found->second;
    }

private:
    std::unordered_map<const QChar*, std::uint32_t> m_byAddress;
    std::unordered_map<QString, std::uint32_t> m_byText;
};

} // namespace

namespace {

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
    unsigned __int128 limit = 1;
    for (int i = 0; i < 37; ++i)
        limit *= 10;
    return limit;
}();

// Converts decimals to whole units; false when one is not a whole number of units or does not fit.
bool toUnits(const std::vector<Decimal>& decimals, int exponent, std::vector<std::int64_t>& units,
             unsigned __int128& magnitudes) {
    units.clear();
    units.reserve(decimals.size());
    for (const Decimal& decimal : decimals) {
        const std::optional<std::int64_t> whole = decimal.units(exponent);
        if (!whole)
            return false;
        units.push_back(*whole);
        magnitudes += static_cast<unsigned __int128>(*whole < 0 ? -static_cast<__int128>(*whole) : *whole);
    }
    return true;
}

// Totals per small index, kept in the order the indexes first appeared.
template <class Amount> class IndexedTotals {
public:
    explicit IndexedTotals(std::size_t indexes) : m_slot(indexes, none) {}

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

OrderSnapshot::OrderSnapshot(const std::vector<CustomerOrder*>& orders) {
    static const QString customProduct = QStringLiteral("Custom Product");
    std::size_t lineCount = 0;
    for (const CustomerOrder* order : orders)
        lineCount += order->lineItems.size();
    m_orders.reserve(orders.size());
    m_lines.reserve(lineCount);
    m_decimals.totalSale.reserve(orders.size());
    m_decimals.expectedGrossProfit.reserve(orders.size());
    m_decimals.remainingBalance.reserve(orders.size());
    m_decimals.lineTotal.reserve(lineCount);
    m_decimals.lineProfit.reserve(lineCount);
    std::unordered_map<const Product*, std::uint32_t> productIndexes;
    TextIndexes nameIndexes;
    for (const CustomerOrder* order : orders) {
        const auto firstLine = std::uint32_t(m_lines.size());
        for (const OrderLineItem* line : order->lineItems) {
            auto [product, added] =
                productIndexes.try_emplace(line->product, std::uint32_t(m_products.size()));
            if (added)
                m_products.push_back(line->product);
            const QString& name =
                line->productNameSnapshot.isEmpty() ? customProduct : line->productNameSnapshot;
            m_lines.push_back({product->second, nameIndexes.indexOf(name, m_names)});
            const Decimal total = line->lineTotal();
            m_decimals.lineTotal.push_back(total);
            m_decimals.lineProfit.push_back(total - line->lineCost());
        }
        m_orders.push_back({order->orderDate.toMSecsSinceEpoch(), order->dueDate.toMSecsSinceEpoch(),
                            firstLine, std::uint32_t(m_lines.size()) - firstLine, statusCode(*order),
                            order->paymentStatus() == PaymentStatus::refunded});
        m_decimals.totalSale.push_back(order->totalSale);
        m_decimals.expectedGrossProfit.push_back(order->expectedGrossProfit);
        m_decimals.remainingBalance.push_back(order->remainingBalance());
    }
    for (int exponent : {-2, -4, -8}) {
        if (convertToUnits(exponent)) {
            m_decimals = {};
            return;
        }
    }
    m_units = {};
}

// Whole units add exactly as long as no sum reaches 38 digits, which no subset of the amounts can
// when all of them together stay below 10^37 units.
bool OrderSnapshot::convertToUnits(int exponent) {
    unsigned __int128 magnitudes = 0;
    m_inUnits = toUnits(m_decimals.totalSale, exponent, m_units.totalSale, magnitudes) &&
                toUnits(m_decimals.expectedGrossProfit, exponent, m_units.expectedGrossProfit, magnitudes) &&
                toUnits(m_decimals.remainingBalance, exponent, m_units.remainingBalance, magnitudes) &&
                toUnits(m_decimals.lineTotal, exponent, m_units.lineTotal, magnitudes) &&
                toUnits(m_decimals.lineProfit, exponent, m_units.lineProfit, magnitudes) &&
                magnitudes < sumLimit;
    m_unitExponent = exponent;
    return m_inUnits;
}

const OrderSnapshot::LineTotals& OrderSnapshot::unrefundedLineTotals() const {
    if (!m_unrefundedLineTotals)
        m_unrefundedLineTotals = m_inUnits ? sumUnrefundedLines(m_units) : sumUnrefundedLines(m_decimals);
    return *m_unrefundedLineTotals;
}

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
