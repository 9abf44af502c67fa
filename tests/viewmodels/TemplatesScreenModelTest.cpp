/*
 * Checks how the templates screen model filters, searches and picks its selected template, and the
 * text helpers for its table and export file name. A small Templates owner keeps DesignTemplate
 * records in a deque and hands setTemplates raw pointers to them. Each test then reads listed()
 * and selectedTemplate() after each setter. Records are changed in place and passed again, so the
 * second test can archive a selected record and see how the model treats a selection whose row is
 * hidden.
 */
#include "viewmodels/templates/TemplatesScreenModel.h"
#include "DecimalText.h"
#include "models/DesignTemplate.h"
#include "viewmodels/designer/DesignerElements.h"

#include <gtest/gtest.h>

#include <deque>

namespace tallowmere {
namespace {

using tallowmere::testing::dec;

// One fixed time for both stamps of every record, so records differ only in the fields a test
// sets.
const QDateTime now = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);

class Templates {
public:
    DesignTemplate* add(const QString& name, TemplateCategory category = TemplateCategory::custom,
                        const QStringList& tags = {}, bool archived = false) {
        // Each record gets a fresh id, a 12 by 12 inch size and no elements, so only name,
        // category, tags and the archived flag vary between records.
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
    // A deque keeps earlier elements in place when one is added at the back, so the pointers
    // returned by add and all stay valid.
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

    // Matching ignores case: WEDDING finds two names, the Seating Board category and the Gold Tag
    // tag, while the archived Old Wedding Arch stays hidden.
    model.setSearchText("WEDDING");
    EXPECT_EQ(names(model.listed()), QStringList({"Oak Wedding Sign", "Seating Board", "Gold Tag"}));
    model.setShowArchived(true);
    EXPECT_EQ(names(model.listed()).size(), 4);

    // One blank matches a blank in a name, a category text or tags joined with blanks.
    model.setSearchText(" ");
    EXPECT_EQ(names(model.listed()),
              QStringList({"Oak Wedding Sign", "Seating Board", "Gold Tag", "Old Wedding Arch", "Mug"}));
    // The whole text is matched as one piece: only Gold Tag's tags, joined as "gold wedding", hold
    // it, although Oak Wedding Sign holds one of the two words.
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
    // Beta comes before Gamma in the table, so it is the one acted on although Gamma was selected
    // first.
    EXPECT_EQ(model.selectedTemplate(), beta);

    // An archived selected template stays selected although its row is hidden.
    beta->isArchived = true;
    model.setTemplates(records.all());
    // After the reload Beta's row is hidden, so Gamma is the first selected row shown; once Gamma
    // is deselected, the hidden Beta is returned again.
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
    // Each blank, slash and colon becomes one dash, so "Table / Sign: Blue" gives
    // "Table---Sign--Blue".
    EXPECT_EQ(templateExportFileName(*sign), "Table---Sign--Blue.svg");
    sign->tagsRawValue = " , ";
    // A raw tag value of only blanks and a comma holds no tag, so a dash is shown.
    EXPECT_EQ(templateTagsText(*sign), "-");
    sign->measurementUnitRawValue = "Furlongs";
    // An unknown unit raw value still gives the size text in inches.
    EXPECT_EQ(templateSizeText(*sign), "12.5 x 18 Inches");
    // The expected kind text keeps only its first letter upper case, so a camel-case kind gains no
    // blank.
    EXPECT_EQ(kindText(DesignElementKind::uploadedArtwork), "Uploadedartwork");
    EXPECT_EQ(kindText(DesignElementKind::ellipse), "Ellipse");
}

} // namespace
} // namespace tallowmere
