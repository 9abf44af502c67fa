/*
 * Declares the free functions that assemble the sample detailed template, grouped into design,
 * production and selling parts. Each takes only the inputs listed and returns a new value. The
 * machine category from equipment and the palette from palette must be derived first, because
 * other parts take them as inputs. By signature, the machine feeds actions, safety flags, tools,
 * components, steps and settings, and the palette feeds the finished design, fields, components
 * and mockup prompt.
 */
#pragma once

#include "core/Decimal.h"
#include "models/library/CraftTemplateClassification.h"
#include "models/library/DetailedCraftTemplateContent.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QString>

#include <vector>

// The pieces of the library's sample detailed template, each built from the master and what the
// builder derives from it (machine, palette, file formats). Only the seeder uses them.
namespace tallowmere::sampletemplate {

// Identity, figures and design.
CraftEquipmentCategory equipment(const QString& machineOrMethod);
// Defaults to cut for machines without a more specific action.
ProductionAction action(CraftEquipmentCategory machine);
std::vector<TemplateSafetyFlag> safetyFlags(CraftEquipmentCategory machine);
CraftSkillLevel skillLevel(qint64 templateNumber);
TemplateColorPalette palette(CraftTemplateCategory category);
std::vector<QString> commercialWarnings();
QString overview(const TemplateMasterRecord& master);
FinishedDesignDescription finishedDesign(const TemplateColorPalette& palette);
std::vector<TemplatePersonalizationField> personalizationFields(const TemplateColorPalette& palette);
TemplateDimensions dimensions();
std::vector<TemplateMaterialItem> materials(const TemplateMasterRecord& master, const Decimal& materialCost);
std::vector<TemplateToolItem> tools(const TemplateMasterRecord& master, CraftEquipmentCategory machine);
std::vector<TemplateDesignComponent> designComponents(const TemplateMasterRecord& master,
                                                      CraftEquipmentCategory machine,
                                                      const TemplateColorPalette& palette);
TemplateTextFontGuidance textGuidance();

// Production and quality.
std::vector<TemplateProductionStep> productionSteps(CraftEquipmentCategory machine, const QString& material);
TemplateMachineSettings machineSettings(CraftEquipmentCategory machine, const QString& material);
TemplateAssemblyInstructions assembly();
// The machine's own safety flags followed by four general flags.
std::vector<TemplateSafetyFlag> documentSafetyFlags(CraftEquipmentCategory machine);
std::vector<TemplateQualityChecklistItem> qualityChecklist();
std::vector<TemplateTroubleshootingRecord> troubleshooting();
QString beginnerVersion();
QString advancedVersion();
std::vector<TemplateProductVariation> variations();

// Selling copy and prompts.
TemplatePackagingRecord packaging();
// Selling copy built from the master alone, without the machine or the palette.
TemplateProductListingCopy listingCopy(const TemplateMasterRecord& master);
TemplateSocialMediaContent socialCopy(const TemplateMasterRecord& master);
TemplateMockupImagePrompt mockupPrompt(const TemplateMasterRecord& master,
                                       const TemplateColorPalette& palette);
TemplateEditableDesignPrompt editableDesignPrompt(const std::vector<TemplateDigitalFileType>& formats);
std::vector<TemplateDigitalFileReference> digitalFiles(const std::vector<TemplateDigitalFileType>& formats);

} // namespace tallowmere::sampletemplate
