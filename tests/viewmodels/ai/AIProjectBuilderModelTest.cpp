/*
 * Checks the AI project builder model: its configuration and layer badges, building a project
 * locally from a pasted prompt, the limits on a paste, the redaction of private details from the
 * built prompt, and the idea draft it hands on. The model is driven through public fields such as
 * pastedPrompt, answers, promptMode, selectedBuildTab and ideaTitle, and through calls such as
 * paste, buildPastedProject, buildPrompt and ideaDraft. It is read back through promptPreview,
 * saveMessage, buildResult and exportFileName. Call order matters: building resets state that
 * earlier calls set, such as the chosen output tab and the clarifying questions.
 */
#include "viewmodels/ai/AIProjectBuilderModel.h"

#include "models/AIProjectModels.h"
#include "services/PromptTemplateSeed.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

TEST(AIProjectBuilderModelTest, TheOldestConfigurationDecidesTheBadge) {
    AIConfiguration older = AIConfiguration::defaults(QDateTime::currentDateTimeUtc());
    older.isEnabled = true;
    older.endpointModeRawValue = "Owner-Controlled Backend";
    // A URL of only blanks counts as no URL under the backend mode.
    older.backendServiceURL = "   ";
    AIConfiguration newer = older;
    newer.isEnabled = false;
    EXPECT_EQ(configurationBadge({}), ConfigurationBadge::defaultsMissing);
    // The first configuration in the list decides. With older first, its enabled backend mode and
    // blank URL give backendNeeded; with newer first, its disabled flag gives disabled.
    EXPECT_EQ(configurationBadge({&older, &newer}), ConfigurationBadge::backendNeeded);
    EXPECT_EQ(configurationBadge({&newer, &older}), ConfigurationBadge::disabled);
    older.endpointModeRawValue = "Single-Owner Keychain";
    // Under the keychain mode the blank URL no longer matters.
    EXPECT_EQ(configurationBadge({&older}), ConfigurationBadge::configured);
    EXPECT_EQ(configurationBadgeText(ConfigurationBadge::defaultsMissing), "AI defaults missing");
}

TEST(AIProjectBuilderModelTest, LayerBadgesCompareTheWholeLowerCasedName) {
    EXPECT_EQ(layerBadgeColor("White"), LayerBadgeColor::gray);
    EXPECT_EQ(layerBadgeColor("RED"), LayerBadgeColor::red);
    EXPECT_EQ(layerBadgeColor("black"), LayerBadgeColor::black);
    // Names are not trimmed: "red " with a trailing blank misses red and falls to blue, like the
    // unknown Navy.
    EXPECT_EQ(layerBadgeColor("red "), LayerBadgeColor::blue);
    EXPECT_EQ(layerBadgeColor("Navy"), LayerBadgeColor::blue);
}

TEST(AIProjectBuilderModelTest, ThePastedProjectBuildsWithARedactedFixedOptionPrompt) {
    AIProjectBuilderModel model;
    EXPECT_FALSE(model.canBuild());
    // A pasted prompt of only blanks and a line break counts as none, so the active prompt is the
    // trimmed idea.
    model.pastedPrompt = " \n ";
    model.answers.idea = "  Porch Sign: Oak/Pine 24 x 36 for ann@example.com  ";
    EXPECT_EQ(model.activePromptText(), "Porch Sign: Oak/Pine 24 x 36 for ann@example.com");
    model.analyzeDetails();
    ASSERT_FALSE(model.clarifyingQuestions().isEmpty());
    // Set to another tab, so the check after the build shows that building returns to the project
    // plan.
    model.selectedBuildTab = BuildOutputTab::svg;

    model.buildPastedProject();
    ASSERT_TRUE(model.buildResult());
    EXPECT_EQ(model.selectedBuildTab, BuildOutputTab::projectPlan);
    EXPECT_TRUE(model.clarifyingQuestions().isEmpty());
    EXPECT_EQ(model.conceptSeeds().size(), 3u);
    for (const char* fixed :
         {"Master Design Prompt", "Exhaustive", "Precise", "Easiest to Make", "Editable Prompt"}) {
        EXPECT_TRUE(model.promptPreview.contains(QString::fromLatin1(fixed))) << fixed;
    }
    // The e-mail address is replaced in the prompt preview but kept in the export file name below.
    EXPECT_FALSE(model.promptPreview.contains("ann@example.com"));
    EXPECT_TRUE(model.promptPreview.contains("[email redacted]"));
    EXPECT_EQ(model.saveMessage, "Built " + model.buildResult()->title + " locally. No AI request was sent.");
    // Blanks, colons and slashes each become one dash while the at sign and points stay, so "Sign:
    // Oak/Pine" gives "Sign--Oak-Pine".
    EXPECT_EQ(model.exportFileName(), "Porch-Sign--Oak-Pine-24-x-36-for-ann@example.com.svg");
    EXPECT_EQ(model.currentBuildOutputText(), model.buildResult()->projectPlan);
}

