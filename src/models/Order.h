#pragma once

#include "core/Decimal.h"
#include "core/Enumeration.h"
#include "core/StoredEnum.h"
#include "models/Record.h"
#include "models/StoredFields.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tallowmere {

class Customer;
class InventoryMaterial;
class Product;

enum class FulfillmentMethod { pickup, shipping };

template <>
inline constexpr EnumCase<FulfillmentMethod> enumCases<FulfillmentMethod>[] = {
    {FulfillmentMethod::pickup, "Pickup"},
    {FulfillmentMethod::shipping, "Shipping"},
};

enum class OrderStatus {
    newOrder, // "New"
    designNeeded,
    proofReady,
    awaitingCustomerApproval,
    approved,
    readyToCut,
    inProduction,
    qualityCheck,
    readyForPickup,
    readyToShip,
    shipped,
    completed,
    onHold,
    cancelled,
};

template <>
inline constexpr EnumCase<OrderStatus> enumCases<OrderStatus>[] = {
    {OrderStatus::newOrder, "New"},
    {OrderStatus::designNeeded, "Design Needed"},
    {OrderStatus::proofReady, "Proof Ready"},
    {OrderStatus::awaitingCustomerApproval, "Awaiting Customer Approval"},
    {OrderStatus::approved, "Approved"},
    {OrderStatus::readyToCut, "Ready to Cut"},
    {OrderStatus::inProduction, "In Production"},
    {OrderStatus::qualityCheck, "Quality Check"},
    {OrderStatus::readyForPickup, "Ready for Pickup"},
    {OrderStatus::readyToShip, "Ready to Ship"},
    {OrderStatus::shipped, "Shipped"},
    {OrderStatus::completed, "Completed"},
    {OrderStatus::onHold, "On Hold"},
    {OrderStatus::cancelled, "Cancelled"},
};

// Every status from New to On Hold in declaration order, without Cancelled: the production board's columns.
const std::vector<OrderStatus>& productionBoardStatuses();

enum class PaymentStatus { unpaid, depositPaid, partiallyPaid, paid, refunded };

template <>
inline constexpr EnumCase<PaymentStatus> enumCases<PaymentStatus>[] = {
    {PaymentStatus::unpaid, "Unpaid"},
    {PaymentStatus::depositPaid, "Deposit Paid"},
    {PaymentStatus::partiallyPaid, "Partially Paid"},
    {PaymentStatus::paid, "Paid"},
    {PaymentStatus::refunded, "Refunded"},
};

enum class ProofApprovalStatus {
    notStarted,
    proofReady,
    sentToCustomer,
    changesRequested,
    approved,
    declined
};

template <>
inline constexpr EnumCase<ProofApprovalStatus> enumCases<ProofApprovalStatus>[] = {
    {ProofApprovalStatus::notStarted, "Not Started"},
    {ProofApprovalStatus::proofReady, "Proof Ready"},
    {ProofApprovalStatus::sentToCustomer, "Sent to Customer"},
    {ProofApprovalStatus::changesRequested, "Changes Requested"},
    {ProofApprovalStatus::approved, "Approved"},
    {ProofApprovalStatus::declined, "Declined"},
};

// One product line of an order, with the product's name and prices as they were when it was written.
class OrderLineItem : public Record {
public:
    OrderLineItem() = default;
    OrderLineItem(QUuid id, Product* product, QString productNameSnapshot, qint64 quantity,
                  QString personalization, QString materialNotes, Decimal unitRetailPrice, Decimal unitCost);

    Product* product = nullptr; // becomes none when the product is deleted
    QString productNameSnapshot;
    qint64 quantity = 0;
    QString personalization;
    QString materialNotes;
    Decimal unitRetailPrice;
    Decimal unitCost;

    Decimal lineTotal() const { return unitRetailPrice * Decimal(quantity); }
    Decimal lineCost() const { return unitCost * Decimal(quantity); }

    static const RecordDeclaration<OrderLineItem>& declaration();
};

// A quantity of a material set aside for an order, with the material's name when it was reserved.
class InventoryReservation : public Record {
public:
    InventoryReservation() = default;
    InventoryReservation(QUuid id, InventoryMaterial* material, QString materialNameSnapshot,
                         Decimal quantity, QDateTime createdAt, std::optional<QDateTime> deductedAt);

    InventoryMaterial* material = nullptr; // becomes none when the material is deleted
    QString materialNameSnapshot;
    Decimal quantity;
    QDateTime createdAt;
    std::optional<QDateTime> deductedAt;

    static const RecordDeclaration<InventoryReservation>& declaration();
};

// One order of one customer. Its money fields are stored figures; reading never recomputes them.
class CustomerOrder : public Record {
public:
    CustomerOrder() = default;
    CustomerOrder(QUuid id, QString orderNumber, Customer* customer, QDateTime orderDate, QDateTime dueDate,
                  FulfillmentMethod fulfillmentMethod, OrderStatus status, PaymentStatus paymentStatus,
                  Decimal depositAmount, QString customerNotes, QString internalProductionNotes,
                  ProofApprovalStatus proofApprovalStatus, QString shippingTrackingNumber, Decimal discount,
                  Decimal salesTaxAmount, Decimal totalSale, Decimal totalCost, Decimal expectedGrossProfit,
                  std::vector<OrderLineItem*> lineItems,
                  std::vector<InventoryReservation*> materialReservations);

    // The four-byte fields side by side and the money figures together: an order has no padding.
    QString orderNumber; // unique
    Customer* customer = nullptr;
    QDateTime orderDate;
    QDateTime dueDate;
    StoredEnum<FulfillmentMethod> fulfillmentMethodRawValue;
    StoredEnum<OrderStatus> statusRawValue;
    StoredEnum<PaymentStatus> paymentStatusRawValue;
    StoredEnum<ProofApprovalStatus> proofApprovalStatusRawValue;
    QString customerNotes;
    QString internalProductionNotes;
    QString shippingTrackingNumber;
    Decimal depositAmount;
    Decimal discount;
    Decimal salesTaxAmount;
    Decimal totalSale;
    Decimal totalCost;
    Decimal expectedGrossProfit;
    std::vector<OrderLineItem*> lineItems;                   // removed with the order
    std::vector<InventoryReservation*> materialReservations; // removed with the order

    FulfillmentMethod fulfillmentMethod() const;
    void setFulfillmentMethod(FulfillmentMethod method);
    OrderStatus status() const;
    void setStatus(OrderStatus status);
    PaymentStatus paymentStatus() const;
    void setPaymentStatus(PaymentStatus status);
    ProofApprovalStatus proofApprovalStatus() const;
    void setProofApprovalStatus(ProofApprovalStatus status);

    // What is still owed: the total minus the deposit, never below zero.
    Decimal remainingBalance() const;
    // The lines' product names that are not empty, joined with ", "; "No products" when none.
    QString productSummary() const;

    static const RecordDeclaration<CustomerOrder>& declaration();
};

} // namespace tallowmere
