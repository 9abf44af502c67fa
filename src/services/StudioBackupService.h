#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"
#include "core/Json.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <vector>

namespace tallowmere {

class Customer;
class CustomerOrder;
class InventoryMaterial;
class Product;

// What a backup summarises: the rows are written in the order of these lists; the other records are
// only counted.
struct StudioBackupRecords {
    std::vector<Customer*> customers;
    std::vector<Product*> products;
    std::vector<CustomerOrder*> orders;
    std::vector<InventoryMaterial*> inventory;
    std::size_t designTemplateCount = 0;
    std::size_t aiIdeaCount = 0;
    std::size_t templateMasterCount = 0;
    std::size_t detailedTemplateCount = 0;
    std::size_t proofRecordCount = 0;
};

// The backup JSON: a summary of the business records for the owner to keep. Customers, products,
// orders and materials become rows of a few fields each, everything else a count; nothing reads a
// backup back, so it cannot restore the store. Keys are sorted, decimals written exactly (never
// through a double), and `createdAt` is seconds since 1 January 2001 UTC.
struct StudioBackupService {
    static constexpr char appName[] = "Tallowmere";

    static Json backupDocument(const StudioBackupRecords& records, const QDateTime& createdAt);
    // The document as pretty-printed text, created now.
    static QString backupJSON(const StudioBackupRecords& records, const Clock& clock);

    // Seconds from 1 January 2001 00:00:00 UTC to the moment, to the millisecond.
    static Decimal secondsSinceReferenceDate(const QDateTime& moment);
};

} // namespace tallowmere
