/*
 * Tests JSON reading and writing of DetailedCraftTemplateContent: golden documents written byte
 * for byte, lossless round trips in compact and pretty styles, exact 38-digit decimals, and the
 * exact failure message for each malformed input. The mutation table edits the compact JSON of the
 * shared fixture, so its rows depend on the fixture's values and on the key order of the written
 * text. The last tests show that unknown keys are dropped, that equality is member by member, and
 * that entries built without an id receive a fresh one.
 */
#include "GoldenFiles.h"
#include "models/library/ContentFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// Uses the default encoding style; the mutation rows' substrings assume its output has no spaces.
QByteArray compactFixture() {
    return encodeJson(fullContentFixture());
}

// The reason a text does not read as a document, or "reads" when it does.
QString readFailure(const QByteArray& text) {
    try {
        // The decoded value is thrown away; only whether decoding throws matters.
        decodeJson<DetailedCraftTemplateContent>(text);
        return QStringLiteral("reads");
    } catch (const JsonDecodingError& error) {
        return error.message();
    }
}

} // namespace

TEST(DetailedCraftTemplateContent, GoldenDocumentsAreWrittenByteForByte) {
    // Each case folder holds expected.json and may hold input.json. Without an input, the empty
    // document is written and compared.
    for (const QString& name : goldenCases("template-content")) {
        SCOPED_TRACE(name.toStdString());
        const QDir folder(goldenFamily("template-content").filePath(name));
        const std::optional<QByteArray> input = readGoldenFile(folder.filePath(QStringLiteral("input.json")));
        const DetailedCraftTemplateContent content =
            input ? decodeJson<DetailedCraftTemplateContent>(*input) : DetailedCraftTemplateContent::empty();
        // Pretty output is compared byte for byte, so any change in indentation or key order in
        // the writer shows up here.
        expectGolden(encodeJson(content, JsonStyle::pretty),
                     folder.filePath(QStringLiteral("expected.json")));
    }
}

TEST(DetailedCraftTemplateContent, FullDocumentWrittenAndReadBackIsEqual) {
    const DetailedCraftTemplateContent written = fullContentFixture();
    expectGolden(encodeJson(written, JsonStyle::pretty),
                 goldenFamily("template-content").filePath(QStringLiteral("full-document/expected.json")));
    // Both styles must read back to the same document, and re-encoding what was read must
    // reproduce the same compact bytes.
    for (JsonStyle style : {JsonStyle::compact, JsonStyle::pretty}) {
        const DetailedCraftTemplateContent read =
            decodeJson<DetailedCraftTemplateContent>(encodeJson(written, style));
        EXPECT_EQ(read, written);
        EXPECT_EQ(encodeJson(read), encodeJson(written));
    }
    EXPECT_EQ(decodeJson<DetailedCraftTemplateContent>(encodeJson(DetailedCraftTemplateContent::empty())),
              DetailedCraftTemplateContent::empty());
}

TEST(DetailedCraftTemplateContent, ThirtyEightDigitDecimalsRoundTripExactly) {
    DetailedCraftTemplateContent content = DetailedCraftTemplateContent::empty();
    content.pricing.estimatedGrossMargin = dec("2.5555555555555555555555555555555555556");
    // Thirty-eight nines and a value with thirty-eight decimal places test both ends of the
    // decimal precision.
    content.pricing.totalProductionCost = dec("-99999999999999999999999999999999999999");
    content.dimensions.finishedDepth = dec("0.00000000000000000000000000000000000001");
    const QByteArray text = encodeJson(content);
    // The trailing comma in each fragment shows the number is written bare and in full, with no
    // exponent and nothing after its last digit.
    EXPECT_TRUE(text.contains("\"estimatedGrossMargin\":2.5555555555555555555555555555555555556,"))
        << text.data();
    EXPECT_TRUE(text.contains("\"totalProductionCost\":-99999999999999999999999999999999999999,"));
    EXPECT_TRUE(text.contains("\"finishedDepth\":0.00000000000000000000000000000000000001,"));
    const DetailedCraftTemplateContent read = decodeJson<DetailedCraftTemplateContent>(text);
    EXPECT_EQ(read.pricing.estimatedGrossMargin.toString(),
              QStringLiteral("2.5555555555555555555555555555555555556"));
    EXPECT_EQ(read, content);
}

