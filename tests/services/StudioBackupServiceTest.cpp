/*
 * Checks the backup writer, which turns a StudioBackupRecords bundle into a JSON summary.
 * backupDocument builds the Json value for a given moment, and backupJSON serialises it with the
 * time from a clock, so parsing the text must give back the same document. The fixture records are
 * plain objects rather than stored ones and carry awkward values: text that needs escaping, a very
 * long price, a negative quantity, an order without a customer, and raw values that name no case.
 * createdAt counts seconds from the reference date in UTC and is kept as exact decimal text.
 */
#include "services/StudioBackupService.h"
#include "GoldenFiles.h"
#include "core/Json.h"
#include "platform/DataExportDocument.h"
#include "platform/PlainTextExportDocument.h"
#include "store/StoreTestSupport.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// The quarter-second fraction makes createdAt keep its decimals.
const QDateTime backupTime = utc("2026-12-13T10:30:00.250Z");

// A shop built in memory: the writer only reads the records it is given.
struct BackupFixture {
    // The name holds a quote, a backslash, a newline and a non-ASCII letter, to exercise JSON
    // escaping.
    Customer zoe{QUuid(),
                 QStringLiteral("Zoë \"Z\" Quill\\Pen\nLine"),
                 QString(),
                 QStringLiteral("zoe@example.com"),
                 QStringLiteral("503-555-0199"),
                 QString(),
                 QString(),
                 PreferredContactMethod::email,
                 CustomerType::realtor,
                 QString(),
                 backupTime};
    Customer abe{QUuid(),
                 QStringLiteral("Abe"),
                 QString(),
                 QString(),
                 QString(),
                 QString(),
                 QString(),
                 PreferredContactMethod::phone,
                 CustomerType::individual,
                 QString(),
                 backupTime};
    // A price with more digits than a double holds shows that numbers stay exact decimal text in
    // the output.
    Product gift{QUuid(),
                 QStringLiteral("Closing Gift"),
                 ProductCategory::realtorClosingGifts,
                 QString(),
                 std::nullopt,
                 dec("12"),
                 dec("45"),
                 dec("8"),
                 dec("4"),
                 dec("3"),
                 dec("12345678901234567890.123456789"),
                 dec("52"),
                 dec("60"),
                 QString(),
                 QString(),
                 8,
                 2,
                 true,
                 backupTime};
    // Empty name and a negative current quantity.
    Product oddProduct{QUuid(),
                       QString(),
                       ProductCategory::mugs,
                       QString(),
                       std::nullopt,
                       dec("0"),
                       dec("0"),
                       dec("0"),
                       dec("0"),
                       dec("0"),
                       dec("18.50"),
                       dec("0"),
                       dec("0"),
                       QString(),
                       QString(),
                       -2,
                       0,
                       true,
                       backupTime};
    // The balance in the output is 43, which is 68.00 less 25.
    CustomerOrder paidInPart{QUuid(),
                             QStringLiteral("FHW-20261201-001"),
                             &zoe,
                             backupTime,
                             backupTime,
                             FulfillmentMethod::pickup,
                             OrderStatus::awaitingCustomerApproval,
                             PaymentStatus::depositPaid,
                             dec("25"),
                             QString(),
                             QString(),
                             ProofApprovalStatus::proofReady,
                             QString(),
                             dec("0"),
                             dec("0"),
                             dec("68.00"),
                             dec("24"),
                             dec("44"),
                             {},
                             {}};
    // With no customer, customerName is written empty. 80 against 68 gives a balance of 0, not a
    // negative one.
    CustomerOrder overpaid{QUuid(),
                           QStringLiteral("FHW-20261202-001"),
                           nullptr,
                           backupTime,
                           backupTime,
                           FulfillmentMethod::shipping,
                           OrderStatus::completed,
                           PaymentStatus::paid,
                           dec("80"),
                           QString(),
                           QString(),
                           ProofApprovalStatus::approved,
                           QString(),
                           dec("0"),
                           dec("0"),
                           dec("68"),
                           dec("24"),
                           dec("44"),
                           {},
                           {}};
    // The value in the output is 81, which is 12 times 6.75.
    InventoryMaterial acrylic{QUuid(),
                              QStringLiteral("Clear Acrylic 12x12"),
                              InventoryCategory::acrylicBlanks,
                              QString(),
                              QString(),
                              QString(),
                              QString(),
                              UnitOfMeasure::sheet,
                              dec("12"),
                              dec("0"),
                              dec("6.75"),
                              dec("3"),
                              dec("10"),
                              QString(),
                              std::nullopt,
                              QString()};
    // Reserves 15 of 12, so available comes out as -3, because the writer does not clamp it.
    InventoryMaterial overReserved{QUuid(),
                                   QStringLiteral("Gold vinyl"),
                                   InventoryCategory::adhesiveVinyl,
                                   QString(),
                                   QString(),
                                   QString(),
                                   QString(),
                                   UnitOfMeasure::yard,
                                   dec("12"),
                                   dec("15"),
                                   dec("6.75"),
                                   dec("3"),
                                   dec("10"),
                                   QString(),
                                   std::nullopt,
                                   QString()};

    // Raw values are overwritten after construction with text that names no case. Unknown customer
    // types and categories, an empty one included, are written as Other, and an unknown order
    // status is written as New.
    BackupFixture() {
        // Stored texts that name no case: the writer falls back as the records read them.
        abe.customerTypeRawValue = QStringLiteral("Neighbour");
        oddProduct.categoryRawValue = QStringLiteral("Mugs & Cups");
        overpaid.statusRawValue = QStringLiteral("Lost");
        overReserved.categoryRawValue = QString();
    }

