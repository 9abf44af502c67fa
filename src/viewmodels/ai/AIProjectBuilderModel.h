#pragma once

#include "core/Enumeration.h"
#include "models/AIPromptInputs.h"
#include "services/IdeaActions.h"
#include "services/PastePromptBuildResult.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallowmere {

class AIConfiguration;

// The output tabs of a build; the raw value is the tab's text.
enum class BuildOutputTab { projectPlan, layers, svg, tiledPanels, assemblyGuide };

template <>
inline constexpr EnumCase<BuildOutputTab> enumCases<BuildOutputTab>[] = {
    {BuildOutputTab::projectPlan, "Project Plan"},
    {BuildOutputTab::layers, "Cricut Layers"},
    {BuildOutputTab::svg, "SVG Export"},
    {BuildOutputTab::tiledPanels, "Tiled Panels"},
    {BuildOutputTab::assemblyGuide, "Assembly Guide"},
};

// How the AI settings are set up, for the header's badge.
enum class ConfigurationBadge { defaultsMissing, disabled, backendNeeded, configured };

// The badge of the first (oldest) configuration, or of none.
ConfigurationBadge configurationBadge(const std::vector<AIConfiguration*>& configurationsOldestFirst);
QString configurationBadgeText(ConfigurationBadge badge);

// The badge colour of a layer's colour name: "red", "white" (gray), "black" or anything else (blue),
// compared whole after lower-casing.
enum class LayerBadgeColor { red, gray, black, blue };
LayerBadgeColor layerBadgeColor(const QString& colorName);

// The AI project builder's work: the owner's answers and options, the pasted project, the local build
// with its output tab, the prompt, the open questions and concept seeds, and the one status line. It
// changes no record: Save Idea hands out the idea to store. Every prompt it makes from the owner's text
// is made from redacted text; what the owner then types into the prompt is theirs.
class AIProjectBuilderModel {
public:
    // A paste longer than this is refused, so that the window never stalls on it.
    static constexpr qsizetype maxPastedLength = 2'000'000;

    // The answers, as typed.
    QString ideaTitle;
    AIProjectInput answers;
    AIPromptMode promptMode = AIPromptMode::cricutProjectPlan;
    AIPromptDetailLevel detailLevel = AIPromptDetailLevel::balanced;
    AICreativityLevel creativity = AICreativityLevel::balanced;
    AIProductionPriority productionPriority = AIProductionPriority::easiestToMake;
    AIOutputType outputType = AIOutputType::structuredPlan;

    QString pastedPrompt;
    QString promptPreview;
    BuildOutputTab selectedBuildTab = BuildOutputTab::projectPlan;
    QString saveMessage;

    const std::optional<PastePromptBuildResult>& buildResult() const { return m_buildResult; }
    // Counts the builds made, so that a view can tell a new build from the one it shows.
    int buildCount() const { return m_buildCount; }
    const QStringList& clarifyingQuestions() const { return m_clarifyingQuestions; }
    const std::vector<AIConceptRecommendation>& conceptSeeds() const { return m_conceptSeeds; }

    // The pasted text trimmed, or when that is blank the trimmed description.
    QString activePromptText() const;
    bool canBuild() const { return !activePromptText().isEmpty(); }
    bool canSaveIdea() const;
    // The text of the selected tab of the build; empty without one.
    QString currentBuildOutputText() const;

    // Builds the active text locally; its prompt is made with fixed options from the build and the pasted
    // text, redacted as the idea answer is.
    void buildPastedProject();
    // Questions and seeds from the redacted answers.
    void analyzeDetails();
    // The prompt from the redacted answers and the five options; replaces any edited prompt.
    void buildPrompt();
    // The clipboard's text, when it held any: replaces the pasted text. Refused, with a message, when
    // longer than maxPastedLength.
    void paste(const std::optional<QString>& clipboardText);
    // Says at the field that a paste was too long to take.
    void refuseLongPaste();
    // The pasted text as edited in its field; a refused paste's message goes once the text changes.
    void editPaste(const QString& text);
    // Empties the pasted text, the build and the status line.
    void clearPaste();
    // The prompt as it stands in the workspace, for the clipboard.
    QString promptToCopy();

    // The Products and Customers menus.
    void chooseProduct(const QString& name, const QString& categoryText, const QString& retailPriceText,
                       const QString& description);
    void chooseCustomer(const QString& customerTypeText);

    // What Save Idea stores (building the prompt first when there is neither prompt nor build); none when
    // there is no title to give it.
    std::optional<IdeaDraft> ideaDraft();

    // The file name the SVG export proposes: the title with "/", ":" and blanks as "-", then ".svg".
    QString exportFileName() const;
    // The job titles and status lines of the output actions.
    QString tabJobTitle() const;
    QString packetJobTitle() const;
    QString copiedMessage() const;
    QString printedTabMessage() const;
    QString printedPacketMessage() const;
    QString savedTemplateMessage() const;
    static QString handoffMessage(const QString& folderName, bool openedDesignSpace);

private:
    static QString longPasteRefusal();
    AIProjectInput redactedAnswers() const;

    std::optional<PastePromptBuildResult> m_buildResult;
    int m_buildCount = 0;
    QStringList m_clarifyingQuestions;
    std::vector<AIConceptRecommendation> m_conceptSeeds;
};

} // namespace tallowmere