TEST(AIProjectBuilderModelTest, ControlAndDirectionCharactersPastedNeverReachTheTitleStatusOrFileName) {
    AIProjectBuilderModel model;
    model.paste(QStringLiteral("Shop\x01sign\tfor \u202eAva\r\nsecond line"));
    EXPECT_EQ(model.saveMessage, "Prompt pasted.");
    model.buildPastedProject();
    const QString title = model.buildResult()->title;
    // Each control or direction character becomes one blank, which is why "for" is followed by
    // two, and the title stops at the line break.
    EXPECT_EQ(title, QStringLiteral("Shop sign for  Ava"));
    EXPECT_EQ(model.exportFileName(), QStringLiteral("Shop-sign-for--Ava.svg"));
    for (const QString& text : {title, model.saveMessage, model.exportFileName()}) {
        // U+202E is a format character rather than a control one, so it is named on its own beside
        // Other_Control.
        EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) {
            return c.category() == QChar::Other_Control || c == QChar(0x202E);
        })) << text.toStdString();
    }
}

// The title is cut to 64 characters. A private detail across the cut is redacted whole before the cut in
// the prompt, so no part of it stays; the build's own title keeps the text as pasted.
TEST(AIProjectBuilderModelTest, APrivateDetailAcrossTheTitlesCutLeavesNoPartInThePrompt) {
    // This text is 44 characters long, so 20 characters of each rest fall within the 64-character
    // title, which puts each private detail across the cut.
    const QString before = QStringLiteral("Porch sign for the Harrison family reunion, ");
    const struct {
        const char* rest;
        const char* pastedTitleEnd;
        const char* promptTitleEnd;
        const char* part;
    } cases[] = {
        {"proofs to jane.doe@example.com thanks", "proofs to jane.doe@e", "proofs to [email red", "jane"},
        {"ring by phone 503-555-0182 thanks", "ring by phone 503-55", "ring by phone [phone", "503"},
        {"upload key sk-abcdefghijklmnop thanks", "upload key sk-abcdef", "upload key [secret r", "sk-"},
        {"deposit card 4111 1111 1111 1111 thanks", "deposit card 4111 11", "deposit card [number", "4111"},
    };
    for (const auto& row : cases) {
        AIProjectBuilderModel model;
        // The second line stays out of the title, which stops at the line break.
        model.paste(before + QString::fromLatin1(row.rest) + QStringLiteral("\nPine, 24 x 36"));
        model.buildPastedProject();
        ASSERT_TRUE(model.buildResult());
        EXPECT_EQ(model.buildResult()->title, before + QString::fromLatin1(row.pastedTitleEnd));
        // The prompt's title is redacted first and cut afterwards, so the marker itself is cut, as
        // in "[email red".
        EXPECT_TRUE(model.promptPreview.contains(QStringLiteral("Product type: ") + before +
                                                 QString::fromLatin1(row.promptTitleEnd) + u'\n'))
            << row.rest;
        EXPECT_FALSE(model.promptPreview.contains(QString::fromLatin1(row.part))) << row.rest;
    }
}