    // Holds pointers into this fixture, so the fixture must outlive the bundle. The lists keep
    // their order in the output, and the tests index them by position.
    StudioBackupRecords records() {
        return {{&zoe, &abe},
                {&gift, &oddProduct},
                {&paidInPart, &overpaid},
                {&acrylic, &overReserved},
                2,
                0,
                500,
                10,
                7};
    }
};

// The golden file pins the exact bytes. The rest checks that the text comes back unchanged through
// the studio tools' file writer and reader, parses with Qt's own JSON parser, and equals
// backupDocument built directly at the same moment.
TEST(StudioBackupService, TheSummaryMatchesItsGoldenFileAndParsesBack) {
    BackupFixture shop;
    const QString text = StudioBackupService::backupJSON(shop.records(), fixedClock(backupTime));
    expectGolden(text.toUtf8(), goldenFamily("backup").filePath(QStringLiteral("summary/backup.json")));

    // Saved as the studio tools save it, the file holds the same bytes and parses back whole.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tallowmere-backup-2026-12-13.json"));
    PlainTextExportDocument{text}.write(path);
    const QByteArray saved = DataExportDocument::fromFile(path).data;
    EXPECT_EQ(saved, text.toUtf8());
    QJsonParseError error;
    QJsonDocument::fromJson(saved, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    const Json document = Json::parse(saved);
    EXPECT_EQ(document, StudioBackupService::backupDocument(shop.records(), backupTime));
    // 818850600.25 is the backup time's offset in seconds from the reference date, with its
    // quarter second kept.
    EXPECT_EQ(document[QStringLiteral("createdAt")].numberText(), QStringLiteral("818850600.25"));
    const Json& customers = document[QStringLiteral("customers")];
    ASSERT_EQ(customers.toArray().size(), 2u);
    EXPECT_EQ(customers.toArray()[0][QStringLiteral("name")].toString(), shop.zoe.name);
    EXPECT_EQ(customers.toArray()[1][QStringLiteral("customerType")].toString(), QStringLiteral("Other"));
    const Json& product = document[QStringLiteral("products")].toArray()[0];
    EXPECT_EQ(product[QStringLiteral("retailPrice")].numberText(),
              QStringLiteral("12345678901234567890.123456789"));
    const Json& orders = document[QStringLiteral("orders")];
    EXPECT_EQ(orders.toArray()[0][QStringLiteral("balance")].numberText(), QStringLiteral("43"));
    EXPECT_EQ(orders.toArray()[1][QStringLiteral("balance")].numberText(), QStringLiteral("0"));
    EXPECT_EQ(orders.toArray()[1][QStringLiteral("customerName")].toString(), QString());
    EXPECT_EQ(orders.toArray()[1][QStringLiteral("status")].toString(), QStringLiteral("New"));
    const Json& inventory = document[QStringLiteral("inventory")];
    EXPECT_EQ(inventory.toArray()[0][QStringLiteral("value")].numberText(), QStringLiteral("81"));
    EXPECT_EQ(inventory.toArray()[1][QStringLiteral("available")].numberText(), QStringLiteral("-3"));
    EXPECT_EQ(inventory.toArray()[1][QStringLiteral("category")].toString(), QStringLiteral("Other"));
}

// Every key in the document's order, with the kind of its value.
TEST(StudioBackupService, AnEmptyStoreGivesEveryKeySortedWithEmptyListsAndZeroCounts) {
    // A default-constructed bundle stands for an empty store. The clock sits on the reference
    // moment, so createdAt is 0. Keys come out sorted, indented by two spaces, with
    // space-colon-space separators and no final newline.
    const QByteArray text =
        StudioBackupService::backupJSON({}, fixedClock(utc("2001-01-01T00:00:00.000Z"))).toUtf8();
    EXPECT_EQ(text, QByteArray("{\n"
                               "  \"aiIdeaCount\" : 0,\n"
                               "  \"appName\" : \"Tallowmere\",\n"
                               "  \"createdAt\" : 0,\n"
                               "  \"customers\" : [],\n"
                               "  \"designTemplateCount\" : 0,\n"
                               "  \"detailedTemplateCount\" : 0,\n"
                               "  \"inventory\" : [],\n"
                               "  \"orders\" : [],\n"
                               "  \"products\" : [],\n"
                               "  \"proofRecordCount\" : 0,\n"
                               "  \"templateMasterCount\" : 0\n"
                               "}"));
}

// Fractions are written without trailing zeros, and moments before the reference are negative. An
// offset time is converted to UTC first: the +02:00 case is the backup time's wall clock two hours
// ahead of UTC, so it gives 818850600.25 less 7200, which is 818843400.25.
TEST(StudioBackupService, CreatedAtCountsSecondsFromTheStartOf2001InUtc) {
    const struct {
        const char* moment;
        const char* seconds;
    } cases[] = {
        {"2001-01-01T00:00:00.000Z", "0"},
        {"2001-01-01T00:00:01.500Z", "1.5"},
        {"2000-12-31T23:59:59.999Z", "-0.001"},
        {"1970-01-01T00:00:00.000Z", "-978307200"},
        {"2026-12-13T10:30:00.250+02:00", "818843400.25"},
    };
    for (const auto& c : cases) {
        // Parsing keeps the written offset, so the +02:00 case is not read as UTC.
        const QDateTime moment = QDateTime::fromString(QString::fromLatin1(c.moment), Qt::ISODateWithMs);
        EXPECT_EQ(StudioBackupService::secondsSinceReferenceDate(moment).toString(),
                  QString::fromLatin1(c.seconds))
            << c.moment;
    }
}

} // namespace
} // namespace tallowmere
