/*
 * Builds customers, products, orders with their lines and reservations, inventory materials and
 * business settings in memory for report tests, from plain text fields. Quantities and money are
 * parsed with dec, and dates are read on the shop's fixed-offset wall clock. Shop keeps every
 * record in deques, so a pointer returned by one of its builders stays valid while more records
 * are added. Create customers and products first, because OrderFields and LineFields take them as
 * pointers. The public orders and inventory vectors list the built records in creation order for
 * report code, which must not outlive the Shop.
 */
#pragma once

#include "core/Calendar.h"
#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"

#include "DecimalText.h"

#include <QTimeZone>

#include <deque>
#include <optional>
#include <vector>

// Records for the report tests, owned by a small shop without a store.
namespace tallowmere::reports_testing {

using testing::dec;

// The shop's clock runs five hours behind UTC, so a day starts at 05:00 UTC.
inline const QTimeZone shopZone = QTimeZone(-5 * 3600);

// Each call builds a fresh Calendar on shopZone, and weeks start on Sunday unless another first
// weekday is given.
inline Calendar shopCalendar(Qt::DayOfWeek firstWeekday = Qt::Sunday) {
    return Calendar(shopZone, firstWeekday);
}

// A moment on the shop's wall clock: "2026-01-09 10:00" or with seconds.
inline QDateTime at(const char* wallClock) {
    const QString text = QString::fromUtf8(wallClock);
    // The format is chosen by length: "2026-01-09 10:00" is exactly 16 characters, so anything
    // longer, such as "2026-01-09 10:00:30" at 19, is parsed with seconds.
    const QDateTime local = QDateTime::fromString(
        text, text.size() > 16 ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd HH:mm"));
    // A text that does not parse fails the current test but still returns, with an invalid date
    // and time.
    EXPECT_TRUE(local.isValid()) << wallClock;
    // fromString yields a local-time QDateTime. Rebuilding it from its date and time puts the same
    // wall reading on shopZone, so "2026-01-09 10:00" is 15:00 UTC whatever the machine's zone.
    return QDateTime(local.date(), local.time(), shopZone);
}

// Quantity is a whole number while price is decimal text. A null product leaves the line linked to
// no Product.
struct LineFields {
    const char* name;
    qint64 quantity;
    const char* price;
    Product* product = nullptr;
};

struct ReservationFields {
    const char* material;
    const char* quantity;
    // When set, the reservation is stamped as deducted at the order's own date; otherwise
    // deductedAt is left as the record's default.
    bool deducted = false;
};

struct OrderFields {
    const char* number;
    const char* orderDate;
    const char* dueDate = nullptr; // a week after the order date unless given
    Customer* customer = nullptr;
    // Status and payment are stored as raw text, so any spelling passes through unchecked here.
    const char* status = "New";
    const char* payment = "Unpaid";
    const char* total = "0";
    const char* deposit = "0";
    const char* profit = "0";
    std::vector<LineFields> lines = {};
    std::vector<ReservationFields> reservations = {};
};

// Every amount is decimal text parsed by dec. Unit defaults to "Each" and supplier to an empty
// string.
struct MaterialFields {
    const char* name;
    const char* unit = "Each";
    const char* onHand = "0";
    const char* reserved = "0";
    const char* cost = "0";
    const char* reorderPoint = "0";
    const char* reorderQuantity = "0";
    const char* supplier = "";
};

class Shop {
public:
    Customer* customer(const char* name, const char* type) {
        // Adding to the end of a deque never moves its earlier elements, which is why returning
        // the address of the new record is sound.
        Customer& customer = m_customers.emplace_back();
        customer.name = QString::fromUtf8(name);
        customer.customerTypeRawValue = QString::fromUtf8(type);
        return &customer;
    }

    Product* product(const char* name, ProductCategory category) {
        Product& product = m_products.emplace_back();
        product.name = QString::fromUtf8(name);
        product.setCategory(category);
        return &product;
    }

    CustomerOrder* order(const OrderFields& fields) {
        CustomerOrder& order = m_orders.emplace_back();
        order.orderNumber = QString::fromUtf8(fields.number);
        order.customer = fields.customer;
        order.orderDate = at(fields.orderDate);
        // With no due date given, it is the order date plus seven calendar days on the shop clock;
        // for example "2026-01-09 10:00" becomes 2026-01-16 10:00.
        order.dueDate = fields.dueDate ? at(fields.dueDate) : order.orderDate.addDays(7);
        order.statusRawValue = QString::fromUtf8(fields.status);
        order.paymentStatusRawValue = QString::fromUtf8(fields.payment);
        order.totalSale = dec(fields.total);
        order.depositAmount = dec(fields.deposit);
        order.expectedGrossProfit = dec(fields.profit);
        for (const LineFields& line : fields.lines) {
            // Lines live in the shop's own deque, and the order holds only pointers to them, in
            // the order given.
            OrderLineItem& item = m_lines.emplace_back();
            item.productNameSnapshot = QString::fromUtf8(line.name);
            item.quantity = line.quantity;
            item.unitRetailPrice = dec(line.price);
            item.product = line.product;
            order.lineItems.push_back(&item);
        }
        for (const ReservationFields& reservation : fields.reservations) {
            InventoryReservation& item = m_reservations.emplace_back();
            item.materialNameSnapshot = QString::fromUtf8(reservation.material);
            item.quantity = dec(reservation.quantity);
            if (reservation.deducted)
                item.deductedAt = order.orderDate;
            order.materialReservations.push_back(&item);
        }
        // The order is listed in orders only after its lines and reservations are attached.
        orders.push_back(&order);
        return &order;
    }

    InventoryMaterial* material(const MaterialFields& fields) {
        InventoryMaterial& material = m_materials.emplace_back();
        material.name = QString::fromUtf8(fields.name);
        material.unitOfMeasureRawValue = QString::fromUtf8(fields.unit);
        material.quantityOnHand = dec(fields.onHand);
        material.quantityReserved = dec(fields.reserved);
        material.averageUnitCost = dec(fields.cost);
        material.reorderPoint = dec(fields.reorderPoint);
        material.reorderQuantity = dec(fields.reorderQuantity);
        material.supplier = QString::fromUtf8(fields.supplier);
        inventory.push_back(&material);
        return &material;
    }

    BusinessSettings* settings(const char* monthlyRevenueGoal) {
        // The defaults are built with 2025-01-01 00:00 on the shop clock. A repeat call assigns
        // into the engaged optional in place, so a pointer from an earlier call sees the new goal.
        m_settings = BusinessSettings::defaults(at("2025-01-01 00:00"));
        m_settings->monthlyRevenueGoal = dec(monthlyRevenueGoal);
        return &*m_settings;
    }

    // These lists are what report code is handed; they do not own the records.
    std::vector<CustomerOrder*> orders;
    std::vector<InventoryMaterial*> inventory;

private:
    std::deque<Customer> m_customers;
    std::deque<Product> m_products;
    std::deque<OrderLineItem> m_lines;
    std::deque<InventoryReservation> m_reservations;
    std::deque<CustomerOrder> m_orders;
    std::deque<InventoryMaterial> m_materials;
    std::optional<BusinessSettings> m_settings;
};

} // namespace tallowmere::reports_testing
