/*
 * Drives InventoryMaterialEditorView through its labelled form fields against a throwaway store,
 * then checks what Save wrote. Each test builds a TemporaryStore and opens the editor, passing
 * nullptr to add a material or an existing material to edit. It types with typeInto, presses
 * buttons with click, and reads the stored InventoryMaterial back from the context. Together the
 * tests cover the defaults a bare name takes, the order of the two validation messages, the clamp
 * of reserved to on hand, and what an edit keeps or mends.
 */
#include "views/inventory/InventoryMaterialEditorView.h"

#include "ProductsAndInventoryTestSupport.h"
#include "models/InventoryMaterial.h"
#include "store/ModelContext.h"
#include "store/StoreTestSupport.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// These are the five numeric fields that the no-negatives rule covers. The refusal test runs once
// per entry, so each field is shown to trip the rule by itself.
const QString numberFields[] = {QStringLiteral("Quantity on hand"), QStringLiteral("Quantity reserved"),
                                QStringLiteral("Average unit cost"), QStringLiteral("Reorder point"),
                                QStringLiteral("Reorder quantity")};

TEST(InventoryMaterialEditorViewTest, NewMaterialWithOnlyANameTakesTheDefaults) {
    TemporaryStore store;
    InventoryMaterialEditorView editor(store.context(), nullptr);
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "Add Material");
    // The name is typed with spaces on both sides, and the check below expects "Gloss vinyl", so
    // the name is trimmed before it is stored.
    typeInto(&editor, QStringLiteral("Name"), QStringLiteral("  Gloss vinyl  "));
    // Return in the Name field is enough to save; the closed editor and the single stored record
    // below show it.
    QTest::keyClick(formField(&editor, QStringLiteral("Name")), Qt::Key_Return);

    EXPECT_FALSE(editor.isVisible());
    // No unsaved changes remain after the save, so the editor commits the context itself rather
    // than leaving an insert pending.
    EXPECT_FALSE(store.context().hasUnsavedChanges());
    ASSERT_EQ(store.context().count<InventoryMaterial>(), 1u);
    const InventoryMaterial& saved = *store.context().fetch<InventoryMaterial>().front();
    EXPECT_FALSE(saved.id.isNull());
    EXPECT_EQ(saved.name, "Gloss vinyl");
    // The category and unit boxes were never touched, so "Other" and "Each" are what a new
    // material stores by default.
    EXPECT_EQ(saved.categoryRawValue, "Other");
    EXPECT_EQ(saved.unitOfMeasureRawValue, "Each");
    for (const Decimal& value : {saved.quantityOnHand, saved.quantityReserved, saved.averageUnitCost,
                                 saved.reorderPoint, saved.reorderQuantity}) {
        EXPECT_EQ(value, Decimal(0));
    }
    EXPECT_EQ(saved.color, "");
    EXPECT_EQ(saved.notes, "");
    EXPECT_FALSE(saved.lastPurchaseDate.has_value());
}

TEST(InventoryMaterialEditorViewTest, RefusesTheNameFirstThenNegativeValues) {
    for (const QString& field : numberFields) {
        SCOPED_TRACE(field.toStdString());
        // A fresh store and editor for each field keeps the zero and one record counts independent
        // between loop turns.
        TemporaryStore store;
        InventoryMaterialEditorView editor(store.context(), nullptr);
        editor.show();
        // A single space counts as an empty name, and that message wins even though the form also
        // holds a negative number.
        typeInto(&editor, QStringLiteral("Name"), QStringLiteral(" "));
        typeInto(&editor, field, QStringLiteral("-0.01"));
        click(&editor, QStringLiteral("Save"));
        EXPECT_EQ(validationText(&editor), "Enter a material name.");

        typeInto(&editor, QStringLiteral("Name"), QStringLiteral("Tape"));
        EXPECT_EQ(validationText(&editor), "Enter a material name."); // editing does not clear it
        click(&editor, QStringLiteral("Save"));
        // Once the name is valid, the same Save reports the negative value instead. The editor
        // stays open and nothing is stored.
        EXPECT_EQ(validationText(&editor), "Quantities, costs, and reorder values cannot be negative.");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(store.context().count<InventoryMaterial>(), 0u);

        // Zero is accepted, so the rule refuses only values below zero.
        typeInto(&editor, field, QStringLiteral("0"));
        click(&editor, QStringLiteral("Save"));
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(store.context().count<InventoryMaterial>(), 1u);
    }
}

