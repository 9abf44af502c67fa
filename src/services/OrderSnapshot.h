#pragma once

#include "core/Decimal.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace tallowmere {

class CustomerOrder;
class Product;

// A compact copy of what figures over many orders read: each order's moments as milliseconds since
// the epoch, its status and payment as small codes, its amounts, and its lines with their product
// and name as small indexes. A pass over it compares plain numbers; it never converts a date or
// compares a text. Made once from the orders and read by any number of passes, until the orders,
// their lines or their products change.
class OrderSnapshot {
public:
    struct Line {
        std::uint32_t product; // index into products(); lines without a product share one
        std::uint32_t name;    // index into names()
        Decimal total;         // the line's total
        Decimal profit;        // its total less its cost
    };
    struct Order {
        std::int64_t orderDate; // milliseconds since the epoch
        std::int64_t dueDate;
        std::uint8_t status; // position in the list of all order statuses; a text naming none reads as New
        bool refunded;       // the payment status is Refunded
        std::uint32_t firstLine;
        std::uint32_t lineCount;
        Decimal totalSale;
        Decimal expectedGrossProfit;
        Decimal remainingBalance;
    };

    explicit OrderSnapshot(const std::vector<CustomerOrder*>& orders);

    const std::vector<Order>& orders() const { return m_orders; }
    const std::vector<Line>& lines() const { return m_lines; }
    // The distinct products of the lines (none for lines without one), in order of first use.
    const std::vector<const Product*>& products() const { return m_products; }
    // The distinct product names of the lines, an empty one read as "Custom Product".
    const std::vector<QString>& names() const { return m_names; }

    static std::uint8_t statusCode(const CustomerOrder& order);

private:
    std::vector<Order> m_orders;
    std::vector<Line> m_lines;
    std::vector<const Product*> m_products;
    std::vector<QString> m_names;
};

} // namespace tallowmere
