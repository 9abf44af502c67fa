/*
 * Implements the AI project builder's actions and the helpers for the header badge and layer
 * colours. Two paths feed the workspace. buildPastedProject builds locally from the active text.
 * analyzeDetails and buildPrompt work from the redacted answers. Both paths refresh the clarifying
 * questions and concept seeds, and ideaDraft later copies them into the idea to save. saveMessage
 * is the one status line, and several actions overwrite or clear it. When a build is present, its
 * title, size, layers and plan take the place of the answers in the idea draft, and its title
 * names the output jobs and messages.
 */
#include "viewmodels/ai/AIProjectBuilderModel.h"

#include "core/GraphemeText.h"
#include "core/MoneyText.h"
#include "core/SingleLineText.h"
#include "models/AIProjectModels.h"
#include "services/AIPrivacyService.h"
#include "services/PastePromptProjectBuilderService.h"
#include "services/ProjectRecommendationService.h"
#include "services/PromptBuilderService.h"
#include "services/SafeFileNames.h"

namespace tallowmere {

namespace {

// The most leading graphemes a fallback idea title keeps when the owner typed no title.
constexpr qsizetype ideaTitleLength = 56;

// The build's finished width and height, joined as "W x H inches".
QString sizeText(const PastePromptBuildResult& build) {
    return plainNumber(build.finishedWidthInches) + QStringLiteral(" x ") +
           plainNumber(build.finishedHeightInches) + QStringLiteral(" inches");
}

// `field` points at a QString member of a layer. Each layer adds one text in build order, and
// duplicates stay, so two layers of "vinyl" give "vinyl, vinyl". No layers give an empty text.
template <class Field> QString joinedLayers(const PastePromptBuildResult& build, Field field) {
    QStringList texts;
    for (const PastePromptBuildLayer& layer : build.layers) {
        texts << layer.*field;
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

// Only the first configuration decides, and later ones are ignored. The checks run in order, so a
// disabled owner-backend configuration with no URL shows disabled, not backendNeeded.
ConfigurationBadge configurationBadge(const std::vector<AIConfiguration*>& configurationsOldestFirst) {
    if (configurationsOldestFirst.empty()) {
        return ConfigurationBadge::defaultsMissing;
    }
    const AIConfiguration& configuration = *configurationsOldestFirst.front();
    if (!configuration.isEnabled) {
        return ConfigurationBadge::disabled;
    }
    if (configuration.endpointMode() == AIEndpointMode::ownerBackend && !configuration.hasBackendURL()) {
        return ConfigurationBadge::backendNeeded;
    }
    return ConfigurationBadge::configured;
}

QString configurationBadgeText(ConfigurationBadge badge) {
    switch (badge) {
    case ConfigurationBadge::defaultsMissing:
        return QStringLiteral("AI defaults missing");
    case ConfigurationBadge::disabled:
        return QStringLiteral("AI disabled");
    case ConfigurationBadge::backendNeeded:
        return QStringLiteral("Backend needed");
    case ConfigurationBadge::configured:
        return QStringLiteral("AI configured");
    }
    // Reached only for a value outside the enumeration's cases.
    return {};
}

// The name must match whole, so "Dark Red" or " red" falls through to blue.
LayerBadgeColor layerBadgeColor(const QString& colorName) {
    const QString lower = colorName.toLower();
    if (lower == u"red") {
        return LayerBadgeColor::red;
    }
    if (lower == u"white") {
        return LayerBadgeColor::gray;
    }
    if (lower == u"black") {
        return LayerBadgeColor::black;
    }
    return LayerBadgeColor::blue;
}

QString AIProjectBuilderModel::activePromptText() const {
    const QString pasted = pastedPrompt.trimmed();
    // A pasted text of only blanks counts as empty, so the trimmed idea answer is used instead.
    return pasted.isEmpty() ? answers.idea.trimmed() : pasted;
}

bool AIProjectBuilderModel::canSaveIdea() const {
    // Either a typed title or a non-blank idea is enough, because ideaDraft can take its title
    // from the idea.
    return !ideaTitle.trimmed().isEmpty() || !answers.idea.trimmed().isEmpty();
}

QString AIProjectBuilderModel::currentBuildOutputText() const {
    if (!m_buildResult) {
        return {};
    }
    switch (selectedBuildTab) {
    case BuildOutputTab::projectPlan:
        return m_buildResult->projectPlan;
    case BuildOutputTab::layers:
        return m_buildResult->layerPlan;
    case BuildOutputTab::svg:
        return m_buildResult->svgString;
    case BuildOutputTab::tiledPanels:
        return m_buildResult->tiledPanelGuide;
    case BuildOutputTab::assemblyGuide:
        return m_buildResult->assemblyGuide;
    }
    return {};
}

// Redacts with default-constructed privacy preferences.
AIProjectInput AIProjectBuilderModel::redactedAnswers() const {
    return AIPrivacyService::sanitizedInput(answers, AIPrivacyPreferences());
}

void AIProjectBuilderModel::buildPastedProject() {
    const QString text = activePromptText();
    // With nothing to build, the earlier build, prompt and status line stay as they were.
    if (text.isEmpty()) {
        return;
    }
    PastePromptBuildResult build = PastePromptProjectBuilderService::build(text);
    // Resets the tab so the new build opens on its project plan.
    selectedBuildTab = BuildOutputTab::projectPlan;

    // The pasted text leaves the machine through this prompt, so it is redacted as the idea answer is; the
    // build itself keeps the text as pasted. The prompt's title is taken from the redacted text: cut first,
    // an address, number or key split by the cut would no longer be seen whole, and part of it would stay.
    AIProjectInput promptInput;
    promptInput.idea = AIPrivacyService::redactedAsIdea(text);
    promptInput.productType = PastePromptProjectBuilderService::title(promptInput.idea);
    promptInput.dimensions = sizeText(build);
    promptInput.materials = joinedLayers(build, &PastePromptBuildLayer::material);
    promptInput.colors = joinedLayers(build, &PastePromptBuildLayer::colorName);
    promptInput.style = QStringLiteral("Clean Cricut cut-template project");
    promptPreview = PromptBuilderService::buildPrompt(
        promptInput, AIPromptMode::masterDesignPrompt, AIPromptDetailLevel::exhaustive,
        AICreativityLevel::precise, AIProductionPriority::easiestToMake, AIOutputType::editablePrompt);

    // The concept seeds are made from the text as pasted and the build's own title, not from the
    // redacted prompt input.
    AIProjectInput seedInput;
    seedInput.idea = text;
    seedInput.productType = build.title;
    seedInput.dimensions = promptInput.dimensions;
    seedInput.materials = promptInput.materials;
    // Clearing the questions makes a draft saved after this build promptReady.
    m_clarifyingQuestions.clear();
    m_conceptSeeds = ProjectRecommendationService::conceptSeeds(seedInput);
    saveMessage = QStringLiteral("Built ") + titleInMessage(build.title) +
                  QStringLiteral(" locally. No AI request was sent.");
    // Moved in last because sizeText, joinedLayers and the status line above still read `build`.
    m_buildResult = std::move(build);
    // Counts every build, even one of the same text.
    ++m_buildCount;
}

// Leaves promptPreview untouched, unlike buildPrompt.
void AIProjectBuilderModel::analyzeDetails() {
    const AIProjectInput redacted = redactedAnswers();
    m_clarifyingQuestions = ProjectRecommendationService::clarifyingQuestions(redacted);
    m_conceptSeeds = ProjectRecommendationService::conceptSeeds(redacted);
    saveMessage = m_clarifyingQuestions.isEmpty()
                      ? QStringLiteral("Prompt inputs look ready.")
                      : QStringLiteral("Review the open questions before sending a final AI request.");
}

void AIProjectBuilderModel::buildPrompt() {
    const AIProjectInput redacted = redactedAnswers();
    m_clarifyingQuestions = ProjectRecommendationService::clarifyingQuestions(redacted);
    m_conceptSeeds = ProjectRecommendationService::conceptSeeds(redacted);
    // Overwrites any prompt the owner edited in the preview.
    promptPreview = PromptBuilderService::buildPrompt(redacted, promptMode, detailLevel, creativity,
                                                      productionPriority, outputType);
    saveMessage.clear();
}

void AIProjectBuilderModel::paste(const std::optional<QString>& clipboardText) {
    // No clipboard text leaves the pasted text and status line unchanged.
    if (!clipboardText) {
        return;
    }
    // The length is counted in QString units. A refused paste keeps the earlier pasted text.
    if (clipboardText->size() > maxPastedLength) {
        refuseLongPaste();
        return;
    }
    pastedPrompt = *clipboardText;
    saveMessage = QStringLiteral("Prompt pasted.");
}

// editPaste compares the status line against this same text, so both must come from here.
QString AIProjectBuilderModel::longPasteRefusal() {
    return QStringLiteral("Paste failed: the text is longer than %1 characters")
        .arg(numberText(maxPastedLength));
}

void AIProjectBuilderModel::refuseLongPaste() {
    saveMessage = longPasteRefusal();
}

void AIProjectBuilderModel::editPaste(const QString& text) {
    pastedPrompt = text;
    // Only the refusal is cleared; any other status line stays while the owner edits.
    if (saveMessage == longPasteRefusal())
        saveMessage.clear();
}

// Keeps the prompt preview, the questions, the seeds and the build count.
void AIProjectBuilderModel::clearPaste() {
    pastedPrompt.clear();
    m_buildResult.reset();
    saveMessage.clear();
}

QString AIProjectBuilderModel::promptToCopy() {
    // Copying also sets the status line, so this is not a const read.
    saveMessage = QStringLiteral("Prompt copied.");
    return promptPreview;
}

void AIProjectBuilderModel::chooseProduct(const QString& name, const QString& categoryText,
                                          const QString& retailPriceText, const QString& description) {
    // Each choice replaces the product type. For example, "Mug", "Drinkware" and "$12" give "Mug -
    // Drinkware, retail $12".
    answers.productType =
        name + QStringLiteral(" - ") + categoryText + QStringLiteral(", retail ") + retailPriceText;
    // Materials the owner already typed are kept; the description fills only an empty field.
    if (answers.materials.isEmpty()) {
        answers.materials = description;
    }
}

void AIProjectBuilderModel::chooseCustomer(const QString& customerTypeText) {
    // Replaces the customer context rather than adding to it.
    answers.customerContext = customerTypeText + QStringLiteral(" customer");
}

std::optional<IdeaDraft> AIProjectBuilderModel::ideaDraft() {
    if (promptPreview.isEmpty() && !m_buildResult) {
        // This call also replaces the questions and seeds and clears the status line.
        buildPrompt();
    }
    QString title = ideaTitle.trimmed();
    if (title.isEmpty()) {
        title =
            leadingGraphemes(m_buildResult ? m_buildResult->title : answers.idea.trimmed(), ideaTitleLength);
    }
    // Blank only when both the typed title and its fallback are empty.
    if (title.trimmed().isEmpty()) {
        return std::nullopt;
    }
    IdeaDraft draft;
    draft.title = title;
    // The description is stored as typed or pasted, untrimmed and unredacted.
    draft.originalDescription = pastedPrompt.trimmed().isEmpty() ? answers.idea : pastedPrompt;
    // A fixed note is stored, not the owner's customer answer.
    draft.customerContext = QStringLiteral("Redacted before AI send");
    draft.occasion = answers.occasion;
    draft.styleContext = answers.style;
    draft.budgetContext = answers.budget;
    draft.deadlineContext = answers.deadline;
    draft.status =
        m_clarifyingQuestions.isEmpty() ? AIProjectStatus::promptReady : AIProjectStatus::needsDetails;
    draft.generatedConcepts = m_conceptSeeds;
    draft.proofWording =
        QStringLiteral("Please confirm spelling, dimensions, colors, and layout before production begins.");
    draft.pricingNotes = answers.budget;
    draft.tags = {QStringLiteral("ai"), QStringLiteral("project")};
    // A build takes the place of the answers for the product, size, layers and final prompt.
    if (m_buildResult) {
        draft.productContext = m_buildResult->title;
        draft.dimensionsContext = sizeText(*m_buildResult);
        draft.materialsContext = joinedLayers(*m_buildResult, &PastePromptBuildLayer::material);
        draft.colorContext = joinedLayers(*m_buildResult, &PastePromptBuildLayer::colorName);
        draft.finalPrompt = m_buildResult->projectPlan;
    } else {
        draft.productContext = answers.productType;
        draft.dimensionsContext = answers.dimensions;
        draft.materialsContext = answers.materials;
        draft.colorContext = answers.colors;
        draft.finalPrompt = promptPreview;
    }
    return draft;
}

QString AIProjectBuilderModel::exportFileName() const {
    // Without a build, the file name is proposed from an empty title.
    return proposedFileName(m_buildResult ? m_buildResult->title : QString(), QStringLiteral(".svg"));
}

QString AIProjectBuilderModel::tabJobTitle() const {
    // The tab's raw value is its text, so a build titled "Sign" on the SVG tab gives "Sign - SVG
    // Export". Without a build, the title starts with " - ".
    return (m_buildResult ? m_buildResult->title : QString()) + QStringLiteral(" - ") +
           rawValue(selectedBuildTab);
}

QString AIProjectBuilderModel::packetJobTitle() const {
    return (m_buildResult ? m_buildResult->title : QString()) + QStringLiteral(" Packet");
}

QString AIProjectBuilderModel::copiedMessage() const {
    return QStringLiteral("Copied ") + rawValue(selectedBuildTab) + u'.';
}

QString AIProjectBuilderModel::printedTabMessage() const {
    return QStringLiteral("Print dialog opened for ") + rawValue(selectedBuildTab) + u'.';
}

QString AIProjectBuilderModel::printedPacketMessage() const {
    return QStringLiteral("Print dialog opened for ") +
           titleInMessage(m_buildResult ? m_buildResult->title : QString()) + QStringLiteral(" packet.");
}

QString AIProjectBuilderModel::savedTemplateMessage() const {
    return QStringLiteral("Saved ") + titleInMessage(m_buildResult ? m_buildResult->title : QString()) +
           QStringLiteral(" to Templates.");
}

// Static because the text depends only on its arguments, not on the model.
QString AIProjectBuilderModel::handoffMessage(const QString& folderName, bool openedDesignSpace) {
    return QStringLiteral("Created Cricut handoff at ") + titleInMessage(folderName) +
           QStringLiteral(". Instructions copied. ") +
           (openedDesignSpace ? QStringLiteral("Opened Cricut Design Space.")
                              : QStringLiteral("Cricut Design Space was not found."));
}

} // namespace tallowmere