// Each row changes one piece of the fixture's compact JSON; the whole document must then fail to
// read, with this reason.
struct Mutation {
    // name labels the generated test, from is the exact text replaced by to, and reason is the
    // expected failure message.
    const char* name;
    const char* from;
    const char* to;
    const char* reason;
};

class ContentMutation : public ::testing::TestWithParam<Mutation> {};

TEST_P(ContentMutation, FailsTheWholeDocumentWithItsReason) {
    const Mutation& m = GetParam();
    QByteArray text = compactFixture();
    // Requiring exactly one match keeps the replacement unambiguous; if a fixture value changes or
    // repeats, this assertion fails first.
    ASSERT_EQ(text.count(m.from), 1) << m.from;
    text.replace(m.from, m.to);
    EXPECT_EQ(readFailure(text), QString::fromUtf8(m.reason));
}

// Messages begin with the dotted member path, with list indices in brackets. Keys and enum texts
// are matched with exact letter case, and even members with defaults must be present. ListAsObject
// keeps the JSON valid by moving the original array under an ignored key. 1e200 parses but exceeds
// the decimal range, while -1e400 overflows the JSON parser itself, so the parser's message
// surfaces. 9223372036854775808 is one past the largest signed 64-bit value.
INSTANTIATE_TEST_SUITE_P(
    DetailedCraftTemplateContent, ContentMutation,
    ::testing::Values(
        Mutation{"MissingTopLevelKey", "\"beginnerVersion\":\"One layer only.\",", "",
                 "beginnerVersion: missing"},
        Mutation{"KeyInOtherLetterCase", "\"digitalFiles\":", "\"DigitalFiles\":", "digitalFiles: missing"},
        Mutation{"MissingKeyWithDefault", "\"mockupNotes\":\"show on a door\",", "",
                 "finishedDesign.mockupNotes: missing"},
        Mutation{"MissingEntryId", ",\"id\":\"FILE-1\"", "", "digitalFiles[0].id: missing"},
        Mutation{"MissingColorKey", ",\"rgb\":\"125,146,125\"", "", "colorPalette.primaryColor.rgb: missing"},
        Mutation{"NullText", "\"One layer only.\"", "null", "beginnerVersion: expected a string, found null"},
        Mutation{"NullUrl", "\"affiliateProductUrl\":\"\"", "\"affiliateProductUrl\":null",
                 "materials[0].affiliateProductUrl: expected a string, found null"},
        Mutation{"ListAsObject", "\"materials\":[", "\"materials\":{\"x\":1},\"ignored\":[",
                 "materials: expected an array, found an object"},
        Mutation{"NumberAsString", "\"materialCost\":12.5", "\"materialCost\":\"12.5\"",
                 "pricing.materialCost: expected a number, found a string"},
        Mutation{"WholeNumberAsString", "\"stepNumber\":2", "\"stepNumber\":\"2\"",
                 "productionSteps[0].stepNumber: expected a whole number, found a string"},
        Mutation{"WholeNumberWithFraction", "\"layerNumber\":2", "\"layerNumber\":2.5",
                 "designComponents[0].layerNumber: 2.5 is not a whole number in the 64-bit range"},
        Mutation{
            "WholeNumberTooLarge", "\"maximumLength\":32", "\"maximumLength\":9223372036854775808",
            "personalizationFields[0].maximumLength: 9223372036854775808 is not a whole number in the 64-bit "
            "range"},
        Mutation{"DecimalTooLarge", "\"estimatedCost\":8.75", "\"estimatedCost\":1e200",
                 "materials[0].estimatedCost: 1e200 is out of the decimal range"},
        Mutation{"DecimalTooLargeForTheParser", "\"estimatedCost\":8.75", "\"estimatedCost\":-1e400",
                 "not valid JSON ([json.exception.out_of_range.406] number overflow parsing '-1e400')"},
        Mutation{"FlagAsString", "\"transparentBackground\":false", "\"transparentBackground\":\"false\"",
                 "editableDesignPrompt.transparentBackground: expected true or false, found a string"},
        Mutation{"FlagAsNumber", "\"isRequired\":true", "\"isRequired\":1",
                 "qualityChecklist[0].isRequired: expected true or false, found a number"},
        Mutation{"UnknownFileType", "\"Cut-Ready Format\"", "\"Cut Ready Format\"",
                 "digitalFiles[0].fileType: \"Cut Ready Format\" names no case"},
        Mutation{"FileTypeInOtherCase", "[\"SVG\",", "[\"svg\",",
                 "editableDesignPrompt.fileOutputRecommendations[0]: \"svg\" names no case"},
        Mutation{"EquipmentCaseName", "\"toolCategory\":\"Laser Cutter\"", "\"toolCategory\":\"laserCutter\"",
                 "tools[0].toolCategory: \"laserCutter\" names no case"},
        Mutation{"CapitalisedAction", "\"engrave\"", "\"Engrave\"",
                 "designComponents[0].productionAction: \"Engrave\" names no case"},
        Mutation{"SafetyFlagInWords", "\"outdoorUseNotVerified\"", "\"outdoor use not verified\"",
                 "safetyFlags[1]: \"outdoor use not verified\" names no case"},
        Mutation{"CapitalisedDifficulty", "\"moderate\"", "\"Moderate\"",
                 "packaging.shippingDifficulty: \"Moderate\" names no case"},
        Mutation{"CapitalisedFieldType", "\"familyName\"", "\"FamilyName\"",
                 "personalizationFields[0].fieldType: \"FamilyName\" names no case"},
        Mutation{"ListEntryOfWrongType", "[\"Sage\",\"Warm White\"]", "[\"Sage\",7]",
                 "finishedDesign.recommendedColors[1]: expected a string, found a number"}),
    [](const ::testing::TestParamInfo<Mutation>& info) { return std::string(info.param.name); });

