/*
 * Checks that the template library import and export service turns a craft template into compact
 * JSON, into packet text and into master CSV, and that compact JSON pasted back in reads as the
 * same record or is refused with a message naming the problem. The golden test reads a case
 * folder's input.json. It then builds either a sample template with some fields overridden or a
 * list of masters, and compares the service output byte for byte with the stored files. The
 * remaining tests build their input from the FHWL-001 golden sample and check key order, round
 * trips, error messages, length limits and packet formatting.
 */
#include "services/library/TemplateLibraryImportExportService.h"

#include "GoldenFiles.h"
#include "core/Json.h"
#include "services/library/LibrarySampleGolden.h"
#include "services/library/TemplateLibrarySeeder.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <deque>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;
using Service = TemplateLibraryImportExportService;

// Golden family name shared by goldenCases and goldenFamily, so the case list and the folders it
// reads come from the same directory.
constexpr const char* exportsFamily = "library-exports";

// Yields the string stored under key, or an empty QString when toString gives no value, so a
// missing key and a non-string value look the same here.
QString text(const Json& json, const char* key) {
    return json[QString::fromLatin1(key)].toString().value_or(QString());
}

// Looks up the named golden master record and expands it into a full detailed template with the
// seeder, so tests start from realistic content.
CraftTemplate sample(const QString& name) {
    return TemplateLibrarySeeder::detailedTemplate(goldenMaster(name));
}

// A library sample with the record fields the input overrides.
CraftTemplate templateFromInput(const Json& input) {
    // A field is overridden only when its key is present; a key present with a non-string value
    // still overrides, setting the field to an empty string through text.
    CraftTemplate t = sample(text(input, "sample"));
    if (input.contains(QStringLiteral("title")))
        t.title = text(input, "title");
    if (input.contains(QStringLiteral("categoryRawValue")))
        t.categoryRawValue = text(input, "categoryRawValue");
    if (input.contains(QStringLiteral("contentData")))
        t.contentData = text(input, "contentData").toUtf8();
    return t;
}

// A deque is used because emplace_back on it never moves existing elements, so the pointers the
// golden test takes to each record stay valid.
std::deque<TemplateMasterRecord> mastersFromInput(const Json& list) {
    std::deque<TemplateMasterRecord> masters;
    // Any string value, such as "seeded", selects the seeder's full generated list instead of an
    // explicit array.
    if (list.isString()) {
        for (TemplateMasterRecord& master : TemplateLibrarySeeder::generateMasterRecords())
            masters.push_back(std::move(master));
        return masters;
    }
    for (const Json& item : list.toArray()) {
        TemplateMasterRecord& m = masters.emplace_back();
        // A missing or non-integer templateNumber becomes 0, and each missing text field becomes
        // empty.
        m.templateNumber = item[QStringLiteral("templateNumber")].toInt64().value_or(0);
        m.templateId = text(item, "templateId");
        m.title = text(item, "title");
        m.categoryRawValue = text(item, "categoryRawValue");
        m.subcategory = text(item, "subcategory");
        m.oneSentenceDescription = text(item, "oneSentenceDescription");
        m.recommendedMachineOrMethod = text(item, "recommendedMachineOrMethod");
        m.primaryMaterial = text(item, "primaryMaterial");
        m.intendedCustomer = text(item, "intendedCustomer");
        m.statusRawValue = text(item, "statusRawValue");
    }
    return masters;
}

// Each case folder holds input.json: a library sample (with record fields to override) whose compact
// JSON and packet are expected in compact.json and packet.txt, or a list of masters (or "seeded")
// whose CSV is expected in masters.csv.
TEST(TemplateLibraryExportsGolden, EveryCaseMatchesItsExpectedBytes) {
    const QStringList cases = goldenCases(exportsFamily);
    // Guards against a missing or empty golden folder, which would otherwise let the loop pass
    // without checking anything.
    ASSERT_FALSE(cases.isEmpty());
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QDir folder(goldenFamily(exportsFamily).filePath(name));
        // A missing input.json parses as an empty object, so it falls to the template branch with
        // no overrides.
        const Json input = Json::parse(readGoldenFile(folder.filePath("input.json")).value_or("{}"));
        // The presence of a "masters" key is what picks the CSV case; every other input is treated
        // as a template sample.
        if (input.contains(QStringLiteral("masters"))) {
            std::deque<TemplateMasterRecord> masters = mastersFromInput(input[QStringLiteral("masters")]);
            // exportMasterCSV takes pointers, which point into the deque built just above, so they
            // stay valid for the whole call.
            std::vector<TemplateMasterRecord*> list;
            for (TemplateMasterRecord& master : masters)
                list.push_back(&master);
            expectGolden(Service::exportMasterCSV(list).toUtf8(), folder.filePath("masters.csv"));
        } else {
            const CraftTemplate t = templateFromInput(input);
            expectGolden(Service::exportCompactJSON(t).toUtf8(), folder.filePath("compact.json"));
            expectGolden(Service::projectPacketText(t).toUtf8(), folder.filePath("packet.txt"));
        }
    }
}

