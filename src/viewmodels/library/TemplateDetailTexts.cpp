/*
 * Builds the display and copy strings for the template library's detail views from master records,
 * detailed templates and their content parts. Methods that take the detailed template by pointer
 * read null as a master with no detailed template, and they return fixed placeholder texts for it.
 * Parts are joined with a bullet separator or with line breaks. The palette-colour parser stands
 * alone, with its own base-16 digit reader.
 */
#include "viewmodels/library/TemplateDetailTexts.h"

#include "core/MoneyText.h"

#include <QStringList>

#include <algorithm>

namespace tallowmere {

namespace {

// This separator goes between the parts of the category, material and component lines: a bullet
// with a blank on each side.
const QString bullet = QStringLiteral(" \u2022 ");

// Returns the value of one base-16 digit in either letter case. Any other character gives -1,
// which makes the colour parse fail.
int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The strings are copied into a QStringList only to use its join, so an empty vector gives an
// empty string.
QString joined(const std::vector<QString>& texts, const QString& separator) {
    return QStringList(texts.begin(), texts.end()).join(separator);
}

} // namespace

QString TemplateDetailTexts::categoryLine(const TemplateMasterRecord& master) {
    // Parts are not checked: an empty subcategory still leaves both bullets in place.
    return rawValue(master.category()) + bullet + master.subcategory + bullet +
           master.recommendedMachineOrMethod;
}

QString TemplateDetailTexts::capitalized(const QString& rawText) {
    // Only the first character is upper-cased and the rest stays as stored, so "medium" gives
    // "Medium".
    return rawText.isEmpty() ? rawText : rawText.left(1).toUpper() + rawText.mid(1);
}

std::pair<QString, QString> TemplateDetailTexts::cardBadges(const CraftTemplate* detailed) {
    if (!detailed)
        return {QStringLiteral("Master"), QStringLiteral("Concept")};
    // With a detailed template, the second badge is the same text that potentialBadge gives a row.
    return {displayName(detailed->skillLevel()), potentialBadge(detailed)};
}

QString TemplateDetailTexts::potentialBadge(const CraftTemplate* detailed) {
    return detailed ? capitalized(rawValue(detailed->commercialPotential())) : QStringLiteral("Concept");
}

QString TemplateDetailTexts::timeText(const CraftTemplate* detailed) {
    // The minutes are written as plain number text, followed by a fixed " min".
    return detailed ? plainNumberText(detailed->estimatedCompletionMinutes) + QStringLiteral(" min")
                    : QStringLiteral("Needs detail");
}

QString TemplateDetailTexts::materialText(const CraftTemplate* detailed) {
    return detailed ? currencyString(detailed->estimatedMaterialCost) : QStringLiteral("-");
}

QString TemplateDetailTexts::priceText(const CraftTemplate* detailed) {
    return detailed ? currencyString(detailed->suggestedRetailPrice) : QStringLiteral("-");
}

std::vector<CopySection> TemplateDetailTexts::listingSections(const TemplateProductListingCopy& listing) {
    // The sections keep this fixed order. Features are joined one per line, and keywords and tags
    // with commas, so an empty list gives an empty body.
    return {{QStringLiteral("Title"), listing.productListingTitle},
            {QStringLiteral("Short Description"), listing.shortDescription},
            {QStringLiteral("Full Description"), listing.fullDescription},
            {QStringLiteral("Features"), joined(listing.featureBullets, QStringLiteral("\n"))},
            {QStringLiteral("Keywords"), joined(listing.searchKeywords, QStringLiteral(", "))},
            {QStringLiteral("Tags"), joined(listing.marketplaceTags, QStringLiteral(", "))}};
}

std::vector<CopySection> TemplateDetailTexts::socialSections(const TemplateSocialMediaContent& social) {
    // The Pinterest panel puts its title and description on two lines, so its Copy button copies
    // both at once.
    return {{QStringLiteral("Instagram"), social.instagramCaption},
            {QStringLiteral("Facebook"), social.facebookPost},
            {QStringLiteral("Pinterest"), social.pinterestTitle + u'\n' + social.pinterestDescription},
            {QStringLiteral("Short Video Hook"), social.shortVideoHook},
            {QStringLiteral("Hashtags"), joined(social.hashtags, QStringLiteral(" "))}};
}

QString TemplateDetailTexts::mockupPromptText(const TemplateMockupImagePrompt& prompt) {
    // Every label is written even when its field is empty, so the text always has thirteen lines.
    return QStringList{QStringLiteral("Craft type: ") + prompt.craftType,
                       QStringLiteral("Materials: ") + prompt.materials,
                       QStringLiteral("Colors: ") + prompt.colors,
                       QStringLiteral("Personalization: ") + prompt.personalization,
                       QStringLiteral("Setting: ") + prompt.setting,
                       QStringLiteral("Lighting: ") + prompt.lighting,
                       QStringLiteral("Camera angle: ") + prompt.cameraAngle,
                       QStringLiteral("Styling: ") + prompt.styling,
                       QStringLiteral("Background: ") + prompt.background,
                       QStringLiteral("Scale reference: ") + prompt.scaleReference,
                       QStringLiteral("Photography instructions: ") + prompt.photographyInstructions,
                       QStringLiteral("Negative prompt: ") + prompt.negativePrompt,
                       QStringLiteral("Aspect ratio: ") + prompt.aspectRatio}
        .join(u'\n');
}

QString TemplateDetailTexts::shoppingListText(const std::vector<TemplateMaterialItem>& materials) {
    // Lines are joined with no trailing line break, and an empty materials list gives an empty
    // string.
    QStringList lines;
    for (const TemplateMaterialItem& material : materials)
        lines << material.materialName + QStringLiteral(": ") + plainNumber(material.quantity) + u' ' +
                     material.unit;
    return lines.join(u'\n');
}

QString TemplateDetailTexts::materialLine(const TemplateMaterialItem& material) {
    return numberText(material.quantity) + u' ' + material.unit + bullet + material.recommendedSize + bullet +
           material.suggestedFinish;
}

QString TemplateDetailTexts::componentLine(const TemplateDesignComponent& component) {
    return rawValue(component.productionAction) + bullet + QStringLiteral("layer ") +
           plainNumberText(component.layerNumber);
}

QString TemplateDetailTexts::flagLine(const DuplicateReviewFlag& flag) {
    // The three text fields fill %1 to %3 in one pass, then the score fills %4.
    return QStringLiteral("%1: %2 vs %3 (%4)")
        .arg(flag.reviewLevel, flag.templateId, flag.comparedTemplateId)
        .arg(plainNumberText(flag.similarityScore));
}

std::vector<TemplatePersonalizationField>
TemplateDetailTexts::personalizationInOrder(std::vector<TemplatePersonalizationField> fields) {
    // The sort is stable, so equal displayOrder values keep the stored order. The vector is taken
    // by value, so the caller's own list is left unsorted.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto& a, const auto& b) { return a.displayOrder < b.displayOrder; });
    return fields;
}

std::optional<QColor> TemplateDetailTexts::craftHexColor(const QString& stored) {
    // Only surrounding white space is trimmed. "none" in any letter case gives a fully transparent
    // colour before any '#' handling.
    QString text = stored.trimmed();
    if (text.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0)
        return QColor(Qt::transparent);
    // Every leading and trailing '#' is stripped, so "##abcdef#" reads like "abcdef".
    while (text.startsWith(u'#'))
        text.remove(0, 1);
    while (text.endsWith(u'#'))
        text.chop(1);
    // Exactly six characters must remain, sign included. A sign therefore leaves five digits, and
    // three-digit shorthand is refused.
    if (text.size() != 6)
        return std::nullopt;
    // Six characters: an optional sign, then base-16 digits only (no "0x", no blanks).
    const bool negative = text.front() == u'-';
    // When the first character is a sign, digit reading starts after it.
    const qsizetype first = (negative || text.front() == u'+') ? 1 : 0;
    qint64 value = 0;
    for (qsizetype i = first; i < text.size(); ++i) {
        const int digit = hexDigit(text[i].unicode());
        if (digit < 0)
            return std::nullopt;
        // At most six digits are read, so the value stays at or below FFFFFF and the 64-bit sum
        // cannot overflow.
        value = value * 16 + digit;
    }
    if (first == text.size())
        return std::nullopt;
    // A negative value keeps the low 24 bits of its two's complement. For example, "-00001" reads
    // 1 and is negated to -1, whose low 24 bits are FFFFFF, giving red, green and blue of 255
    // each.
    const auto low24 = quint32(quint64(negative ? -value : value) & 0xFFFFFF);
    // The 24 bits are split into red, green and blue bytes, from high to low.
    return QColor::fromRgb(int((low24 >> 16) & 0xFF), int((low24 >> 8) & 0xFF), int(low24 & 0xFF));
}

} // namespace tallowmere
