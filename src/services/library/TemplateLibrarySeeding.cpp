/*
 * Builds and inserts the library's own records. detailedTemplate derives every figure of a sample
 * from its master's template number and fills the content from the sampletemplate helpers.
 * seedIfNeeded inserts categories, masters and samples into the context within one batch, and
 * freshly inserted masters go straight into sample generation. Nothing here saves. Each generated
 * id is random and each time is the current UTC time.
 */
#include "services/library/TemplateLibrarySeeder.h"

#include "services/library/TemplatePricingService.h"
#include "services/library/TemplateSampleParts.h"

#include <algorithm>

namespace tallowmere {

namespace st = sampletemplate;

CraftTemplate TemplateLibrarySeeder::detailedTemplate(const TemplateMasterRecord& master) {
    const CraftTemplateCategory category = master.category();
    const qint64 n = master.templateNumber;
    const CraftSkillLevel skill = st::skillLevel(n);
    // Figures cycle with the template number: material cost runs 8 to 24 in steps of 2, labour 35
    // to 75 minutes in steps of 10, and retail price 38 to 87 in steps of 7. Example: master 10
    // gives material 10 (10 % 9 = 1), labour 35 (10 % 5 = 0) and price 52 (10 % 8 = 2).
    const Decimal materialCost = Decimal((n % 9) * 2 + 8);
    const Decimal laborMinutes = Decimal((n % 5) * 10 + 35);
    const Decimal retailPrice = Decimal((n % 8) * 7 + 38);
    // The other pricing inputs are the same constants for every sample, so only the three cycling
    // figures change the result.
    const TemplatePricingRecord pricing =
        TemplatePricingService::calculate(materialCost, 3, laborMinutes, 28, 2, *Decimal::fromString("1.35"),
                                          *Decimal::fromString("2.5"), 4, retailPrice);
    const TemplateColorPalette palette = st::palette(category);
    const CraftEquipmentCategory machine = st::equipment(master.recommendedMachineOrMethod);
    // The same four formats feed both the editable design prompt and the digital file list, so the
    // two agree.
    const std::vector<TemplateDigitalFileType> formats = {
        TemplateDigitalFileType::svg, TemplateDigitalFileType::png, TemplateDigitalFileType::pdf,
        TemplateDigitalFileType::cutReady};
    const QString& material = master.primaryMaterial;

    // Designated initialisers must follow the member order of DetailedCraftTemplateContent, or the
    // code does not compile.
    const DetailedCraftTemplateContent content{
        .overview = st::overview(master),
        .finishedDesign = st::finishedDesign(palette),
        .personalizationFields = st::personalizationFields(palette),
        .dimensions = st::dimensions(),
        .materials = st::materials(master, materialCost),
        .tools = st::tools(master, machine),
        .designComponents = st::designComponents(master, machine, palette),
        .textGuidance = st::textGuidance(),
        .colorPalette = palette,
        .productionSteps = st::productionSteps(machine, material),
        .machineSettings = {st::machineSettings(machine, material)},
        .assembly = st::assembly(),
        .safetyFlags = st::documentSafetyFlags(machine),
        .qualityChecklist = st::qualityChecklist(),
        .troubleshooting = st::troubleshooting(),
        .beginnerVersion = st::beginnerVersion(),
        .advancedVersion = st::advancedVersion(),
        .variations = st::variations(),
        .pricing = pricing,
        .packaging = st::packaging(),
        .productListing = st::listingCopy(master),
        .socialMedia = st::socialCopy(master),
        .mockupPrompt = st::mockupPrompt(master, palette),
        .editableDesignPrompt = st::editableDesignPrompt(formats),
        .digitalFiles = st::digitalFiles(formats),
    };

    // The occasion is the category plan's first, with "Everyday" used only when the plan has none.
    const QStringList& occasions = plan(category).occasions;
    // Every third template number (n % 3 == 0) is rated high selling potential and the rest
    // medium. Labour minutes are clamped into an int64. The template is built approved, from the
    // master's id, title and subcategory.
    return CraftTemplate(QUuid::createUuid(), master.templateId, n, master.templateId, master.title, category,
                         master.subcategory, master.subcategory,
                         occasions.isEmpty() ? QStringLiteral("Everyday") : occasions.front(), skill,
                         laborMinutes.clampedInt64(), materialCost, retailPrice,
                         n % 3 == 0 ? CommercialSellingPotential::high : CommercialSellingPotential::medium,
                         CraftTemplateStatus::approved, true, false, false, content,
                         QDateTime::currentDateTimeUtc(), QDateTime::currentDateTimeUtc(),
                         QStringLiteral("system"), 1, QStringLiteral("seed"),
                         QDateTime::currentDateTimeUtc());
}

CraftTemplate TemplateLibrarySeeder::generateDetailedTemplate(const TemplateMasterRecord& master) {
    // Gives the same content as detailedTemplate, with a new id and current times on each call.
    return detailedTemplate(master);
}

std::vector<CraftTemplate>
TemplateLibrarySeeder::generateSampleDetailedTemplates(const std::vector<TemplateMasterRecord*>& masters) {
    std::vector<CraftTemplate> samples;
    for (CraftTemplateCategory category : allCases<CraftTemplateCategory>()) {
        // Takes the first master of the category in list order, not the one with the lowest
        // template number. A category with no master gets no sample.
        auto first =
            std::find_if(masters.begin(), masters.end(), [category](const TemplateMasterRecord* master) {
                return master->category() == category;
            });
        if (first != masters.end())
            samples.push_back(generateDetailedTemplate(**first));
    }
    return samples;
}

std::vector<TemplateCategoryRecord> TemplateLibrarySeeder::generateCategoryRecords() {
    std::vector<TemplateCategoryRecord> categories;
    // Display order starts at 1 and follows the category enumeration.
    qint64 displayOrder = 0;
    for (CraftTemplateCategory category : allCases<CraftTemplateCategory>()) {
        // The clock is read once per record, so created and updated times match within a record
        // but not across records.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        categories.emplace_back(QUuid::createUuid(), category, ++displayOrder, now, now);
    }
    return categories;
}

void TemplateLibrarySeeder::seedIfNeeded(ModelContext& modelContext,
                                         const std::vector<TemplateCategoryRecord*>& existingCategories,
                                         const std::vector<TemplateMasterRecord*>& existingMasters,
                                         const std::vector<CraftTemplate*>& existingDetailedTemplates) {
    // Held until return, so every insert below falls in one unit of work.
    auto batch = modelContext.batch();
    if (existingCategories.empty()) {
        for (TemplateCategoryRecord& category : generateCategoryRecords())
            modelContext.insert(std::move(category));
    }
    // Starts from the existing masters, so samples can still be made when masters were already
    // present.
    std::vector<TemplateMasterRecord*> sourceMasters = existingMasters;
    if (existingMasters.empty()) {
        // The pointers returned by insert are kept, so the samples below are built from the stored
        // masters.
        for (TemplateMasterRecord& master : generateMasterRecords())
            sourceMasters.push_back(modelContext.insert(std::move(master)));
    }
    // Only templates flagged as master templates count as the library's own; other detailed
    // templates do not stop the samples.
    const bool hasLibraryDetail =
        std::any_of(existingDetailedTemplates.begin(), existingDetailedTemplates.end(),
                    [](const CraftTemplate* detailed) { return detailed->isMasterTemplate; });
    if (!hasLibraryDetail) {
        for (CraftTemplate& sample : generateSampleDetailedTemplates(sourceMasters)) {
            try {
                // Each sample is inserted on its own, so one clash skips only that sample and the
                // rest still go in.
                modelContext.insert(std::move(sample));
            } catch (const DuplicateValueError&) {
                // Another detailed template already holds this master's identifier; it is left as it is.
            }
        }
    }
}

} // namespace tallowmere