TEST(AIProjectBuilderModelTest, APasteIsTakenAsReadOrRefusedWhenTooLong) {
    AIProjectBuilderModel model;
    model.pastedPrompt = "kept";
    // A paste with no text leaves both the prompt and the message as they were.
    model.paste(std::nullopt);
    EXPECT_EQ(model.pastedPrompt, "kept");
    EXPECT_EQ(model.saveMessage, QString());
    // One character over maxPastedLength is refused, and the earlier prompt is kept.
    model.paste(QString(AIProjectBuilderModel::maxPastedLength + 1, u'x'));
    EXPECT_EQ(model.pastedPrompt, "kept");
    EXPECT_TRUE(model.saveMessage.startsWith("Paste failed: "));
    // An empty text is a valid paste and replaces the prompt.
    model.paste(QString());
    EXPECT_EQ(model.pastedPrompt, QString());
    EXPECT_EQ(model.saveMessage, "Prompt pasted.");
}

TEST(AIProjectBuilderModelTest, TheStructuredPromptIsBuiltFromRedactedAnswers) {
    AIProjectBuilderModel model;
    model.answers.idea = "Mail the proof to ann@example.com";
    model.answers.customerContext = "Ava Brooks at 42 Oak Street";
    model.chooseProduct("Mug", "Drinkware", "$12.50", "Ceramic 11 oz");
    // The second choice replaces the product type, but the materials keep what the first choice
    // filled.
    model.chooseProduct("Tote", "Bags", "$9.00", "Canvas");
    EXPECT_EQ(model.answers.productType, "Tote - Bags, retail $9.00");
    EXPECT_EQ(model.answers.materials, "Ceramic 11 oz");
    model.promptMode = AIPromptMode::customerProof;
    model.buildPrompt();
    EXPECT_FALSE(model.promptPreview.contains("ann@example.com"));
    EXPECT_FALSE(model.promptPreview.contains("Ava Brooks"));
    EXPECT_FALSE(model.promptPreview.contains("42 Oak Street"));
    EXPECT_TRUE(model.promptPreview.contains("Customer Proof"));
    // Redaction touches only the preview: the answers keep what was typed, and building the prompt
    // sets no message.
    EXPECT_EQ(model.answers.idea, "Mail the proof to ann@example.com");
    EXPECT_EQ(model.saveMessage, QString());

    // What the owner types into the prompt is theirs: it is copied as it stands.
    model.promptPreview += "\ncall 503-555-0182";
    EXPECT_EQ(model.promptToCopy(), model.promptPreview);
    EXPECT_EQ(model.saveMessage, "Prompt copied.");
}

// Which answers keep a street address, a phone number and an e-mail address in the built prompt: the
// customer context and the notes are withheld whole; the phone step reaches only the idea and the exact
// wording; the e-mail address goes everywhere.
TEST(AIProjectBuilderModelTest, EachAnswerKeepsOrLosesPrivateDetailsInThePrompt) {
    enum Kind { address, phone, email };
    struct Row {
        QString AIProjectInput::*field;
        const char* name;
        bool keeps[3]; // address, phone, e-mail
    };
    const Row rows[] = {
        {&AIProjectInput::idea, "idea", {true, false, false}},
        {&AIProjectInput::productType, "productType", {true, true, false}},
        {&AIProjectInput::customerContext, "customerContext", {false, false, false}},
        {&AIProjectInput::occasion, "occasion", {true, true, false}},
        {&AIProjectInput::audience, "audience", {true, true, false}},
        {&AIProjectInput::exactWording, "exactWording", {true, false, false}},
        {&AIProjectInput::dimensions, "dimensions", {true, true, false}},
        {&AIProjectInput::materials, "materials", {true, true, false}},
        {&AIProjectInput::colors, "colors", {true, true, false}},
        {&AIProjectInput::style, "style", {true, true, false}},
        {&AIProjectInput::budget, "budget", {true, true, false}},
        {&AIProjectInput::deadline, "deadline", {true, true, false}},
        {&AIProjectInput::notes, "notes", {false, false, false}},
    };
    // Each answer gets a detail of its own, so that the prompt tells which answer kept it.
    const auto detail = [](Kind kind, int row, const char* name) {
        switch (kind) {
        case address:
            // Numbers start at 1428 plus the row, so row 0 gives "1428 Elm Street" and the notes
            // row gives "1440 Elm Street".
            return QString::number(1428 + row) + QStringLiteral(" Elm Street");
        case phone:
            // The row is padded to four digits, so row 5 gives "503-555-0005".
            return QStringLiteral("503-555-%1").arg(row, 4, 10, QLatin1Char('0'));
        case email:
            return QString::fromLatin1(name) + QStringLiteral("@example.com");
        }
        return QString();
    };
    const char* const markers[] = {"[address redacted]", "[phone redacted]", "[email redacted]"};
    for (Kind kind : {address, phone, email}) {
        AIProjectBuilderModel model;
        for (int row = 0; row < int(std::size(rows)); ++row) {
            model.answers.*rows[row].field = QStringLiteral("about ") + detail(kind, row, rows[row].name);
        }
        model.buildPrompt();
        qsizetype replaced = 0;
        for (int row = 0; row < int(std::size(rows)); ++row) {
            const bool keeps = rows[row].keeps[kind];
            EXPECT_EQ(model.promptPreview.contains(detail(kind, row, rows[row].name)), keeps)
                << rows[row].name << " " << markers[kind];
            const bool withheld = rows[row].field == &AIProjectInput::customerContext ||
                                  rows[row].field == &AIProjectInput::notes;
            // Each answer that loses its detail and is not withheld leaves one marker. That makes
            // none for addresses, two for phones (idea and exact wording) and eleven for e-mail
            // addresses.
            replaced += keeps || withheld ? 0 : 1;
        }
        EXPECT_EQ(model.promptPreview.count(QString::fromLatin1(markers[kind])), replaced) << markers[kind];
        EXPECT_TRUE(model.promptPreview.contains("Customer identifying details redacted."));
        // The withheld answers leave these fixed lines instead of a marker.
        EXPECT_TRUE(model.promptPreview.contains("Notes: None."));
    }
}

