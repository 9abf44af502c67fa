#pragma once

#include "core/Calendar.h"

#include <QString>

#include <vector>

namespace tallowmere {

class Customer;

// The customer list as comma-separated text: a header line and one line per customer, joined with
// line feeds, with no line feed after the last line.
struct CustomerCSVExporter {
    // The customers in the order given. The most recent order date is written as the locale's short
    // date in `calendar`'s time zone.
    static QString exportCustomers(const std::vector<Customer*>& customers,
                                   const Calendar& calendar = Calendar::current());
    // A field in CSV form: quotes doubled, and the whole enclosed in quotes when it holds a comma, a
    // line feed or a quote.
    static QString escaped(const QString& value);
};

} // namespace tallowmere
