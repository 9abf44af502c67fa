/*
 * Tests how the design template form turns its fields into a stored template and writes edits
 * back. The form starts from defaults, is checked by refusal() before use, and then builds a new
 * record with newTemplate() or updates an existing one with applyTo(). of() reads a record back
 * into a form, so a form can go from record to form and back. The starter text layer is placed at
 * fixed fractions of the finished size, converted to points at 72 per inch.
 */
#include "services/DesignTemplateForm.h"

#include "DecimalText.h"
#include "services/DesignMeasurement.h"
#include "viewmodels/designer/DesignerElements.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using tallowmere::testing::dec;

// A fixed instant, so the created and updated stamps can be compared exactly.
const QDateTime now = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);

// The default size works out to 12 × 12 inches, or 864 points a side. The starter layer sits at x
// = 0.12 × 864 = 103.68 and y = 0.42 × 864 = 362.88, and measures 0.76 × 864 = 656.64 by 0.16 ×
// 864 = 138.24.
TEST(DesignTemplateForm, NewTemplateWithTheDefaults) {
    const DesignTemplateForm form;
    EXPECT_FALSE(form.refusal());
    const DesignTemplate record = form.newTemplate(now);
    EXPECT_EQ(record.name, "New Craft Template");
    EXPECT_EQ(record.categoryRawValue, "Custom");
    EXPECT_EQ(record.tagsRawValue, "");
    EXPECT_EQ(record.measurementUnitRawValue, "Inches");
    const std::vector<DesignElementDTO> elements = record.designElements();
    ASSERT_EQ(elements.size(), 1u);
    const DesignElementDTO& text = elements[0];
    EXPECT_EQ(text.kind, DesignElementKind::text);
    EXPECT_EQ(text.name, "Your Text");
    EXPECT_EQ(text.text, "Your Text");
    EXPECT_EQ(text.x, dec("103.68"));
    EXPECT_EQ(text.y, dec("362.88"));
    EXPECT_EQ(text.width, dec("656.64"));
    EXPECT_EQ(text.height, dec("138.24"));
    EXPECT_EQ(text.fontName, "Helvetica Neue");
    EXPECT_EQ(text.fillColorHex, "#111111");
    EXPECT_FALSE(text.isLocked || text.isHidden);
}

// At 1 × 1 inch (72 points), x = 0.12 × 72 = 8.64, y = 0.42 × 72 = 30.24 and width = 0.76 × 72 =
// 54.72. A height of 0.16 × 72 would be only 11.52, yet 18 is expected, so small sizes get a
// larger height than the fraction alone gives.
TEST(DesignTemplateForm, StarterLayerSizes) {
    DesignTemplateForm form;
    form.finishedWidth = 1;
    form.finishedHeight = 1;
    DesignElementDTO small = form.starterElement();
    EXPECT_EQ(small.x, dec("8.64"));
    EXPECT_EQ(small.y, dec("30.24"));
    EXPECT_EQ(small.width, dec("54.72"));
    EXPECT_EQ(small.height, 18);

    form.finishedWidth = 100;
    form.finishedHeight = 50;
    form.measurementUnit = MeasurementUnit::millimeters;
    // 50 mm is 50 / 25.4 inches, times 72 points. That is about 141.7 points, so 0.16 of it clears
    // the 18-point height seen above.
    const Decimal h = Decimal(50) / dec("25.4") * 72;
    const DesignElementDTO metric = form.starterElement();
    EXPECT_EQ(metric.height, h * dec("0.16"));
    // Exact decimals survive the stored form.
    EXPECT_EQ(form.newTemplate(now).designElements()[0].x, Decimal(100) / dec("25.4") * 72 * dec("0.12"));
}