TEST(TemplateLibraryImportExportService, CompactJsonListsEveryKeyInOrderAndReadsBackAsTheCompactRecord) {
    // Expected top-level keys in alphabetical order; the same order must hold whether the content
    // lists are full or empty.
    const QStringList keyOrder = {"category",         "commercial_potential", "completion_minutes",
                                  "file_types",       "finished_height",      "finished_width",
                                  "keywords",         "material_cost",        "personalization_fields",
                                  "primary_material", "required_machine",     "safety_flags",
                                  "seasonal_tags",    "skill_level",          "subcategory",
                                  "suggested_price",  "template_id",          "title"};
    CraftTemplate full = sample(QStringLiteral("FHWL-001"));
    CraftTemplate empty = full;
    // Same record but with empty detailed content, so every list key must still appear, as an
    // empty array rather than being dropped.
    empty.contentData = encodeJson(DetailedCraftTemplateContent::empty());
    for (const CraftTemplate* t : {&full, &empty}) {
        const QString json = Service::exportCompactJSON(*t);
        QStringList keys;
        // Only lines indented by exactly two spaces and then a quote are top-level keys; nested
        // lines have deeper indentation and are skipped.
        for (const QString& line : json.split(u'\n'))
            if (line.startsWith(QStringLiteral("  \"")))
                keys += line.section(u'"', 1, 1);
        EXPECT_EQ(keys, keyOrder);
        // Importing the exported text must give back exactly the template's compact record, for
        // both full and empty content.
        EXPECT_EQ(Service::importCompactJSON(json), t->compactRecord());
    }
    const Json emptyLists = Json::parse(Service::exportCompactJSON(empty).toUtf8());
    for (const char* key : {"keywords", "required_machine", "personalization_fields", "seasonal_tags",
                            "file_types", "safety_flags"}) {
        EXPECT_TRUE(emptyLists[QString::fromLatin1(key)].isArray()) << key;
        EXPECT_TRUE(emptyLists[QString::fromLatin1(key)].toArray().empty()) << key;
    }
    // An empty primary material is written as an empty string, not as null and not left out.
    EXPECT_EQ(emptyLists[QStringLiteral("primary_material")], Json(QString()));
}

// A valid compact record with one key replaced by `value` (its JSON text), or left out when empty.
QString pasted(const char* key = nullptr, const char* value = "") {
    Json json = toJson(sample(QStringLiteral("FHWL-001")).compactRecord());
    if (key) {
        Json::Object members = json.toObject();
        if (*value)
            members[QString::fromLatin1(key)] = Json::parse(value);
        else
            members.erase(QString::fromLatin1(key));
        json = Json(members);
    }
    return QString::fromUtf8(json.serialize());
}

