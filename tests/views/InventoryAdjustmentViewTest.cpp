/*
 * These tests drive the inventory adjustment sheet through its Quantity and cost fields and its
 * Apply button, against a temporary store. They check the material's quantities, average cost and
 * purchase date, the sheet's validation text, whether it closes, and the message passed to its
 * completion callback. Each test inserts a material and then creates the sheet, shows it, types
 * and applies. Where the material is saved first, hasUnsavedChanges afterwards tells whether the
 * sheet saved its change. A failing save is forced by holding the database's write lock from a
 * second connection.
 */
#include "views/inventory/InventoryAdjustmentView.h"

#include "ProductsAndInventoryTestSupport.h"
#include "models/InventoryMaterial.h"
#include "store/ModelContext.h"
#include "store/StoreTestSupport.h"

#include <QSignalSpy>
#include <SQLiteCpp/Database.h>

#include "views/shared/Labels.h"
#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;
using Mode = InventoryAdjustmentMode;

// One scripted use of the sheet. Quantities and costs are decimal strings read with dec.
struct AdjustmentCase {
    Mode mode;
    // The on-hand quantity that the material starts with.
    const char* onHand;
    const char* reserved;
    const char* quantity; // nullptr: the field as it opens
    const char* cost;     // restock only; nullptr: the field as it opens
    // Expected values are checked whether the adjustment applies or is refused. A refusal must
    // leave the starting values.
    const char* expectedOnHand;
    const char* expectedReserved;
    const char* expectedCost;
    const char* message; // a refusal, or nullptr when the adjustment applies
};

// Worked cases. Reserving 4 from 10 on hand with 7 reserved is refused, since 10 − 7 = 3 is
// available. Deducting 5 from 10 on hand with 8 reserved leaves 5 on hand and 3 reserved, and with
// 2 reserved it leaves 0, not −3. A restock cost of "-1" keeps the cost at 2, while "0" sets it to
// 0. Leaving the quantity as opened restocks 1, so 5 becomes 6.
const AdjustmentCase adjustmentCases[] = {
    {Mode::restock, "5", "1", "10", nullptr, "15", "1", "2", nullptr},
    {Mode::restock, "5", "0", "10", "0", "15", "0", "0", nullptr},
    {Mode::restock, "5", "0", "10", "-1", "15", "0", "2", nullptr},
    {Mode::restock, "5", "0", "2.5", "$3.125", "7.5", "0", "3.125", nullptr},
    {Mode::restock, "5", "0", nullptr, nullptr, "6", "0", "2", nullptr},
    {Mode::reserve, "10", "7", "3", nullptr, "10", "10", "2", nullptr},
    {Mode::reserve, "10", "7", "4", nullptr, "10", "7", "2", "Only 3 is available, but 4 is needed."},
    {Mode::reserve, "3", "5", "1", nullptr, "3", "5", "2", "Only -2 is available, but 1 is needed."},
    {Mode::reserve, "10", "4", "6.50", nullptr, "10", "4", "2", "Only 6 is available, but 6.5 is needed."},
    {Mode::deduct, "10", "2", "5", nullptr, "5", "0", "2", nullptr},
    {Mode::deduct, "10", "8", "5", nullptr, "5", "3", "2", nullptr},
    {Mode::deduct, "10", "10", "10", nullptr, "0", "0", "2", nullptr},
    {Mode::deduct, "10", "0", "12", nullptr, "10", "0", "2", "Only 10 is on hand, but 12 is needed."},
    {Mode::releaseReservation, "10", "3", "5", nullptr, "10", "0", "2", nullptr},
    {Mode::releaseReservation, "10", "8", "5", nullptr, "10", "3", "2", nullptr},
};