TEST(InventoryMaterialEditorViewTest, ReservedIsStoredAsNoMoreThanOnHand) {
    const struct {
        const char* onHand;
        const char* reserved;
        const char* storedReserved;
    } cases[] = {{"5", "8", "5"}, {"8", "5", "5"}, {"2.5", "2.5", "2.5"}};
    for (const auto& c : cases) {
        TemporaryStore store;
        InventoryMaterialEditorView editor(store.context(), nullptr);
        editor.show();
        typeInto(&editor, QStringLiteral("Name"), QStringLiteral("Tape"));
        typeInto(&editor, QStringLiteral("Quantity on hand"), QString::fromUtf8(c.onHand));
        typeInto(&editor, QStringLiteral("Quantity reserved"), QString::fromUtf8(c.reserved));
        click(&editor, QStringLiteral("Save"));
        const InventoryMaterial& saved = *store.context().fetch<InventoryMaterial>().front();
        EXPECT_EQ(saved.quantityOnHand, dec(c.onHand));
        EXPECT_EQ(saved.quantityReserved, dec(c.storedReserved));
    }
}

TEST(InventoryMaterialEditorViewTest, EditingKeepsIdentityAndPurchaseDateAndMendsUnknownTexts) {
    TemporaryStore store;
    InventoryMaterial* material = store.context().insert(
        InventoryMaterial(QUuid::createUuid(), QStringLiteral("Tape"), InventoryCategory::transferTape,
                          QStringLiteral(" clear "), {}, {}, {}, UnitOfMeasure::roll, dec("4"), dec("1"),
                          dec("1.1"), dec("0"), dec("0"), {}, utc("2025-02-01T10:00:00.000Z"), {}));
    // These raw values match no category or unit, so the editor has to show and save a fallback
    // rather than keep them.
    store.context().modify(material, [](InventoryMaterial& m) {
        m.categoryRawValue = QStringLiteral("Retired");
        m.unitOfMeasureRawValue = QStringLiteral("Bushel");
    });
    const QUuid id = material->id;

    {
        // The scoped editor is destroyed after Cancel. The check after the block proves the typed
        // name never reached the material.
        InventoryMaterialEditorView editor(store.context(), material);
        editor.show();
        typeInto(&editor, QStringLiteral("Name"), QStringLiteral("Changed"));
        click(&editor, QStringLiteral("Cancel"));
    }
    EXPECT_EQ(material->name, "Tape");

    InventoryMaterialEditorView editor(store.context(), material);
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "Edit Material");
    // The unknown "Retired" category is shown as "Other", and the unknown "Bushel" unit is shown
    // as "Each".
    EXPECT_EQ(static_cast<QComboBox*>(formField(&editor, QStringLiteral("Category")))->currentText(),
              "Other");
    EXPECT_EQ(static_cast<QComboBox*>(formField(&editor, QStringLiteral("Unit")))->currentText(), "Each");
    // Typed but not yet committed: Save takes it as it stands.
    auto* cost = static_cast<QLineEdit*>(formField(&editor, QStringLiteral("Average unit cost")));
    // The text is replaced without Return or a focus change, so Save has to read the field's
    // current text.
    cost->selectAll();
    QTest::keyClicks(cost, QStringLiteral("0.123456789"));
    click(&editor, QStringLiteral("Save"));

    EXPECT_EQ(material->id, id);
    EXPECT_EQ(material->lastPurchaseDate, utc("2025-02-01T10:00:00.000Z"));
    EXPECT_EQ(material->categoryRawValue, "Other");
    EXPECT_EQ(material->unitOfMeasureRawValue, "Each");
    // The colour keeps its spaces, unlike the name, which is trimmed.
    EXPECT_EQ(material->color, " clear ");
    // All nine decimal places come back, so the cost is stored without rounding.
    EXPECT_EQ(material->averageUnitCost.toString(), "0.123456789");
    // Editing changes the material in place. The id is unchanged and no second record is created.
    EXPECT_EQ(store.context().count<InventoryMaterial>(), 1u);
}

} // namespace
} // namespace tallowmere
