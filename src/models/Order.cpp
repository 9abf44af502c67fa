/*
 * Implements the order records: line items and material reservations that keep a copy of a
 * product's or material's name taken when they are written, and the customer order that owns both
 * through cascading to-many links. The getters give each stored status a fallback case,
 * remainingBalance and productSummary derive their figures from stored fields on each call, and
 * each declaration() describes one record type's stored members and links once, as a shared
 * static.
 */
#include "models/Order.h"

#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Product.h"

#include <QStringList>

namespace tallowmere {

// Built once on the first call from allCases, which keeps declaration order, with only Cancelled
// taken out, so New comes first and On Hold last; every caller gets a reference to the same vector
// for the whole run, and a status added to OrderStatus becomes a board column with no change here.
const std::vector<OrderStatus>& productionBoardStatuses() {
    static const std::vector<OrderStatus> statuses = [] {
        std::vector<OrderStatus> all = allCases<OrderStatus>();
        // std::erase removes every element equal to Cancelled and keeps the rest in their order.
        std::erase(all, OrderStatus::cancelled);
        return all;
    }();
    return statuses;
}

// The product pointer is stored as given, while the name and prices are separate values, so later
// edits to the product leave this line's figures as they were.
OrderLineItem::OrderLineItem(QUuid id, Product* product, QString productNameSnapshot, qint64 quantity,
                             QString personalization, QString materialNotes, Decimal unitRetailPrice,
                             Decimal unitCost)
    : Record(id), product(product), productNameSnapshot(std::move(productNameSnapshot)), quantity(quantity),
      personalization(std::move(personalization)), materialNotes(std::move(materialNotes)),
      unitRetailPrice(unitRetailPrice), unitCost(unitCost) {}

const RecordDeclaration<OrderLineItem>& OrderLineItem::declaration() {
    using L = OrderLineItem;
    // Registers product as a to-one link with no inverse named, then the six value fields.
    static const auto declaration = RecordDeclaration<L>("OrderLineItem")
                                        .toOne("product", &L::product)
                                        .field("productNameSnapshot", &L::productNameSnapshot)
                                        .field("quantity", &L::quantity)
                                        .field("personalization", &L::personalization)
                                        .field("materialNotes", &L::materialNotes)
                                        .field("unitRetailPrice", &L::unitRetailPrice)
                                        .field("unitCost", &L::unitCost);
    return declaration;
}

// createdAt is required and deductedAt optional; the constructor passes both through unchanged.
InventoryReservation::InventoryReservation(QUuid id, InventoryMaterial* material,
                                           QString materialNameSnapshot, Decimal quantity,
                                           QDateTime createdAt, std::optional<QDateTime> deductedAt)
    : Record(id), material(material), materialNameSnapshot(std::move(materialNameSnapshot)),
      quantity(quantity), createdAt(std::move(createdAt)), deductedAt(std::move(deductedAt)) {}

const RecordDeclaration<InventoryReservation>& InventoryReservation::declaration() {
    using V = InventoryReservation;
    static const auto declaration = RecordDeclaration<V>("InventoryReservation")
                                        .toOne("material", &V::material)
                                        .field("materialNameSnapshot", &V::materialNameSnapshot)
                                        .field("quantity", &V::quantity)
                                        .field("createdAt", &V::createdAt)
                                        .field("deductedAt", &V::deductedAt);
    return declaration;
}

// The parameter order differs from the member order (the deposit comes before the notes here but
// after them among the members); members are always initialised in declaration order, which this
// list follows. The two vectors are moved in.
CustomerOrder::CustomerOrder(QUuid id, QString orderNumber, Customer* customer, QDateTime orderDate,
                             QDateTime dueDate, FulfillmentMethod fulfillmentMethod, OrderStatus status,
                             PaymentStatus paymentStatus, Decimal depositAmount, QString customerNotes,
                             QString internalProductionNotes, ProofApprovalStatus proofApprovalStatus,
                             QString shippingTrackingNumber, Decimal discount, Decimal salesTaxAmount,
                             Decimal totalSale, Decimal totalCost, Decimal expectedGrossProfit,
                             std::vector<OrderLineItem*> lineItems,
                             std::vector<InventoryReservation*> materialReservations)
    : Record(id), orderNumber(std::move(orderNumber)), customer(customer), orderDate(std::move(orderDate)),
      dueDate(std::move(dueDate)), fulfillmentMethodRawValue(fulfillmentMethod), statusRawValue(status),
      paymentStatusRawValue(paymentStatus), proofApprovalStatusRawValue(proofApprovalStatus),
      customerNotes(std::move(customerNotes)), internalProductionNotes(std::move(internalProductionNotes)),
      shippingTrackingNumber(std::move(shippingTrackingNumber)), depositAmount(depositAmount),
      discount(discount), salesTaxAmount(salesTaxAmount), totalSale(totalSale), totalCost(totalCost),
      expectedGrossProfit(expectedGrossProfit), lineItems(std::move(lineItems)),
      materialReservations(std::move(materialReservations)) {}

// Each of the four status getters returns its own fallback when the stored value gives no case:
// Pickup here, then New, Unpaid and Not Started.
FulfillmentMethod CustomerOrder::fulfillmentMethod() const {
    return fulfillmentMethodRawValue.valueOr(FulfillmentMethod::pickup);
}

void CustomerOrder::setFulfillmentMethod(FulfillmentMethod method) {
    fulfillmentMethodRawValue = method;
}

OrderStatus CustomerOrder::status() const {
    return statusRawValue.valueOr(OrderStatus::newOrder);
}

void CustomerOrder::setStatus(OrderStatus status) {
    statusRawValue = status;
}

PaymentStatus CustomerOrder::paymentStatus() const {
    return paymentStatusRawValue.valueOr(PaymentStatus::unpaid);
}

void CustomerOrder::setPaymentStatus(PaymentStatus status) {
    paymentStatusRawValue = status;
}

ProofApprovalStatus CustomerOrder::proofApprovalStatus() const {
    return proofApprovalStatusRawValue.valueOr(ProofApprovalStatus::notStarted);
}

void CustomerOrder::setProofApprovalStatus(ProofApprovalStatus status) {
    proofApprovalStatusRawValue = status;
}

// Uses the stored totalSale as it stands, with no discount or tax applied here: a total of 120 and
// a deposit of 40 give 80, while a deposit of 150 gives -30, which is clamped to 0.
Decimal CustomerOrder::remainingBalance() const {
    const Decimal difference = totalSale - depositAmount;
    return difference > Decimal(0) ? difference : Decimal(0);
}

// Walks lineItems in their stored order and dereferences each pointer; lines named "Mug", "" and
// "Tumbler" give "Mug, Tumbler", and an order with no lines or only unnamed lines gives "No
// products".
QString CustomerOrder::productSummary() const {
    QStringList names;
    for (const OrderLineItem* line : lineItems) {
        if (!line->productNameSnapshot.isEmpty()) {
            names << line->productNameSnapshot;
        }
    }
    return names.isEmpty() ? QStringLiteral("No products") : names.join(QStringLiteral(", "));
}

const RecordDeclaration<CustomerOrder>& CustomerOrder::declaration() {
    using O = CustomerOrder;
    // unique() follows orderNumber and marks that field; customer is a to-one whose inverse is
    // Customer::orders, and both to-many lists use the cascade rule, so deleting an order removes
    // its lines and reservations with it.
    static const auto declaration =
        RecordDeclaration<O>("CustomerOrder")
            .field("orderNumber", &O::orderNumber)
            .unique()
            .toOne("customer", &O::customer, &Customer::orders)
            .field("orderDate", &O::orderDate)
            .field("dueDate", &O::dueDate)
            .field("fulfillmentMethodRawValue", &O::fulfillmentMethodRawValue)
            .field("statusRawValue", &O::statusRawValue)
            .field("paymentStatusRawValue", &O::paymentStatusRawValue)
            .field("depositAmount", &O::depositAmount)
            .field("customerNotes", &O::customerNotes)
            .field("internalProductionNotes", &O::internalProductionNotes)
            .field("proofApprovalStatusRawValue", &O::proofApprovalStatusRawValue)
            .field("shippingTrackingNumber", &O::shippingTrackingNumber)
            .field("discount", &O::discount)
            .field("salesTaxAmount", &O::salesTaxAmount)
            .field("totalSale", &O::totalSale)
            .field("totalCost", &O::totalCost)
            .field("expectedGrossProfit", &O::expectedGrossProfit)
            .toMany("lineItems", &O::lineItems, DeleteRule::cascade)
            .toMany("materialReservations", &O::materialReservations, DeleteRule::cascade);
    return declaration;
}

} // namespace tallowmere