TEST(InventoryAdjustmentViewTest, AppliesEachModeOrRefusesAndChangesNothing) {
    for (const AdjustmentCase& c : adjustmentCases) {
        SCOPED_TRACE(rawValue(c.mode).toStdString() + " " + (c.quantity ? c.quantity : "(as opened)"));
        // A fresh store for each case, so no case sees another's change.
        TemporaryStore store;
        InventoryMaterial* material = store.context().insert(InventoryMaterial(
            QUuid::createUuid(), QStringLiteral("Gloss vinyl"), InventoryCategory::adhesiveVinyl, {}, {}, {},
            {}, UnitOfMeasure::yard, dec(c.onHand), dec(c.reserved), dec("2"), dec("0"), dec("0"), {},
            std::nullopt, {}));
        // Saved before the sheet opens. Afterwards, no unsaved changes means either that the sheet
        // saved its change or that nothing changed.
        store.context().save();

        QStringList completions;
        InventoryAdjustmentView sheet(store.context(), systemClock(), material, c.mode,
                                      [&](const QString& message) { completions << message; });
        sheet.show();
        if (c.quantity) {
            typeInto(&sheet, QStringLiteral("Quantity"), QString::fromUtf8(c.quantity));
        }
        if (c.cost) {
            typeInto(&sheet, QStringLiteral("New average unit cost"), QString::fromUtf8(c.cost));
        }
        // Taken just before Apply, so lastPurchaseDate ≥ before shows that restocking stamps the
        // time of applying.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        click(&sheet, QStringLiteral("Apply"));

        EXPECT_EQ(material->quantityOnHand, dec(c.expectedOnHand));
        EXPECT_EQ(material->quantityReserved, dec(c.expectedReserved));
        EXPECT_EQ(material->averageUnitCost, dec(c.expectedCost));
        EXPECT_FALSE(store.context().hasUnsavedChanges());
        if (c.message) {
            EXPECT_EQ(validationText(&sheet), c.message);
            // A refused sheet stays open with its message and never calls the completion callback.
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_TRUE(completions.isEmpty());
        } else {
            EXPECT_EQ(validationText(&sheet), "");
            EXPECT_FALSE(sheet.isVisible());
            EXPECT_EQ(completions,
                      QStringList{rawValue(c.mode) + QStringLiteral(" applied to Gloss vinyl.")});
            // Only restock sets a purchase date, since the material was inserted without one.
            EXPECT_EQ(material->lastPurchaseDate.has_value(), c.mode == Mode::restock);
            if (c.mode == Mode::restock) {
                EXPECT_GE(*material->lastPurchaseDate, before);
            }
        }
    }
}

TEST(InventoryAdjustmentViewTest, QuantityMustBePositiveInEveryMode) {
    for (Mode mode : {Mode::restock, Mode::reserve, Mode::deduct, Mode::releaseReservation}) {
        for (const char* quantity : {"0", "-1", "none"}) {
            SCOPED_TRACE(rawValue(mode).toStdString() + " " + quantity);
            TemporaryStore store;
            InventoryMaterial* material = store.context().insert(
                InventoryMaterial(QUuid::createUuid(), QStringLiteral("Tape"),
                                  InventoryCategory::transferTape, {}, {}, {}, {}, UnitOfMeasure::roll,
                                  dec("10"), dec("3"), dec("2"), dec("0"), dec("0"), {}, std::nullopt, {}));
            store.context().save();
            bool completed = false;
            InventoryAdjustmentView sheet(store.context(), systemClock(), material, mode,
                                          [&](const QString&) { completed = true; });
            sheet.show();
            // "0" is typed first, so when the unreadable "none" is typed next, the value the field
            // keeps is 0 and not the opening 1.
            typeInto(&sheet, QStringLiteral("Quantity"), QStringLiteral("0"));
            typeInto(&sheet, QStringLiteral("Quantity"), QString::fromUtf8(quantity));
            click(&sheet, QStringLiteral("Apply"));
            if (QString::fromUtf8(quantity) == "none") {
                // Said once at the sheet, then the field's kept 0 counts.
                EXPECT_TRUE(validationText(&sheet).startsWith("Quantity: “none” cannot be read as a number"));
                // The second Apply checks the kept 0, which must be refused like a typed zero.
                click(&sheet, QStringLiteral("Apply"));
            }
            EXPECT_EQ(validationText(&sheet), "Enter a quantity greater than zero.");
            EXPECT_FALSE(completed);
            EXPECT_FALSE(store.context().hasUnsavedChanges());
            // 10 on hand and 3 reserved are the inserted values, so each refusal left the material
            // unchanged.
            EXPECT_EQ(material->quantityOnHand, Decimal(10));
            EXPECT_EQ(material->quantityReserved, Decimal(3));
        }
    }
}

