/*
 * Declares the fixed choice lists used by the template content records and supplies newEntryId for
 * the ids of their list entries. Each of the six enumerations is paired, through a specialisation
 * of the enumCases variable template, with a table that gives every case one text, listed case for
 * case in declaration order. Two tables give display labels with spaces and capitals (file types
 * and equipment categories). The other four repeat the enumerator name exactly, so the same table
 * shape carries two styles of text.
 */
#pragma once

#include "core/Enumeration.h"

#include <QString>
#include <QUuid>

// The enumerations inside a detailed template's content document, and the ids of its list entries.

namespace tallowmere {

// A fresh entry id: a random UUID in upper-case 8-4-4-4-12 form.
inline QString newEntryId() {
    // QUuid::createUuid gives a random UUID on each call, so two entries never share an id unless
    // one is copied from the other. WithoutBraces drops the surrounding "{}", leaving 36
    // characters: 32 hex digits and 4 hyphens. toUpper only changes the hex letters a to f. The
    // records call this from default member initialisers, so it runs once per newly built entry
    // that is not handed an id; copying an entry keeps the old id.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The enumerators take the values 0 to 8 in the order written, so inserting one in the middle
// shifts every later value.
enum class TemplateDigitalFileType { svg, png, jpg, pdf, dxf, eps, editableText, printReady, cutReady };

// An explicit specialisation of the enumCases variable template. It is inline so this header can
// be included in many translation units without duplicate definitions. The array bound comes from
// the row count, so an enumerator added above has no text until a row is added here too.
template <>
inline constexpr EnumCase<TemplateDigitalFileType> enumCases<TemplateDigitalFileType>[] = {
    {TemplateDigitalFileType::svg, "SVG"},
    {TemplateDigitalFileType::png, "PNG"},
    {TemplateDigitalFileType::jpg, "JPG"},
    {TemplateDigitalFileType::pdf, "PDF"},
    {TemplateDigitalFileType::dxf, "DXF"},
    {TemplateDigitalFileType::eps, "EPS"},
    {TemplateDigitalFileType::editableText, "Editable Text Format"},
    {TemplateDigitalFileType::printReady, "Print-Ready Format"},
    {TemplateDigitalFileType::cutReady, "Cut-Ready Format"},
};

// Twenty kinds of personalisable field, numbered 0 to 19 in the order written.
enum class PersonalizationFieldType {
    firstName,
    lastName,
    familyName,
    initials,
    date,
    year,
    location,
    quote,
    message,
    colors,
    fonts,
    size,
    material,
    icons,
    photos,
    businessName,
    contactInformation,
    qrCode,
    customText,
    customOption,
};

// Each text is spelled exactly as its enumerator, but the two are separate: renaming an enumerator
// leaves its text unchanged, and editing a text does not rename anything.
template <>
inline constexpr EnumCase<PersonalizationFieldType> enumCases<PersonalizationFieldType>[] = {
    {PersonalizationFieldType::firstName, "firstName"},
    {PersonalizationFieldType::lastName, "lastName"},
    {PersonalizationFieldType::familyName, "familyName"},
    {PersonalizationFieldType::initials, "initials"},
    {PersonalizationFieldType::date, "date"},
    {PersonalizationFieldType::year, "year"},
    {PersonalizationFieldType::location, "location"},
    {PersonalizationFieldType::quote, "quote"},
    {PersonalizationFieldType::message, "message"},
    {PersonalizationFieldType::colors, "colors"},
    {PersonalizationFieldType::fonts, "fonts"},
    {PersonalizationFieldType::size, "size"},
    {PersonalizationFieldType::material, "material"},
    {PersonalizationFieldType::icons, "icons"},
    {PersonalizationFieldType::photos, "photos"},
    {PersonalizationFieldType::businessName, "businessName"},
    {PersonalizationFieldType::contactInformation, "contactInformation"},
    {PersonalizationFieldType::qrCode, "qrCode"},
    {PersonalizationFieldType::customText, "customText"},
    {PersonalizationFieldType::customOption, "customOption"},
};

// How one design component is produced.
enum class ProductionAction {
    cut,
    print,
    engrave,
    score,
    sew,
    embroider,
    paint,
    stencil,
    etch,
    mold,
    assemble
};

// Texts equal the enumerator names. The two-per-row layout is only formatting; the array still
// runs in declaration order from cut to assemble.
template <>
inline constexpr EnumCase<ProductionAction> enumCases<ProductionAction>[] = {
    {ProductionAction::cut, "cut"},           {ProductionAction::print, "print"},
    {ProductionAction::engrave, "engrave"},   {ProductionAction::score, "score"},
    {ProductionAction::sew, "sew"},           {ProductionAction::embroider, "embroider"},
    {ProductionAction::paint, "paint"},       {ProductionAction::stencil, "stencil"},
    {ProductionAction::etch, "etch"},         {ProductionAction::mold, "mold"},
    {ProductionAction::assemble, "assemble"},
};

// The kind of a machine or tool.
enum class CraftEquipmentCategory {
    // As the first case, this is what TemplateToolItem::toolCategory and
    // TemplateMachineSettings::machineType hold when no category is given.
    cricut,
    silhouette,
    laserCutter,
    sublimationPrinter,
    heatPress,
    sewingMachine,
    embroideryMachine,
    vinylCutter,
    standardPrinter,
    handTools,
    measuringTools,
    woodworkingTools,
    safetyEquipment,
};

// These texts are display labels, not the enumerator names, so for example laserCutter pairs with
// "Laser Cutter". The enumerator spelling and its text cannot be swapped for one another.
template <>
inline constexpr EnumCase<CraftEquipmentCategory> enumCases<CraftEquipmentCategory>[] = {
    {CraftEquipmentCategory::cricut, "Cricut"},
    {CraftEquipmentCategory::silhouette, "Silhouette"},
    {CraftEquipmentCategory::laserCutter, "Laser Cutter"},
    {CraftEquipmentCategory::sublimationPrinter, "Sublimation Printer"},
    {CraftEquipmentCategory::heatPress, "Heat Press"},
    {CraftEquipmentCategory::sewingMachine, "Sewing Machine"},
    {CraftEquipmentCategory::embroideryMachine, "Embroidery Machine"},
    {CraftEquipmentCategory::vinylCutter, "Vinyl Cutter"},
    {CraftEquipmentCategory::standardPrinter, "Standard Printer"},
    {CraftEquipmentCategory::handTools, "Hand Tools"},
    {CraftEquipmentCategory::measuringTools, "Measuring Tools"},
    {CraftEquipmentCategory::woodworkingTools, "Woodworking Tools"},
    {CraftEquipmentCategory::safetyEquipment, "Safety Equipment"},
};

// TemplateToolItem::safetyEquipmentRequired holds a list of these, so one tool can carry any
// number of flags.
enum class TemplateSafetyFlag {
    ventilationRequired,
    heatProtectionRequired,
    sharpBladeWarning,
    laserSafetyRequired,
    foodContactLimitation,
    adultSupervisionRequired,
    childSafetyWarning,
    chokingHazard,
    flammableMaterial,
    chemicalHandling,
    electricalEquipment,
    protectiveEyewearRequired,
    notSuitableForChildren,
    outdoorUseNotVerified,
    dishwasherSafetyNotVerified,
    microwaveSafetyNotVerified,
};

template <>
inline constexpr EnumCase<TemplateSafetyFlag> enumCases<TemplateSafetyFlag>[] = {
    {TemplateSafetyFlag::ventilationRequired, "ventilationRequired"},
    {TemplateSafetyFlag::heatProtectionRequired, "heatProtectionRequired"},
    {TemplateSafetyFlag::sharpBladeWarning, "sharpBladeWarning"},
    {TemplateSafetyFlag::laserSafetyRequired, "laserSafetyRequired"},
    {TemplateSafetyFlag::foodContactLimitation, "foodContactLimitation"},
    {TemplateSafetyFlag::adultSupervisionRequired, "adultSupervisionRequired"},
    {TemplateSafetyFlag::childSafetyWarning, "childSafetyWarning"},
    {TemplateSafetyFlag::chokingHazard, "chokingHazard"},
    {TemplateSafetyFlag::flammableMaterial, "flammableMaterial"},
    {TemplateSafetyFlag::chemicalHandling, "chemicalHandling"},
    {TemplateSafetyFlag::electricalEquipment, "electricalEquipment"},
    {TemplateSafetyFlag::protectiveEyewearRequired, "protectiveEyewearRequired"},
    {TemplateSafetyFlag::notSuitableForChildren, "notSuitableForChildren"},
    {TemplateSafetyFlag::outdoorUseNotVerified, "outdoorUseNotVerified"},
    {TemplateSafetyFlag::dishwasherSafetyNotVerified, "dishwasherSafetyNotVerified"},
    {TemplateSafetyFlag::microwaveSafetyNotVerified, "microwaveSafetyNotVerified"},
};

// Three levels with values 0, 1 and 2 in rising order. TemplatePackagingRecord::shippingDifficulty
// starts at easy.
enum class ShippingDifficulty { easy, moderate, difficult };

// Texts equal the enumerator names, in the same rising order.
template <>
inline constexpr EnumCase<ShippingDifficulty> enumCases<ShippingDifficulty>[] = {
    {ShippingDifficulty::easy, "easy"},
    {ShippingDifficulty::moderate, "moderate"},
    {ShippingDifficulty::difficult, "difficult"},
};

} // namespace tallowmere