TEST(AIProjectBuilderModelTest, TheIdeaComesFromTheBuildOrFromTheAnswers) {
    AIProjectBuilderModel answered;
    answered.answers.idea =
        QStringLiteral("  A seventy character sentence about a wedding welcome sign for the lawn  ");
    answered.answers.customerContext = "Ava Brooks";
    answered.answers.budget = "$80";
    std::optional<IdeaDraft> draft = answered.ideaDraft();
    ASSERT_TRUE(draft);
    // The idea is trimmed and cut to 56 characters to make the title.
    EXPECT_EQ(draft->title, "A seventy character sentence about a wedding welcome sig");
    EXPECT_EQ(draft->title.size(), 56);
    // ideaDraft fills promptPreview itself, since buildPrompt is never called on this model.
    EXPECT_EQ(draft->finalPrompt, answered.promptPreview);
    EXPECT_FALSE(draft->finalPrompt.isEmpty());
    EXPECT_EQ(draft->status, AIProjectStatus::needsDetails);
    // The customer context is replaced by a fixed note, while the budget passes unchanged to the
    // pricing notes.
    EXPECT_EQ(draft->customerContext, "Redacted before AI send");
    EXPECT_EQ(draft->pricingNotes, "$80");
    EXPECT_EQ(draft->tags, (QStringList{"ai", "project"}));

    AIProjectBuilderModel built;
    // The second starter prompt is pasted, and its dimensions reach the draft as "96 x 34 inches".
    built.pastedPrompt = PromptTemplateSeed::starters()[1].promptText();
    built.buildPastedProject();
    // Set after the build, so the typed title replaces the one the build gave.
    built.ideaTitle = "Showroom wall";
    draft = built.ideaDraft();
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->title, "Showroom wall");
    EXPECT_EQ(draft->productContext, built.buildResult()->title);
    EXPECT_EQ(draft->dimensionsContext, "96 x 34 inches");
    EXPECT_EQ(draft->finalPrompt, built.buildResult()->projectPlan);
    EXPECT_EQ(draft->status, AIProjectStatus::promptReady);
    EXPECT_EQ(draft->originalDescription, built.pastedPrompt);

    AIProjectBuilderModel blank;
    blank.ideaTitle = "  ";
    // With neither a build nor an idea, a title of blanks gives no draft.
    EXPECT_FALSE(blank.ideaDraft());
}

} // namespace
} // namespace tallowmere
