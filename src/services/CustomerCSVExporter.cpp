/*
 * Writes customers as CSV text, one row per customer in the order given. Every field, the headers
 * included, goes through escaped, and the nine headers match the nine values of each row.
 */
#include "services/CustomerCSVExporter.h"

#include "core/DateText.h"
#include "core/MoneyText.h"
#include "models/Customer.h"

#include <QStringList>

namespace tallowmere {

namespace {

const QStringList headers = {
    QStringLiteral("Customer Name"),
    QStringLiteral("Business Name"),
    QStringLiteral("Email"),
    QStringLiteral("Phone"),
    QStringLiteral("Preferred Contact"),
    QStringLiteral("Customer Type"),
    QStringLiteral("Lifetime Purchases"),
    QStringLiteral("Completed Orders"),
    QStringLiteral("Most Recent Order"),
};

QString csvLine(const QStringList& values) {
    QStringList fields;
    fields.reserve(values.size());
    for (const QString& value : values) {
        fields.append(CustomerCSVExporter::escaped(value));
    }
    return fields.join(u',');
}

} // namespace

QString CustomerCSVExporter::exportCustomers(const std::vector<Customer*>& customers,
                                             const Calendar& calendar) {
    QStringList lines;
    lines.reserve(qsizetype(customers.size()) + 1);
    lines.append(csvLine(headers));
    for (const Customer* customer : customers) {
        // A customer with no orders gets an empty last field.
        const std::optional<QDateTime> mostRecent = customer->mostRecentOrderDate();
        lines.append(csvLine({
            customer->name,
            customer->businessName,
            customer->email,
            customer->phoneNumber,
            rawValue(customer->preferredContactMethod()),
            rawValue(customer->customerType()),
            currencyString(customer->totalLifetimePurchases()),
            QString::number(customer->completedOrderCount()),
            mostRecent ? shortDate(calendar.date(*mostRecent)) : QString(),
        }));
    }
    return lines.join(u'\n');
}

QString CustomerCSVExporter::escaped(const QString& value) {
    QString result = value;
    // Quotes are doubled before the check below, so a quote still triggers enclosing: a"b becomes
    // "a""b".
    result.replace(u'"', QStringLiteral("\"\""));
    // Only a comma, a line feed or a quote causes enclosing: Smith, Jo becomes "Smith, Jo", while
    // Jo Smith stays bare.
    if (result.contains(u',') || result.contains(u'\n') || result.contains(u'"')) {
        return u'"' + result + u'"';
    }
    return result;
}

} // namespace tallowmere
