/*
 * Checks CraftTemplate::compactRecord, the flat summary of a template, and its JSON form. Each
 * test starts from the seeded FHWL-001 golden template. The first test shows which values come
 * from the record's own columns and which come from the content document. The second shows the
 * fallbacks for unrecognised text and unreadable content. The third checks that JSON written for a
 * compact record reads back equal, and that a wrong type or a missing key throws
 * JsonDecodingError.
 */
#include "models/library/CraftTemplate.h"
#include "services/library/LibrarySampleGolden.h"
#include "services/library/TemplateLibrarySeeder.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// Builds a fresh template on each call, so each test can alter its own copy without affecting the
// others.
CraftTemplate sample() {
    return TemplateLibrarySeeder::detailedTemplate(goldenMaster(QStringLiteral("FHWL-001")));
}

TEST(CompactTemplateRecord, IsDerivedFromTheRecordFieldsAndTheContent) {
    CraftTemplate t = sample();
    // Passing the record's current updatedAt keeps the timestamp as it was, so only the content
    // differs from the seeded template.
    t.changeContent(
        [](DetailedCraftTemplateContent& c) {
            c.pricing.materialCost = 99; // the record's own figures are the ones listed
            // Five tags, one of them repeated. The expected seasonalTags below keep the four that
            // contain "season" in some letter case, including "preseason". They stay in listed
            // order with the repeat, while "fall wreath" is left out.
            c.productListing.marketplaceTags = {
                QStringLiteral("Seasonal decor"), QStringLiteral("fall wreath"),
                QStringLiteral("HOLIDAY SEASON gift"), QStringLiteral("preseason sale"),
                QStringLiteral("Seasonal decor")};
            // Leaves two files and sets the second to SVG, then appends a copy of the first as
            // cut-ready. This gives the three display names expected in fileTypes, with the
            // repeated SVG kept.
            c.digitalFiles.resize(2);
            c.digitalFiles[1].fileType = TemplateDigitalFileType::svg;
            c.digitalFiles.push_back(c.digitalFiles.front());
            c.digitalFiles.back().fileType = TemplateDigitalFileType::cutReady;
        },
        t.updatedAt);
    const CompactTemplateRecord compact = t.compactRecord();
    EXPECT_EQ(compact.templateId, QStringLiteral("FHWL-001"));
    EXPECT_EQ(compact.title, QStringLiteral("Modern Entryway Welcome Sign"));
    EXPECT_EQ(compact.category, QStringLiteral("Home Décor"));
    EXPECT_EQ(compact.subcategory, QStringLiteral("Entryway"));
    EXPECT_EQ(compact.keywords.size(), 10u);
    EXPECT_EQ(compact.skillLevel, QStringLiteral("confidentBeginner"));
    EXPECT_EQ(compact.completionMinutes, 45);
    EXPECT_EQ(compact.materialCost, dec("10"));
    EXPECT_EQ(compact.suggestedPrice, dec("45"));
    EXPECT_EQ(compact.primaryMaterial, QStringLiteral("painted wood blank"));
    EXPECT_EQ(compact.requiredMachine, (std::vector<QString>{"Cricut adhesive vinyl", "measuring tools"}));
    EXPECT_EQ(compact.personalizationFields,
              (std::vector<QString>{"Name or Family Name", "Date or Year", "Color Palette"}));
    EXPECT_EQ(compact.finishedWidth, dec("10"));
    EXPECT_EQ(compact.finishedHeight, dec("10"));
    EXPECT_EQ(compact.commercialPotential, QStringLiteral("medium"));
    EXPECT_EQ(compact.seasonalTags, (std::vector<QString>{"Seasonal decor", "HOLIDAY SEASON gift",
                                                          "preseason sale", "Seasonal decor"}));
    EXPECT_EQ(compact.fileTypes, (std::vector<QString>{"SVG", "SVG", "Cut-Ready Format"}));
    // The content's safety flags appear as their case names, in stored order, with
    // sharpBladeWarning listed twice.
    EXPECT_EQ(compact.safetyFlags,
              (std::vector<QString>{"sharpBladeWarning", "sharpBladeWarning", "outdoorUseNotVerified",
                                    "dishwasherSafetyNotVerified", "microwaveSafetyNotVerified"}));
}