TEST(DetailedCraftTemplateContent, TextThatIsNotADocumentDoesNotRead) {
    // "[]" is valid JSON but not an object, and "{}" reports only the first missing member. Empty
    // text, text after a complete document and a raw 0xFF byte inside a string all fail as invalid
    // JSON.
    EXPECT_EQ(readFailure("[]"), QStringLiteral("expected an object, found an array"));
    EXPECT_EQ(readFailure("{}"), QStringLiteral("overview: missing"));
    EXPECT_TRUE(readFailure("").startsWith(QStringLiteral("not valid JSON")));
    EXPECT_TRUE(readFailure(compactFixture() + " x").startsWith(QStringLiteral("not valid JSON")));
    EXPECT_TRUE(readFailure("{\"overview\":\"\xff\"}").startsWith(QStringLiteral("not valid JSON")));
}

TEST(DetailedCraftTemplateContent, UnknownKeysAreIgnoredAndDroppedOnTheNextWrite) {
    QByteArray text = compactFixture();
    // "Overview" differs from "overview" only in case, so it is just another unknown key. The
    // "extra" value nests an array holding null to show that unknown values are skipped whatever
    // their shape.
    text.replace("\"overview\":", "\"extra\":{\"anything\":[1,null]},\"Overview\":1,\"overview\":");
    text.replace(",\"id\":\"FILE-1\"", ",\"id\":\"FILE-1\",\"note\":null");
    const DetailedCraftTemplateContent read = decodeJson<DetailedCraftTemplateContent>(text);
    EXPECT_EQ(read, fullContentFixture());
    // Re-encoding gives exactly the fixture's bytes, so unknown keys are not kept for the next
    // write.
    EXPECT_EQ(encodeJson(read), compactFixture());
}

