/*
 * Tests StudioToolsScreenModel through what it shows: cards, library health rows, progress and
 * validity, data snapshot rows, money totals, backup contents and file name, the status line and
 * release rows. Each test keeps its records in local vectors and gives the model pointers to them
 * through a StudioRecords value and setRecords. It then compares the derived values. A test may
 * call setRecords again after changing the record set, and a default-constructed model stands for
 * an empty store.
 */
#include "viewmodels/studio/StudioToolsScreenModel.h"
#include "DecimalText.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "services/library/TemplateLibrarySeeder.h"

#include <gtest/gtest.h>

#include <functional>

namespace tallowmere {
namespace {

using tallowmere::testing::dec;

// Collects the address of each element so a StudioRecords field can point at records the test
// owns. The vector must not grow after this call, because a reallocation would leave these
// pointers dangling. That is why records are pushed before the pointers are taken, or kept in
// separate variables.
template <class R> std::vector<R*> pointers(std::vector<R>& records) {
    std::vector<R*> result;
    for (R& record : records) {
        result.push_back(&record);
    }
    return result;
}

// Keeps only the value column, so a test can compare a row list without restating every label.
std::vector<QString> values(const std::vector<StudioInfoRow>& rows) {
    std::vector<QString> result;
    for (const StudioInfoRow& row : rows) {
        result.push_back(row.value);
    }
    return result;
}

// Builds an order with just the fields the money and backup tests read. By default it is a new
// order dated 2026-01-01 at midnight UTC.
CustomerOrder order(const char* total, const char* deposit, OrderStatus status = OrderStatus::newOrder,
                    QDateTime orderDate = QDateTime(QDate(2026, 1, 1), QTime(), QTimeZone::utc())) {
    CustomerOrder result;
    result.totalSale = dec(total);
    result.depositAmount = dec(deposit);
    result.setStatus(status);
    result.orderDate = orderDate;
    return result;
}

// Builds a material from decimal texts, so a negative on-hand quantity can be written directly.
InventoryMaterial material(const char* name, const char* onHand, const char* cost) {
    InventoryMaterial result;
    result.name = QString::fromUtf8(name);
    result.quantityOnHand = dec(onHand);
    result.averageUnitCost = dec(cost);
    return result;
}

TEST(StudioToolsScreenModel, AnEmptyStoreReadsZeroAndNamesTheFirstTwoMasterErrors) {
    const StudioToolsScreenModel model;
    EXPECT_EQ(model.cards(),
              (std::vector<StudioCard>{{"Customers", "0", "person.2", StudioTint::blue},
                                       {"Orders", "0", "tray.full", StudioTint::indigo},
                                       {"Templates", "0/500", "books.vertical", StudioTint::orange},
                                       {"Proof Records", "0", "checkmark.seal", StudioTint::green}}));
    // Master errors reads 13 for an empty library, while the validity text below holds just two
    // messages separated by a newline.
    EXPECT_EQ(model.libraryHealthRows(), (std::vector<StudioInfoRow>{{"Master templates", "0/500"},
                                                                     {"Detailed templates", "0"},
                                                                     {"Generation jobs", "0"},
                                                                     {"Awaiting review", "0"},
                                                                     {"Duplicate flags", "0"},
                                                                     {"Master errors", "13"},
                                                                     {"Detail errors", "0"}}));
    EXPECT_EQ(model.libraryProgress(), 0);
    EXPECT_FALSE(model.libraryValidity().valid);
    EXPECT_EQ(model.libraryValidity().text, QStringLiteral("Expected exactly 500 master templates; found 0.\n"
                                                           "Template numbers must run continuously from 001 "
                                                           "through 500."));
    // With no orders or materials, both money rows format zero as $0.00.
    EXPECT_EQ(model.dataSnapshotRows(), (std::vector<StudioInfoRow>{{"Products", "0"},
                                                                    {"Inventory materials", "0"},
                                                                    {"Inventory value", "$0.00"},
                                                                    {"Design templates", "0"},
                                                                    {"AI ideas", "0"},
                                                                    {"Detailed library records", "0"},
                                                                    {"Outstanding balances", "$0.00"}}));
    EXPECT_EQ(model.statusMessage(), QString());
}

TEST(StudioToolsScreenModel, OnlyExactlyFiveHundredValidMastersReadGreenAndTheBarStopsAtFull) {
    // The seeder's master records give a library that the model must report as complete and valid.
    std::vector<TemplateMasterRecord> masters = TemplateLibrarySeeder::generateMasterRecords();
    StudioToolsScreenModel model;
    StudioRecords records;
    records.templateMasters = pointers(masters);
    model.setRecords(records);
    EXPECT_EQ(model.cards()[2].value, QStringLiteral("500/500"));
    EXPECT_EQ(model.cards()[2].tint, StudioTint::green);
    EXPECT_EQ(model.libraryProgress(), 500);
    EXPECT_TRUE(model.libraryValidity().valid);
    EXPECT_EQ(model.libraryValidity().text, QStringLiteral("Master library valid"));

    // The copy lives outside masters, so pushing its address cannot reallocate the vector the
    // other 500 pointers refer to. The duplicate raises the count to 501.
    TemplateMasterRecord extra = masters.front();
    records.templateMasters.push_back(&extra);
    model.setRecords(records);
    EXPECT_EQ(model.cards()[2].value, QStringLiteral("501/500"));
    EXPECT_EQ(model.cards()[2].tint, StudioTint::orange);
    // Progress stays at 500 with 501 masters, so the bar never passes full, while the card turns
    // orange because the count is no longer exactly 500.
    EXPECT_EQ(model.libraryProgress(), 500);
    EXPECT_FALSE(model.libraryValidity().valid);
}

TEST(StudioToolsScreenModel, HealthCountsReviewUnresolvedFlagsAndDetailedTemplatesWithErrors) {
    std::vector<TemplateMasterRecord> masters = TemplateLibrarySeeder::generateMasterRecords();
    masters[3].setStatus(CraftTemplateStatus::review);
    // Taking pointers to masters here is sound because masters does not change afterwards.
    std::vector<CraftTemplate> detailed =
        TemplateLibrarySeeder::generateSampleDetailedTemplates(pointers(masters));
    detailed[0].setStatus(CraftTemplateStatus::review);
    detailed.push_back(CraftTemplate()); // no content: fails its check
    // Three flags with one resolved leave two unresolved flags to count.
    std::vector<DuplicateReviewFlag> flags(3);
    flags[1].isResolved = true;
    std::vector<TemplateGenerationJob> jobs(2);

    StudioToolsScreenModel model;
    StudioRecords records;
    records.templateMasters = pointers(masters);
    records.detailedTemplates = pointers(detailed);
    records.duplicateFlags = pointers(flags);
    records.generationJobs = pointers(jobs);
    model.setRecords(records);
    // Expected values: 10 seeded detailed templates plus the empty one make 11. There are two jobs
    // and two awaiting review (masters[3] and detailed[0]). There are two unresolved flags, no
    // master errors, and one detail error from the empty template.
    EXPECT_EQ(values(model.libraryHealthRows()),
              (std::vector<QString>{"500/500", "11", "2", "2", "2", "0", "1"}));
}

TEST(StudioToolsScreenModel, MoneyTotalsCountEveryOrderAndEveryMaterial) {
    // Balances traced: 100-40 gives 60 and 68-68 gives 0. The overpaid 68-80 counts as 0, not -12,
    // and the cancelled order still adds 50, so the total is 60+0+0+50=110.
    std::vector<CustomerOrder> orders = {order("100", "40"), order("68", "68"), order("68", "80"),
                                         order("50", "0", OrderStatus::cancelled)};
    // Inventory value is 3×2.50=7.50 plus -2×1=-2, giving 5.50, so the negative on-hand quantity
    // lowers the total rather than being skipped.
    std::vector<InventoryMaterial> inventory = {material("Vinyl", "3", "2.50"), material("Tape", "-2", "1")};
    StudioToolsScreenModel model;
    StudioRecords records;
    records.orders = pointers(orders);
    records.inventory = pointers(inventory);
    model.setRecords(records);
    EXPECT_EQ(model.outstandingBalances(), dec("110"));
    EXPECT_EQ(model.inventoryValue(), dec("5.5"));
    EXPECT_EQ(model.dataSnapshotRows()[2].value, QStringLiteral("$5.50"));
    EXPECT_EQ(model.dataSnapshotRows()[6].value, QStringLiteral("$110.00"));
}

TEST(StudioToolsScreenModel, TheBackupTakesNamesInOrderAndOrdersOldestFirst) {
    std::vector<Customer> customers(3);
    customers[0].name = QStringLiteral("bob");
    customers[1].name = QStringLiteral("Abe");
    customers[2].name = QStringLiteral("ann");
    const QDateTime january = QDateTime(QDate(2026, 1, 5), QTime(), QTimeZone::utc());
    std::vector<CustomerOrder> orders = {order("1", "0", OrderStatus::newOrder, january.addDays(2)),
                                         order("2", "0", OrderStatus::newOrder, january),
                                         order("3", "0", OrderStatus::newOrder, january.addDays(1))};
    std::vector<InventoryMaterial> inventory = {material("Tape", "1", "1"), material("Acrylic", "1", "1")};
    StudioToolsScreenModel model;
    StudioRecords records;
    records.customers = pointers(customers);
    records.orders = pointers(orders);
    records.inventory = pointers(inventory);
    // Only the number of proof records reaches the backup, so ten default ones are enough.
    records.proofRecords.resize(10);
    model.setRecords(records);

    const StudioBackupRecords backup = model.backupRecords();
    // Customers come back sorted by name regardless of case (Abe, ann, bob), orders by date with
    // the oldest first, and materials by name.
    EXPECT_EQ(backup.customers, (std::vector<Customer*>{&customers[1], &customers[2], &customers[0]}));
    EXPECT_EQ(backup.orders, (std::vector<CustomerOrder*>{&orders[1], &orders[2], &orders[0]}));
    EXPECT_EQ(backup.inventory, (std::vector<InventoryMaterial*>{&inventory[1], &inventory[0]}));
    EXPECT_EQ(backup.proofRecordCount, 10u);
    // No template, design or AI records were given, so each of these counts must be zero.
    EXPECT_EQ(backup.templateMasterCount + backup.detailedTemplateCount + backup.designTemplateCount +
                  backup.aiIdeaCount,
              0u);
}

TEST(StudioToolsScreenModel, TheBackupNameTakesTheDateInUtc) {
    const struct {
        const char* moment;
        const char* name;
    } cases[] = {
        {"2026-12-13T10:30:00Z", "tallowmere-backup-2026-12-13.json"},
        {"2026-12-13T23:30:00-05:00", "tallowmere-backup-2026-12-14.json"},
        {"2026-12-14T00:30:00+02:00", "tallowmere-backup-2026-12-13.json"},
    };
    // The date in the name is the UTC date. 23:30 at -05:00 is 04:30 UTC on the 14th, and 00:30 at
    // +02:00 is 22:30 UTC on the 13th.
    for (const auto& c : cases) {
        EXPECT_EQ(StudioToolsScreenModel::backupFileName(
                      QDateTime::fromString(QString::fromLatin1(c.moment), Qt::ISODate)),
                  QString::fromLatin1(c.name));
    }
}

TEST(StudioToolsScreenModel, TheStatusLineKeepsTheLastOutcomeAcrossNewRecords) {
    StudioToolsScreenModel model;
    // Each step runs an action and then checks the status line, so the steps rely on running in
    // this order on one model.
    const struct {
        std::function<void(StudioToolsScreenModel&)> action;
        const char* status;
    } steps[] = {
        {[](auto& m) {
             // A finished action shows its message whether it succeeded or failed.
             m.actionFinished({true, QStringLiteral("Starter data is ready.")});
         },
         "Starter data is ready."},
        {[](auto& m) {
             m.actionFinished({false, QStringLiteral("The template library could not be saved.")});
         },
         "The template library could not be saved."},
        {[](auto& m) { m.backupSaved(QStringLiteral("/home/owner/Backups/archive.json")); },
         "Exported backup to archive.json."},
        {[](auto& m) { m.setRecords({}); }, "Exported backup to archive.json."},
        {[](auto& m) {
             // Before this step, setRecords with an empty record set left the export message in
             // place, and a saved backup reported only its file name. A failed export puts Backup
             // export failed: before the error text.
             m.backupFailed(QStringLiteral("Could not save \"/media/usb/b.json\": No space left on device"));
         },
         "Backup export failed: Could not save \"/media/usb/b.json\": No space left on device"},
    };
    for (const auto& step : steps) {
        step.action(model);
        EXPECT_EQ(model.statusMessage(), QString::fromUtf8(step.status));
    }
}

TEST(StudioToolsScreenModel, ReleaseRowsMarkRequiredItemsAndKeepTheirIds) {
    const StudioToolsScreenModel model;
    const std::vector<StudioReleaseRow>& rows = model.releaseRows();
    // Nine release rows, with only the last one still open.
    ASSERT_EQ(rows.size(), 9u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool last = i == rows.size() - 1;
        EXPECT_EQ(rows[i].symbol,
                  last ? QStringLiteral("circle.dashed") : QStringLiteral("checkmark.circle"));
        EXPECT_EQ(rows[i].tint, last ? StudioTint::secondary : StudioTint::green);
    }
    EXPECT_EQ(rows.back().item.title, QStringLiteral("Distribution signing pending"));
    // A second call must return the same id for the first row as the first call did.
    EXPECT_EQ(model.releaseRows().front().item.id, rows.front().item.id);
}

} // namespace
} // namespace tallowmere
