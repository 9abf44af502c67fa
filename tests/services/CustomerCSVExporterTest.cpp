/*
 * Tests CustomerCSVExporter: CSV escaping, an empty export that is the header alone, one line per
 * customer in the order given, and the most-recent-order date taken in the chosen time zone. Lines
 * are joined with "\n" and the last one has no trailing newline.
 */
#include "services/CustomerCSVExporter.h"

#include "views/CustomersTestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::customers_testing;

namespace {

// Nine columns; the expected lines below follow this order.
const QString header = QStringLiteral("Customer Name,Business Name,Email,Phone,Preferred Contact,Customer "
                                      "Type,Lifetime Purchases,Completed Orders,"
                                      "Most Recent Order");

// Only comma, line feed and double quote cause quoting; a lone carriage return is left as it is.
TEST(CustomerCSVExporterTest, EscapesOnlyCommaLineFeedAndQuote) {
    const struct {
        QString value;
        QString expected;
    } cases[] = {
        {"", ""},
        {"Plain text", "Plain text"},
        {"Fern, Co", "\"Fern, Co\""},
        {"Ann \"Annie\" Lee", "\"Ann \"\"Annie\"\" Lee\""},
        {"1 Main St\nSpringfield", "\"1 Main St\nSpringfield\""},
        {"Line\rBreak", "Line\rBreak"},
        {"\"", "\"\"\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomerCSVExporter::escaped(c.value), c.expected) << c.value.toStdString();
    }
}

TEST(CustomerCSVExporterTest, EmptyListGivesTheHeaderAlone) {
    EXPECT_EQ(CustomerCSVExporter::exportCustomers({}), header);
}

TEST(CustomerCSVExporterTest, WritesOneLinePerCustomerInTheGivenOrder) {
    TemporaryStore store;
    ModelContext& context = store.context();
    // The billing, shipping and notes texts are not among the exported columns.
    Customer* full = context.insert(
        Customer(QUuid::createUuid(), QStringLiteral("Ann \"Annie\" Lee"), QStringLiteral("Fern, Co"),
                 QStringLiteral("ann@example.com"), QStringLiteral("555\r0100"), QStringLiteral("Billing"),
                 QStringLiteral("Shipping"), PreferredContactMethod::textMessage, CustomerType::weddingClient,
                 QStringLiteral("not, exported"), utc("2025-01-01T00:00:00.000Z")));
    // Lifetime purchases are 1234.5 + 0.25 = 1234.75 from the two completed orders; the on-hold 99
    // is left out. All three orders count toward the latest date, here 3/5/25.
    addOrder(context, full, "A-1", utc("2025-03-05T12:00:00.000Z"), OrderStatus::completed, money("1234.5"));
    addOrder(context, full, "A-2", utc("2025-02-01T12:00:00.000Z"), OrderStatus::completed, money("0.25"));
    addOrder(context, full, "A-3", utc("2025-01-01T12:00:00.000Z"), OrderStatus::onHold, money("99"));
    Customer* noOrders = addCustomer(context, QStringLiteral("Bo"));
    // The line feed in the name forces quoting, and the raw values below have no known case, so
    // they export as "Other" and "No Preference".
    Customer* unknownKinds = addCustomer(context, QStringLiteral("Cy\nTwo lines"));
    context.modify(unknownKinds, [](Customer& c) {
        c.customerTypeRawValue = QStringLiteral("Teacher");
        c.preferredContactMethodRawValue = QStringLiteral("fax");
    });

    // "$1,234.75" holds a comma and is quoted; customers without orders get $0.00, a count of 0
    // and an empty date.
    const QString expected = header + "\n" +
                             "\"Ann \"\"Annie\"\" Lee\",\"Fern, Co\",ann@example.com,555\r0100,Text Message,"
                             "Wedding Client,\"$1,234.75\",2,3/5/25\n" +
                             "\"Cy\nTwo lines\",,,,No Preference,Other,$0.00,0,\n" +
                             "Bo,,,,No Preference,Individual,$0.00,0,";
    EXPECT_EQ(CustomerCSVExporter::exportCustomers({full, unknownKinds, noOrders}), expected);
}

TEST(CustomerCSVExporterTest, MostRecentOrderDateIsTheCalendarDayOfItsTimeZone) {
    TemporaryStore store;
    Customer* customer = addCustomer(store.context(), QStringLiteral("Ann"));
    // 02:00 UTC on 6 March is the evening of 5 March in New York, so the date shown is 3/5/25.
    addOrder(store.context(), customer, "A-1", utc("2025-03-06T02:00:00.000Z"));
    const Calendar newYork(QTimeZone("America/New_York"), Qt::Sunday);
    EXPECT_TRUE(CustomerCSVExporter::exportCustomers({customer}, newYork).endsWith(",3/5/25"));
}

} // namespace