TEST(CompactTemplateRecord, UnknownTextsAndUnreadableContentGiveTheFallbacks) {
    CraftTemplate t = sample();
    // None of these raw texts names a case exactly: "expert" is no skill level, "Home Decor" lacks
    // the accent of "Home Décor", and "HIGH" differs from the stored form only in letter case.
    t.skillLevelRawValue = QStringLiteral("expert");
    t.categoryRawValue = QStringLiteral("Home Decor");
    t.commercialPotentialRawValue = QStringLiteral("HIGH");
    // A JSON array is not a content document, so every content-derived value falls back to the
    // empty document's, while materialCost still comes from the record.
    t.contentData = QByteArray("[]");
    const CompactTemplateRecord compact = t.compactRecord();
    EXPECT_EQ(compact.skillLevel, QStringLiteral("beginner"));
    EXPECT_EQ(compact.category, QStringLiteral("Specialty Crafts"));
    EXPECT_EQ(compact.commercialPotential, QStringLiteral("medium"));
    EXPECT_EQ(compact.primaryMaterial, QString());
    EXPECT_TRUE(compact.keywords.empty() && compact.requiredMachine.empty() && compact.fileTypes.empty());
    EXPECT_EQ(compact.materialCost, dec("10"));
    EXPECT_EQ(compact.finishedWidth, DetailedCraftTemplateContent::empty().dimensions.finishedWidth);
}

TEST(CompactTemplateRecord, ReadsBackWhatItWritesAndRefusesMissingOrMistypedKeys) {
    const CompactTemplateRecord compact = sample().compactRecord();
    const Json written = toJson(compact);
    // Eighteen keys, one for each field checked in the first test.
    EXPECT_EQ(written.toObject().size(), 18u);
    // Serializing to text and parsing back tests the round trip through real JSON text, not only
    // the in-memory value.
    EXPECT_EQ(fromJson<CompactTemplateRecord>(Json::parse(written.serialize())), compact);

    Json extra = written;
    extra.set(QStringLiteral("notes"), QStringLiteral("ignored"));
    // Reading does not check skill_level against the known levels: any string is kept as written,
    // and unknown keys such as notes are ignored.
    extra.set(QStringLiteral("skill_level"), QStringLiteral("grandmaster"));
    EXPECT_EQ(fromJson<CompactTemplateRecord>(extra).skillLevel, QStringLiteral("grandmaster"));

    // Each row puts a value of the wrong JSON type under one key. The rows cover text or a
    // fraction for a whole number, a string or an array of numbers for a list of strings, text for
    // a decimal, and null for a string.
    const std::pair<const char*, Json> broken[] = {
        {"completion_minutes", Json(QStringLiteral("45"))},
        {"completion_minutes", Json(*Decimal::fromString("45.5"))},
        {"keywords", Json(QStringLiteral("gift"))},
        {"keywords", Json(Json::Array{Json(1)})},
        {"material_cost", Json(QStringLiteral("10"))},
        {"title", Json()},
    };
    for (const auto& [key, value] : broken) {
        Json json = written;
        json.set(QString::fromLatin1(key), value);
        // The key is streamed into the failure message so a failing row can be told apart.
        EXPECT_THROW(fromJson<CompactTemplateRecord>(json), JsonDecodingError) << key;
    }
    Json::Object missing = written.toObject();
    // Every key is required, so dropping any one, here safety_flags, makes decoding throw.
    missing.erase(QStringLiteral("safety_flags"));
    EXPECT_THROW(fromJson<CompactTemplateRecord>(Json(missing)), JsonDecodingError);
}

} // namespace
