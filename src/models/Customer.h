/*
 * Declares a customer record together with its contact-method and customer-type options and their
 * display texts. Both options are held in StoredEnum members behind typed getters and setters, and
 * orders are reached through raw pointers that the store keeps in step with each order's back
 * link. The totals and dates derived from those orders are computed on each call rather than
 * stored.
 */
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

// Declared only, so this header needs no order header; the source file includes it where orders
// are dereferenced.
class CustomerOrder;

// noPreference is the fallback when a stored method cannot be read.
enum class PreferredContactMethod { email, phone, textMessage, noPreference };

template <>
inline constexpr EnumCase<PreferredContactMethod> enumCases<PreferredContactMethod>[] = {
    {PreferredContactMethod::email, "Email"},
    {PreferredContactMethod::phone, "Phone"},
    {PreferredContactMethod::textMessage, "Text Message"},
    {PreferredContactMethod::noPreference, "No Preference"},
};

// other is the fallback when a stored type cannot be read.
enum class CustomerType {
    individual,
    weddingClient,
    realtor,
    dealership,
    corporateClient,
    schoolOrTeacher,
    eventPlanner,
    smallBusiness,
    wholesaleCustomer,
    other,
};

template <>
inline constexpr EnumCase<CustomerType> enumCases<CustomerType>[] = {
    {CustomerType::individual, "Individual"},
    {CustomerType::weddingClient, "Wedding Client"},
    {CustomerType::realtor, "Realtor"},
    {CustomerType::dealership, "Dealership"},
    {CustomerType::corporateClient, "Corporate Client"},
    {CustomerType::schoolOrTeacher, "School or Teacher"},
    {CustomerType::eventPlanner, "Event Planner"},
    {CustomerType::smallBusiness, "Small Business"},
    {CustomerType::wholesaleCustomer, "Wholesale Customer"},
    {CustomerType::other, "Other"},
};

// A person or organisation that buys from the business.
class Customer : public Record {
public:
    Customer() = default;
    Customer(QUuid id, QString name, QString businessName, QString email, QString phoneNumber,
             QString billingAddress, QString shippingAddress, PreferredContactMethod preferredContactMethod,
             CustomerType customerType, QString notes, QDateTime dateCreated,
             std::vector<CustomerOrder*> orders = {});

    QString name;
    QString businessName;
    QString email;
    QString phoneNumber;
    QString billingAddress;
    QString shippingAddress;
    // Holds the option as stored text; use the typed getter and setter below so an unreadable
    // value falls back to a fixed case.
    StoredEnum<PreferredContactMethod> preferredContactMethodRawValue;
    StoredEnum<CustomerType> customerTypeRawValue;
    QString notes;
    QDateTime dateCreated;
    // Kept in step by the store with each order's `customer`, in the order the orders were inserted.
    std::vector<CustomerOrder*> orders;

    PreferredContactMethod preferredContactMethod() const;
    void setPreferredContactMethod(PreferredContactMethod method);
    CustomerType customerType() const;
    void setCustomerType(CustomerType type);

    // Completed orders that were not refunded, summed exactly.
    Decimal totalLifetimePurchases() const;
    // Counts completed orders regardless of refunds.
    qint64 completedOrderCount() const;
    // Nothing when the customer has no orders.
    std::optional<QDateTime> mostRecentOrderDate() const;

    static const RecordDeclaration<Customer>& declaration();
};

} // namespace tallowmere
