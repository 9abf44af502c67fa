#include "viewmodels/templates/TemplatesScreenModel.h"
#include "DecimalText.h"
#include "models/DesignTemplate.h"
#include "viewmodels/designer/DesignerElements.h"
#include "viewmodels/templates/DesignTemplateForm.h"

#include <gtest/gtest.h>

#include <deque>

namespace tallowmere {
namespace {

using tallowmere::testing::dec;

const QDateTime now = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);

class Templates {
public:
    DesignTemplate* add(const QString& name, TemplateCategory category = TemplateCategory::custom,
                        const QStringList& tags = {}, bool archived = false) {
        m_records.emplace_back(QUuid::createUuid(), name, category, tags, false, archived, 12, 12,
                               MeasurementUnit::inches, std::vector<DesignElementDTO>{}, now, now);
        return &m_records.back();
    }
    std::vector<DesignTemplate*> all() {
        std::vector<DesignTemplate*> all;
        for (DesignTemplate& record : m_records)
            all.push_back(&record);
        return all;
    }

private:
    std::deque<DesignTemplate> m_records;
};

QStringList names(const std::vector<DesignTemplate*>& records) {
    QStringList list;
    for (const DesignTemplate* record : records)
        list << record->name;
    return list;
}

TEST(TemplatesScreenModel, FiltersByArchiveAndSearchesNameCategoryAndTags) {
    Templates records;
    records.add("Oak Wedding Sign");
    records.add("Seating Board", TemplateCategory::weddingWelcomeSigns);
    records.add("Gold Tag", TemplateCategory::giftBoxLabels, {"gold", "wedding"});
    records.add("Old Wedding Arch", TemplateCategory::custom, {}, true);
    records.add("Mug", TemplateCategory::personalizedTumblers, {"solo"});
    TemplatesScreenModel model;
    model.setTemplates(records.all());
    EXPECT_EQ(names(model.listed()), QStringList({"Oak Wedding Sign", "Seating Board", "Gold Tag", "Mug"}));

    model.setSearchText("WEDDING");
    EXPECT_EQ(names(model.listed()), QStringList({"Oak Wedding Sign", "Seating Board", "Gold Tag"}));
    model.setShowArchived(true);
    EXPECT_EQ(names(model.listed()).size(), 4);

    // One blank matches a blank in a name, a category text or tags joined with blanks.
    model.setSearchText(" ");
    EXPECT_EQ(names(model.listed()),
              QStringList({"Oak Wedding Sign", "Seating Board", "Gold Tag", "Old Wedding Arch", "Mug"}));
    model.setSearchText("gold wedding");
    EXPECT_EQ(names(model.listed()), QStringList({"Gold Tag"}));
}

TEST(TemplatesScreenModel, ActsOnTheFirstSelectedRowInTableOrderAndKeepsHiddenSelections) {
    Templates records;
    DesignTemplate* alpha = records.add("Alpha");
    DesignTemplate* beta = records.add("Beta");
    DesignTemplate* gamma = records.add("Gamma");
    TemplatesScreenModel model;
    model.setTemplates(records.all());
    EXPECT_EQ(model.selectedTemplate(), nullptr);

    model.select(gamma->id);
    model.select(beta->id);
    EXPECT_EQ(model.selectedTemplate(), beta);

    // An archived selected template stays selected although its row is hidden.
    beta->isArchived = true;
    model.setTemplates(records.all());
    EXPECT_EQ(model.selectedTemplate(), gamma);
    model.deselect(gamma->id);
    EXPECT_EQ(model.selectedTemplate(), beta);
    model.deselect(beta->id);
    model.select(alpha->id);
    EXPECT_EQ(model.selectedTemplate(), alpha);
}

TEST(TemplatesScreenModel, TableTextsAndExportFileName) {
    Templates records;
    DesignTemplate* sign = records.add("Table / Sign: Blue", TemplateCategory::custom, {"gold", "wedding"});
    sign->finishedWidth = dec("12.5");
    sign->finishedHeight = 18;
    EXPECT_EQ(templateSizeText(*sign), "12.5 x 18 Inches");
    EXPECT_EQ(templateTagsText(*sign), "gold, wedding");
    EXPECT_EQ(templateExportFileName(*sign), "Table---Sign--Blue.svg");
    sign->tagsRawValue = " , ";
    EXPECT_EQ(templateTagsText(*sign), "-");
    sign->measurementUnitRawValue = "Furlongs";
    EXPECT_EQ(templateSizeText(*sign), "12.5 x 18 Inches");
    EXPECT_EQ(kindText(DesignElementKind::uploadedArtwork), "Uploadedartwork");
    EXPECT_EQ(kindText(DesignElementKind::ellipse), "Ellipse");
}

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
    const Decimal h = Decimal(50) / dec("25.4") * 72;
    const DesignElementDTO metric = form.starterElement();
    EXPECT_EQ(metric.height, h * dec("0.16"));
    // Exact decimals survive the stored form.
    EXPECT_EQ(form.newTemplate(now).designElements()[0].x, Decimal(100) / dec("25.4") * 72 * dec("0.12"));
}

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

TEST(DesignTemplateForm, EditingWritesTheFieldsAndTheFirstTextLayer) {
    DesignElementDTO first = newDesignElement(DesignElementKind::text, DesignSize{12, 12}.viewBox());
    DesignElementDTO second = first;
    second.id = QUuid::createUuid();
    const DesignElementDTO shape =
        newDesignElement(DesignElementKind::rectangle, DesignSize{12, 12}.viewBox());
    DesignTemplate record(QUuid::createUuid(), "Sign", TemplateCategory::custom, {"a"}, false, false, 12, 12,
                          MeasurementUnit::inches, {shape, first, second}, now, now);
    record.categoryRawValue = "Unknown";
    record.measurementUnitRawValue = "Furlongs";

    DesignTemplateForm form = DesignTemplateForm::of(record);
    EXPECT_EQ(form.category, TemplateCategory::custom);
    EXPECT_EQ(form.measurementUnit, MeasurementUnit::inches);
    EXPECT_EQ(form.starterText, "Custom Text");
    form.name = "  Porch Sign ";
    form.tagsText = " wedding, , sign ,";
    form.starterText = " Hi ";
    form.finishedWidth = 24;
    const QDateTime later = now.addDays(1);
    form.applyTo(record, later);
    EXPECT_EQ(record.name, "Porch Sign");
    EXPECT_EQ(record.tagsRawValue, "wedding,sign");
    EXPECT_EQ(DesignTemplateForm::of(record).tagsText, "wedding, sign");
    EXPECT_EQ(record.categoryRawValue, "Custom");
    EXPECT_EQ(record.measurementUnitRawValue, "Inches");
    EXPECT_EQ(record.updatedAt, later);
    const std::vector<DesignElementDTO> elements = record.designElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0], shape);
    EXPECT_EQ(elements[1].text, " Hi ");
    EXPECT_EQ(elements[1].name, " Hi ");
    EXPECT_EQ(elements[1].x, first.x); // never moved or scaled
    EXPECT_EQ(elements[2], second);

    // A blank starter text leaves the layers alone.
    form.starterText = "   ";
    form.name = "Renamed";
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
    EXPECT_EQ(shapes.designElements()[1].x, dec("103.68"));
}

} // namespace
} // namespace tallowmere