TEST(TemplateLibraryImportExportService, PastedJsonThatIsNotARecordNamesTheFirstProblem) {
    const QString valid = pasted();
    // Each expected text is a prefix of the message. Several cases give only "not valid JSON: "
    // because the parser's own detail follows it. The "{}" case shows that template_id is reported
    // before any other missing key.
    const std::pair<QString, const char*> cases[] = {
        {QString(),
         "not valid JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end "
         "of input; expected '[', '{', or a literal"},
        {valid.left(valid.size() / 2), "not valid JSON: "},
        {QStringLiteral("{\"title\": \"x\",}"), "not valid JSON: "},
        {QStringLiteral("[]"), "expected an object, found an array"},
        {QStringLiteral("null"), "expected an object, found null"},
        {QStringLiteral("{}"), "template_id: missing"},
        {pasted("safety_flags"), "safety_flags: missing"},
        {pasted("safety_flags", "null"), "safety_flags: expected an array, found null"},
        {pasted("material_cost", "\"12.50\""), "material_cost: expected a number, found a string"},
        {pasted("completion_minutes", "45.5"),
         "completion_minutes: 45.5 is not a whole number in the 64-bit range"},
        {pasted("keywords", "[\"gift\", 7]"), "keywords[1]: expected a string, found a number"},
        {pasted("finished_width", "1e200"), "finished_width: 1e200 is out of the decimal range"},
        {valid.left(valid.size() - 2) + QStringLiteral(", \"notes\": 1e999}"),
         "not valid JSON: number overflow"},
        {valid.left(valid.size() - 2) + QStringLiteral(", \"title\": \"again\"}"), "not valid JSON: "},
        {QStringLiteral("{\"notes\": ") + QString(10000, u'[') + QString(10000, u']') + u'}',
         "not valid JSON: JSON is nested too deeply."},
    };
    // Every case must throw JsonDecodingError; if import returns, the ADD_FAILURE records that the
    // text was wrongly accepted.
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text.left(80).toStdString());
        try {
            Service::importCompactJSON(text);
            ADD_FAILURE() << "read as a record";
        } catch (const JsonDecodingError& error) {
            EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(problem)))
                << error.message().toStdString();
        }
    }
}

TEST(TemplateLibraryImportExportService, PastedTextThatCannotBeUtf8IsAnEncodingError) {
    QString text = pasted();
    // A lone high surrogate placed inside the record text cannot be encoded as UTF-8, so it must
    // raise the encoding error type, not a JSON decoding error.
    text.insert(text.indexOf(QStringLiteral("Modern")), QChar(0xD800));
    EXPECT_THROW(Service::importCompactJSON(text), TemplateLibraryImportError);
    EXPECT_THROW(Service::importCompactJSON(QString(QChar(0xDC00))), TemplateLibraryImportError);
    // A correctly paired surrogate, whether written as a JSON escape or as a literal code point,
    // must be accepted.
    EXPECT_NO_THROW(Service::importCompactJSON(pasted("title", "\"Smile \\ud83d\\ude42 \U0001F642\"")));
}

TEST(TemplateLibraryImportExportService, PastedJsonIgnoresOtherKeysAndAcceptsAnyText) {
    // skill_level is taken as free text, so a value outside any known list still imports.
    const CompactTemplateRecord record = Service::importCompactJSON(pasted("skill_level", "\"grandmaster\""));
    EXPECT_EQ(record.skillLevel, QStringLiteral("grandmaster"));
    Json json = Json::parse(pasted().toUtf8());
    // An extra key holding an array with a number and a null is ignored, and the record compares
    // equal to the plain sample.
    json.set(QStringLiteral("notes"), Json(Json::Array{Json(1), Json(nullptr)}));
    EXPECT_EQ(Service::importCompactJSON(QString::fromUtf8(json.serialize())),
              sample(QStringLiteral("FHWL-001")).compactRecord());
}

// An unterminated string at the most the check reads: the parser's message is cut short.
TEST(TemplateLibraryImportExportService, ALongUnterminatedPasteIsRefusedWithAShortMessage) {
    // Drops the record's last two characters and opens a "notes" string that is never closed, then
    // pads with 'x' until the text is exactly longestPastedJSON long, the longest length still
    // parsed.
    QString unterminated = pasted().chopped(2) + QStringLiteral(", \"notes\": \"");
    unterminated += QString(Service::longestPastedJSON - unterminated.size(), u'x');
    try {
        Service::importCompactJSON(unterminated);
        ADD_FAILURE() << "read as a record";
    } catch (const JsonDecodingError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("not valid JSON: ")))
            << error.message().toStdString();
        // Even at the maximum length, the message must stay within 260 characters rather than
        // echoing the whole paste.
        EXPECT_LE(error.message().size(), 260);
    }
}

