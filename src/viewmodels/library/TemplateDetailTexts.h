#pragma once

#include "core/Enumeration.h"
#include "models/library/CraftTemplate.h"
#include "models/library/CraftTemplateClassification.h"
#include "models/library/DetailedCraftTemplateContent.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QColor>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tallowmere {

// The eleven tabs of a template's detail pane; the raw value is the tab's label.
enum class TemplateDetailTab {
    overview,
    design,
    personalize,
    materials,
    production,
    pricing,
    listing,
    social,
    aiPrompts,
    safety,
    quality,
};

template <>
inline constexpr EnumCase<TemplateDetailTab> enumCases<TemplateDetailTab>[] = {
    {TemplateDetailTab::overview, "Overview"},       {TemplateDetailTab::design, "Design"},
    {TemplateDetailTab::personalize, "Personalize"}, {TemplateDetailTab::materials, "Materials"},
    {TemplateDetailTab::production, "Production"},   {TemplateDetailTab::pricing, "Pricing"},
    {TemplateDetailTab::listing, "Listing"},         {TemplateDetailTab::social, "Social"},
    {TemplateDetailTab::aiPrompts, "AI Prompts"},    {TemplateDetailTab::safety, "Safety"},
    {TemplateDetailTab::quality, "Quality"},
};

// One panel of the Listing or Social tab: its heading and the text its Copy button copies.
struct CopySection {
    QString heading;
    QString body;
    friend bool operator==(const CopySection&, const CopySection&) = default;
};

// The texts the template library shows and copies, built from a master and its detailed template.
struct TemplateDetailTexts {
    // "<category> • <subcategory> • <machine or method>".
    static QString categoryLine(const TemplateMasterRecord& master);
    // "Low", "Medium", "High"; "Draft" … "Archived": the raw value with its first letter capitalised.
    static QString capitalized(const QString& rawText);

    // A card's two badges: the skill level and the potential ("High"), or "Master" and "Concept" for a
    // master without a detailed template.
    static std::pair<QString, QString> cardBadges(const CraftTemplate* detailed);
    // A row's one badge: the potential, or "Concept".
    static QString potentialBadge(const CraftTemplate* detailed);
    // "45 min", or "Needs detail".
    static QString timeText(const CraftTemplate* detailed);
    // The template's material cost and retail price as currency, or "-".
    static QString materialText(const CraftTemplate* detailed);
    static QString priceText(const CraftTemplate* detailed);

    static std::vector<CopySection> listingSections(const TemplateProductListingCopy& listing);
    static std::vector<CopySection> socialSections(const TemplateSocialMediaContent& social);
    // Thirteen labelled lines, one per field of the prompt.
    static QString mockupPromptText(const TemplateMockupImagePrompt& prompt);
    // "<material>: <quantity> <unit>" per material, one a line.
    static QString shoppingListText(const std::vector<TemplateMaterialItem>& materials);
    // "<quantity> <unit> • <size> • <finish>", the quantity in the locale's digits.
    static QString materialLine(const TemplateMaterialItem& material);
    // "cut • layer 2".
    static QString componentLine(const TemplateDesignComponent& component);
    // "<level>: <templateId> vs <comparedTemplateId> (<score>)".
    static QString flagLine(const DuplicateReviewFlag& flag);
    // Copies in display order: fields by displayOrder, steps by stepNumber; ties keep the stored order.
    static std::vector<TemplatePersonalizationField>
    personalizationInOrder(std::vector<TemplatePersonalizationField> fields);

    // A stored palette colour: "#RRGGBB" with any "#" at either end, or "none" for no colour (fully
    // transparent). None when the text names no colour: the swatch then shows the text colour.
    static std::optional<QColor> craftHexColor(const QString& stored);
};

} // namespace tallowmere