// The name is checked before the size, and a name of only spaces counts as blank. A width or
// height of zero or below gives the same size message.
TEST(DesignTemplateForm, RefusesABlankNameFirstThenASizeNotAboveZero) {
    DesignTemplateForm form;
    form.name = "  ";
    form.finishedWidth = 0;
    EXPECT_EQ(form.refusal(), "Enter a template name.");
    form.name = "Sign";
    EXPECT_EQ(form.refusal(), "Finished size must be greater than zero.");
    form.finishedWidth = 1;
    form.finishedHeight = -1;
    EXPECT_EQ(form.refusal(), "Finished size must be greater than zero.");
}

// The record holds a shape and then two text layers. Only the first text layer, at index 1, should
// take the starter text.
TEST(DesignTemplateForm, EditingWritesTheFieldsAndTheFirstTextLayer) {
    DesignElementDTO first = newDesignElement(DesignElementKind::text, DesignSize{12, 12}.viewBox());
    DesignElementDTO second = first;
    second.id = QUuid::createUuid();
    const DesignElementDTO shape =
        newDesignElement(DesignElementKind::rectangle, DesignSize{12, 12}.viewBox());
    DesignTemplate record(QUuid::createUuid(), "Sign", TemplateCategory::custom, {"a"}, false, false, 12, 12,
                          MeasurementUnit::inches, {shape, first, second}, now, now);
    // Raw values the enums don't know, which of() reads back as custom and inches.
    record.categoryRawValue = "Unknown";
    record.measurementUnitRawValue = "Furlongs";

    DesignTemplateForm form = DesignTemplateForm::of(record);
    EXPECT_EQ(form.category, TemplateCategory::custom);
    EXPECT_EQ(form.measurementUnit, MeasurementUnit::inches);
    // Read from the first text layer's text, not from the defaults.
    EXPECT_EQ(form.starterText, "Custom Text");
    form.name = "  Porch Sign ";
    form.tagsText = " wedding, , sign ,";
    form.starterText = " Hi ";
    form.finishedWidth = 24;
    const QDateTime later = now.addDays(1);
    form.applyTo(record, later);
    EXPECT_EQ(record.name, "Porch Sign");
    // Tags are trimmed and empty ones dropped, then joined with a bare comma. of() joins them back
    // with ", ".
    EXPECT_EQ(record.tagsRawValue, "wedding,sign");
    EXPECT_EQ(DesignTemplateForm::of(record).tagsText, "wedding, sign");
    EXPECT_EQ(record.categoryRawValue, "Custom");
    EXPECT_EQ(record.measurementUnitRawValue, "Inches");
    EXPECT_EQ(record.updatedAt, later);
    const std::vector<DesignElementDTO> elements = record.designElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0], shape);
    // The starter text is stored as typed, untrimmed, in both the text and the layer name.
    EXPECT_EQ(elements[1].text, " Hi ");
    EXPECT_EQ(elements[1].name, " Hi ");
    // Widening the template to 24 doesn't rescale existing layers.
    EXPECT_EQ(elements[1].x, first.x); // never moved or scaled
    EXPECT_EQ(elements[2], second);

    // A blank starter text leaves the layers alone.
    form.starterText = "   ";
    form.name = "Renamed";
    // The stored bytes are compared, so applyTo() must not rewrite the layers at all.
    const QByteArray stored = record.designData;
    form.applyTo(record, later);
    EXPECT_EQ(record.name, "Renamed");
    EXPECT_EQ(record.designData, stored);

    // Without a text layer, a starter layer is appended.
    DesignTemplate shapes(QUuid::createUuid(), "Shapes", TemplateCategory::custom, {}, false, false, 12, 12,
                          MeasurementUnit::inches, {shape}, now, now);
    DesignTemplateForm edit = DesignTemplateForm::of(shapes);
    EXPECT_EQ(edit.starterText, "Your Text");
    edit.starterText = "Hello";
    edit.applyTo(shapes, later);
    ASSERT_EQ(shapes.designElements().size(), 2u);
    EXPECT_EQ(shapes.designElements()[1].text, "Hello");
    // The appended layer uses the 12-inch placement, so x = 0.12 × 864 = 103.68.
    EXPECT_EQ(shapes.designElements()[1].x, dec("103.68"));
}

} // namespace
} // namespace tallowmere