TEST(DetailedCraftTemplateContent, EqualityIsMemberByMember) {
    const DetailedCraftTemplateContent base = fullContentFixture();
    struct Case {
        const char* name;
        std::function<void(DetailedCraftTemplateContent&)> change;
        bool equal;
    };
    // 9.50 equals 9.5 because decimals compare by value. Appending text, reordering a list, or
    // changing an id, a number, a flag or the letter case of a hex code each makes the documents
    // differ.
    const Case cases[] = {
        {"same decimal written with a trailing zero",
         [](auto& c) { c.designComponents[0].width = dec("9.50"); }, true},
        {"same text with a combining accent",
         [](auto& c) { c.overview = c.overview + QStringLiteral("Cafe\u0301"); }, false},
        {"another production step order",
         [](auto& c) { std::swap(c.productionSteps[0], c.productionSteps[1]); }, false},
        {"another digital file id", [](auto& c) { c.digitalFiles[0].id = QStringLiteral("FILE-2"); }, false},
        {"another layer number", [](auto& c) { c.designComponents[0].layerNumber = 3; }, false},
        {"another checklist completion", [](auto& c) { c.qualityChecklist[0].isCompleted = true; }, false},
        {"black-and-white colours swapped",
         [](auto& c) {
             std::swap(c.colorPalette.blackAndWhiteVersion[0], c.colorPalette.blackAndWhiteVersion[1]);
         },
         false},
        {"hashtags swapped", [](auto& c) { std::swap(c.socialMedia.hashtags[0], c.socialMedia.hashtags[1]); },
         false},
        {"hex in lower case", [](auto& c) { c.colorPalette.primaryColor.hex = QStringLiteral("#7d927d"); },
         false},
    };
    for (const Case& each : cases) {
        DetailedCraftTemplateContent changed = base;
        each.change(changed);
        EXPECT_EQ(changed == base, each.equal) << each.name;
    }

    DetailedCraftTemplateContent composed = base, decomposed = base;
    composed.overview = QStringLiteral("Caf\u00e9");
    decomposed.overview = QStringLiteral("Cafe\u0301");
    // A composed é and an e followed by a combining acute compare equal, so canonically equivalent
    // texts count as the same.
    EXPECT_EQ(composed, decomposed);
}

TEST(DetailedCraftTemplateContent, EntriesBuiltWithoutAnIdGetTheirOwn) {
    // Matches upper-case UUID text with version digit 4 and a variant digit of 8, 9, A or B.
    const QRegularExpression upperUuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
    TemplateMaterialItem first, second;
    first.materialName = second.materialName = QStringLiteral("vinyl");
    EXPECT_TRUE(upperUuid.match(first.id).hasMatch()) << first.id.toStdString();
    // Two entries with the same name still differ, because each got its own id at construction.
    EXPECT_NE(first, second);
    EXPECT_NE(TemplateProductionStep{}.id, TemplateProductionStep{}.id);
    EXPECT_NE(TemplateQualityChecklistItem{}, TemplateQualityChecklistItem{});
    EXPECT_NE(TemplateProductVariation{}, TemplateProductVariation{});

    // Reading keeps the stored id, whatever its form.
    DetailedCraftTemplateContent content = DetailedCraftTemplateContent::empty();
    // emplace_back builds an entry with a generated id, which is then overwritten. The decoded
    // value shows that reading keeps the given text rather than generating or checking an id.
    content.troubleshooting.emplace_back().id = QStringLiteral("kept as written");
    EXPECT_EQ(decodeJson<DetailedCraftTemplateContent>(encodeJson(content)).troubleshooting[0].id,
              QStringLiteral("kept as written"));
}