// A text too long to be a record, or one that starts an array or a string, is refused from its length
// or its first character: what follows (here text that is no JSON at all) is never read.
TEST(TemplateLibraryImportExportService, PasteThatCannotBeARecordIsRefusedWithoutReadingItThrough) {
    const QString record = pasted();
    // Half the limit, so each padded case stays under longestPastedJSON and only the leading
    // character can cause the refusal.
    const QString garbage(Service::longestPastedJSON / 2, u'@');
    const std::pair<QString, const char*> cases[] = {
        {record + QString(Service::longestPastedJSON + 1 - record.size(), u' '),
         "the text is longer than 200,000 characters"},
        {QStringLiteral(" \r\n\t[") + garbage, "expected an object, found an array"},
        {QStringLiteral("\"") + garbage, "expected an object, found a string"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text.left(20).toStdString());
        try {
            Service::importCompactJSON(text);
            ADD_FAILURE() << "read as a record";
        } catch (const JsonDecodingError& error) {
            // Exact equality here, unlike the prefix checks above: no parser detail may follow,
            // since the text is never parsed.
            EXPECT_EQ(error.message(), QString::fromUtf8(problem));
        }
    }
    // Up to the limit a record is read whatever blanks surround it.
    EXPECT_EQ(Service::importCompactJSON(record + QString(Service::longestPastedJSON - record.size(), u' ')),
              sample(QStringLiteral("FHWL-001")).compactRecord());
}

TEST(TemplateLibraryImportExportService, MasterCsvOfNoRecordsIsTheHeaderAlone) {
    // With no records the output is only the header row, with no trailing newline.
    EXPECT_EQ(
        Service::exportMasterCSV({}),
        QStringLiteral("template_number,template_id,title,category,subcategory,description,machine_or_method,"
                       "primary_material,intended_customer,status"));
}

TEST(TemplateLibraryImportExportService, PacketListsStepsInOrderWithShortQuantitiesAndCurrency) {
    // Steps are added as 3, 1, 2 and must print sorted by stepNumber. Quantity 2.50 must print as
    // 2.5. Cost 1234.565 must print as $1,234.56, with a thousands separator and two decimals. A
    // negative profit must put the minus sign before the dollar sign.
    CraftTemplate t = sample(QStringLiteral("FHWL-001"));
    t.title = QStringLiteral("Porch Sign");
    t.templateId = QStringLiteral("FHWL-900");
    t.suggestedRetailPrice = dec("45");
    DetailedCraftTemplateContent content = DetailedCraftTemplateContent::empty();
    content.overview = QStringLiteral("First line.\nSecond line.");
    content.materials.resize(2);
    content.materials[0].materialName = QStringLiteral("Vinyl");
    content.materials[0].quantity = dec("2.50");
    content.materials[0].unit = QStringLiteral("sheets");
    content.materials[0].estimatedCost = dec("4");
    content.materials[1].materialName = QStringLiteral("Board");
    content.materials[1].quantity = dec("3");
    content.materials[1].unit = QStringLiteral("pieces");
    content.materials[1].estimatedCost = dec("1234.565");
    for (int number : {3, 1, 2}) {
        TemplateProductionStep& step = content.productionSteps.emplace_back();
        step.stepNumber = number;
        step.title = QStringLiteral("Step %1").arg(number);
        step.instruction = QStringLiteral("Do %1.").arg(number);
    }
    // The packet's "Estimated cost" line comes from pricing.totalProductionCost, and "Suggested
    // price" from the template's suggestedRetailPrice.
    content.pricing.totalProductionCost = dec("18.2");
    content.pricing.estimatedGrossProfit = dec("-1.5");
    content.safetyFlags = {TemplateSafetyFlag::sharpBladeWarning, TemplateSafetyFlag::ventilationRequired};
    t.setContent(content, t.updatedAt);
    EXPECT_EQ(Service::projectPacketText(t), QStringLiteral("Porch Sign\n"
                                                            "Template ID: FHWL-900\n"
                                                            "\n"
                                                            "Overview\n"
                                                            "First line.\nSecond line.\n"
                                                            "\n"
                                                            "Materials\n"
                                                            "- Vinyl: 2.5 sheets, est. $4.00\n"
                                                            "- Board: 3 pieces, est. $1,234.56\n"
                                                            "\n"
                                                            "Production Instructions\n"
                                                            "1. Step 1: Do 1.\n"
                                                            "2. Step 2: Do 2.\n"
                                                            "3. Step 3: Do 3.\n"
                                                            "\n"
                                                            "Pricing\n"
                                                            "Suggested price: $45.00\n"
                                                            "Estimated cost: $18.20\n"
                                                            "Estimated gross profit: -$1.50\n"
                                                            "\n"
                                                            "Safety\n"
                                                            "sharpBladeWarning, ventilationRequired"));
}

} // namespace
} // namespace tallowmere
