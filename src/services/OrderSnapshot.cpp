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

std::uint8_t OrderSnapshot::statusCode(const CustomerOrder& order) {
    const OrderStatus status = order.status();
    const auto& cases = enumCases<OrderStatus>;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].value == status)
            return std::uint8_t(i);
    return 0;
}

OrderSnapshot::OrderSnapshot(const std::vector<CustomerOrder*>& orders) {
    static const QString customProduct = QStringLiteral("Custom Product");
    m_orders.reserve(orders.size());
    std::size_t lineCount = 0;
    for (const CustomerOrder* order : orders)
        lineCount += order->lineItems.size();
    m_lines.reserve(lineCount);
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
            const Decimal total = line->lineTotal();
            m_lines.push_back(
                {product->second, nameIndexes.indexOf(name, m_names), total, total - line->lineCost()});
        }
        m_orders.push_back({order->orderDate.toMSecsSinceEpoch(), order->dueDate.toMSecsSinceEpoch(),
                            statusCode(*order), order->paymentStatus() == PaymentStatus::refunded, firstLine,
                            std::uint32_t(m_lines.size()) - firstLine, order->totalSale,
                            order->expectedGrossProfit, order->remainingBalance()});
    }
}

} // namespace tallowmere
