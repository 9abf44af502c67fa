/*
 * Checks one detailed craft template against content rules and records each broken rule as an
 * error message, plus one warning when machine settings skip a scrap test. Every check runs
 * whatever the others found, so a report lists all problems in a fixed order. The rules mix exact
 * counts, such as five variations and ten keywords, with minimums. Text checks lower-case the
 * joined fields and search for fixed phrases, so they also match inside longer words.
 */
#include "services/library/TemplateLibraryValidator.h"

#include "core/Json.h"

#include <algorithm>

namespace tallowmere {

namespace {

// "#" and exactly six hexadecimal digits, nothing before or after.
bool validHex(const QString& text) {
    // A length of 7 with a leading "#": "#1A2b3C" passes, while "#FFF" and "1A2B3C4" fail. Mixed
    // case is accepted.
    if (text.size() != 7 || text.front() != u'#')
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

Decimal absDecimal(const Decimal& value) {
    // Gives the size of a difference for the one-cent tolerance check.
    return value.isNegative() ? -value : value;
}

bool containsAny(const QString& text, std::initializer_list<const char*> phrases) {
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](const char* phrase) { return text.contains(QLatin1String(phrase)); });
}

bool containsPlaceholderText(const CraftTemplate& craftTemplate,
                             const DetailedCraftTemplateContent& content) {
    // Joins the fields with spaces and lower-cases them, so "Lorem Ipsum" matches "lorem ipsum".
    const QString text =
        QStringList{craftTemplate.title, content.overview, content.productListing.fullDescription,
                    content.mockupPrompt.photographyInstructions}
            .join(u' ')
            .toLower();
    return containsAny(text, {"placeholder", "lorem ipsum", "todo", "filler"});
}

bool containsUnsupportedSafetyClaim(const DetailedCraftTemplateContent& content) {
    const TemplateProductListingCopy& listing = content.productListing;
    // The feature bullets are joined into one string first, then joined with the other listing
    // texts.
    const QString text =
        QStringList{listing.shortDescription, listing.fullDescription, listing.careInstructions,
                    QStringList(listing.featureBullets.begin(), listing.featureBullets.end()).join(u' ')}
            .join(u' ')
            .toLower();
    return containsAny(text,
                       {"food-safe", "child-safe", "dishwasher-safe", "microwave-safe", "outdoor-safe"});
}

int sentencePieces(const QString& overview) {
    // Counts the non-empty pieces between full stops. "Bright. Bold." gives 2 and "Bright and
    // bold." gives 1; a decimal such as "3.5" also splits.
    return int(overview.split(u'.', Qt::SkipEmptyParts).size());
}

bool compactRecordWrites(const CraftTemplate& craftTemplate, const DetailedCraftTemplateContent& content) {
    try {
        // The serialised text is discarded; only whether a JsonError is thrown matters. Other
        // exceptions pass through.
        toJson(craftTemplate.compactRecord(content)).serialize(JsonStyle::compact);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace

TemplateValidationReport
TemplateLibraryValidator::validateDetailedTemplate(const CraftTemplate& craftTemplate) {
    // The content is read once, and every check below uses this value.
    const DetailedCraftTemplateContent content = craftTemplate.content();
    TemplateValidationReport report;
    // Appends the message only when the condition holds, so each rule adds at most one error.
    auto check = [&report](bool broken, const char* message) {
        if (broken)
            report.errors << QString::fromUtf8(message);
    };
    const TemplatePricingRecord& pricing = content.pricing;
    const TemplateColorPalette& palette = content.colorPalette;

    check(craftTemplate.templateId.trimmed().isEmpty(), "Template ID is required.");
    check(craftTemplate.title.trimmed().isEmpty(), "Title is required.");
    check(sentencePieces(content.overview) < 2, "Overview must contain at least two sentences.");
    // Uses the template's own cost and price fields, not the pricing record's.
    check(craftTemplate.estimatedMaterialCost < 0 || craftTemplate.suggestedRetailPrice <= 0,
          "Material cost and suggested price must be valid.");
    // Checked only when the price is above zero, with a one-cent tolerance: price 20 and cost 12
    // accept a profit of 8.01 but reject 8.02.
    check(pricing.suggestedRetailPrice > 0 &&
              absDecimal(pricing.estimatedGrossProfit -
                         (pricing.suggestedRetailPrice - pricing.totalProductionCost)) >
                  *Decimal::fromString("0.01"),
          "Gross profit does not match suggested price minus total production cost.");
    check(!validHex(palette.primaryColor.hex) || !validHex(palette.secondaryColor.hex) ||
              !validHex(palette.accentColor.hex) || !validHex(palette.textColor.hex),
          "Color palette contains invalid HEX values.");
    // Troubleshooting records have a minimum of five, while variations below must number exactly
    // five.
    check(content.troubleshooting.size() < 5, "At least five troubleshooting records are required.");
    check(content.variations.size() != 5, "Exactly five meaningful product variations are required.");
    check(content.productListing.featureBullets.size() != 5, "Exactly five feature bullets are required.");
    check(content.productListing.searchKeywords.size() != 10, "Exactly ten search keywords are required.");
    check(content.productListing.marketplaceTags.size() != 10, "Exactly ten marketplace tags are required.");
    check(content.socialMedia.hashtags.size() < 5, "At least five social hashtags are required.");
    check(content.safetyFlags.empty(), "At least one safety flag is required.");
    check(content.productionSteps.size() < 5, "Production instructions must include required steps.");
    check(content.qualityChecklist.size() < 8, "Quality checklist is missing required checks.");
    check(containsPlaceholderText(craftTemplate, content), "Template contains obvious placeholder text.");
    check(containsUnsupportedSafetyClaim(content), "Unsupported safety or durability claim found.");
    check(!compactRecordWrites(craftTemplate, content), "Compact software JSON record is invalid.");

    // A single warning is added no matter how many settings skip the test, and it never counts as
    // an error.
    if (std::any_of(content.machineSettings.begin(), content.machineSettings.end(),
                    [](const TemplateMachineSettings& settings) { return !settings.testCutRequired; }))
        report.warnings << QStringLiteral("One or more machine settings do not require a scrap test.");
    return report;
}

} // namespace tallowmere