TEST(InventoryAdjustmentViewTest, ShowsTheMaterialAndTheCostFieldOnlyForRestock) {
    TemporaryStore store;
    InventoryMaterial* material = store.context().insert(InventoryMaterial(
        QUuid::createUuid(), QStringLiteral("Tape"), InventoryCategory::transferTape, {}, {}, {}, {},
        UnitOfMeasure::roll, dec("2.5000"), dec("3"), dec("1.5"), dec("0"), dec("0"), {}, std::nullopt, {}));
    // The same material is used for every mode, and no sheet is applied, so each sheet sees the
    // same quantities.
    for (Mode mode : {Mode::restock, Mode::reserve, Mode::deduct, Mode::releaseReservation}) {
        InventoryAdjustmentView sheet(store.context(), systemClock(), material, mode, [](const QString&) {});
        EXPECT_EQ(sheet.windowTitle(), rawValue(mode));
        QStringList rows;
        for (InfoRow* row : sheet.findChildren<InfoRow*>()) {
            rows << row->label() + QStringLiteral(" ") + row->value();
        }
        // The on-hand value 2.5000 is shown as "2.5", and the available value is 2.5 − 3 = −0.5,
        // shown even though it is negative.
        EXPECT_EQ(rows, (QStringList{"Material Tape", "On hand 2.5", "Reserved 3", "Available -0.5"}));
        EXPECT_EQ(static_cast<QLineEdit*>(formField(&sheet, QStringLiteral("Quantity")))->text(), "1");
        QWidget* cost = formField(&sheet, QStringLiteral("New average unit cost"));
        EXPECT_EQ(cost != nullptr, mode == Mode::restock);
        if (cost) {
            // The cost field opens with the current average cost, 1.5, shown as "$1.50".
            EXPECT_EQ(static_cast<QLineEdit*>(cost)->text(), "$1.50");
        }
    }
}

TEST(InventoryAdjustmentViewTest, AFailedSaveKeepsTheChangeAndLeavesTheWordToTheStore) {
    TemporaryStore store;
    InventoryMaterial* material = store.context().insert(InventoryMaterial(
        QUuid::createUuid(), QStringLiteral("Tape"), InventoryCategory::transferTape, {}, {}, {}, {},
        UnitOfMeasure::roll, dec("10"), dec("0"), dec("2"), dec("0"), dec("0"), {}, std::nullopt, {}));
    // The material is saved before the lock is taken, so the only pending change is the sheet's.
    ASSERT_TRUE(store.context().save());
    QSignalSpy failures(&store.context(), &ModelContext::saveFailed);

    // Another connection holds the write lock, so the sheet's save fails.
    SQLite::Database other(store.storePath().toStdString(), SQLite::OPEN_READWRITE);
    // The exclusive transaction blocks the store's own write, so the sheet's save fails.
    other.exec("BEGIN EXCLUSIVE");
    QStringList completions;
    InventoryAdjustmentView sheet(store.context(), systemClock(), material, Mode::reserve,
                                  [&](const QString& message) { completions << message; });
    sheet.show();
    typeInto(&sheet, QStringLiteral("Quantity"), QStringLiteral("4"));
    click(&sheet, QStringLiteral("Apply"));

    // Even though the save failed, the sheet closes and reports its change. The change stays in
    // the context unsaved, and saveFailed is emitted exactly once.
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(completions, QStringList{"Reserve applied to Tape."});
    EXPECT_EQ(material->quantityReserved, Decimal(4));
    EXPECT_TRUE(store.context().hasUnsavedChanges());
    EXPECT_EQ(failures.count(), 1);
    // Ends the other connection's transaction so the lock is released.
    other.exec("ROLLBACK");
}

TEST(InventoryAdjustmentViewTest, ReturnInTheQuantityFieldAppliesWhatWasTyped) {
    TemporaryStore store;
    InventoryMaterial* material = store.context().insert(InventoryMaterial(
        QUuid::createUuid(), QStringLiteral("Tape"), InventoryCategory::transferTape, {}, {}, {}, {},
        UnitOfMeasure::roll, dec("10"), dec("0"), dec("2"), dec("0"), dec("0"), {}, std::nullopt, {}));
    QStringList completions;
    InventoryAdjustmentView sheet(store.context(), systemClock(), material, Mode::deduct,
                                  [&](const QString& message) { completions << message; });
    sheet.show();
    auto* quantity = static_cast<QLineEdit*>(formField(&sheet, QStringLiteral("Quantity")));
    quantity->setFocus();
    // Selecting all first makes the typed text replace the field's opening "1".
    quantity->selectAll();
    QTest::keyClicks(quantity, QStringLiteral("2.25"));
    // Return in the field must apply the typed 2.25, taking 10 on hand down to 7.75, and report
    // through the callback.
    QTest::keyClick(quantity, Qt::Key_Return);
    EXPECT_EQ(completions, QStringList{"Deduct Used applied to Tape."});
    EXPECT_EQ(material->quantityOnHand, dec("7.75"));
}

} // namespace
} // namespace tallowmere
