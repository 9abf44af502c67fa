/*
 * Checks the text PromptBuilderService produces. Each golden case folder holds an input.json with
 * the answers and chosen options, and the built prompt must match the prompt.txt beside it byte
 * for byte. Two further tests use promptLines, which fixes every option except the output type.
 * They check how exact wording is shown and that changing one option touches only its own line.
 */
#include "services/PromptBuilderService.h"
#include "GoldenFiles.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// input.json holds the thirteen answers and the five options by their display texts.
TEST(PromptBuilderService, PromptsMatchTheirGoldenFiles) {
    const QStringList cases = goldenCases("ai-prompt");
    // Without this, an empty golden folder would pass without checking anything.
    ASSERT_FALSE(cases.isEmpty());
    for (const QString& name : cases) {
        // Names the case in any failure inside this iteration.
        SCOPED_TRACE(name.toStdString());
        const QDir folder(goldenFamily("ai-prompt").filePath(name));
        const std::optional<QByteArray> bytes = readGoldenFile(folder.filePath(QStringLiteral("input.json")));
        ASSERT_TRUE(bytes);
        const Json json = Json::parse(*bytes);
        const std::optional<AIProjectInput> input = AIProjectInput::fromJson(json[QStringLiteral("input")]);
        const auto mode = enumFromJson<AIPromptMode>(json[QStringLiteral("mode")]);
        const auto detail = enumFromJson<AIPromptDetailLevel>(json[QStringLiteral("detailLevel")]);
        const auto creativity = enumFromJson<AICreativityLevel>(json[QStringLiteral("creativity")]);
        const auto priority = enumFromJson<AIProductionPriority>(json[QStringLiteral("priority")]);
        const auto output = enumFromJson<AIOutputType>(json[QStringLiteral("outputType")]);
        // A field that fails to parse stops this case instead of building a prompt from missing
        // values.
        ASSERT_TRUE(input && mode && detail && creativity && priority && output);
        const QString prompt =
            PromptBuilderService::buildPrompt(*input, *mode, *detail, *creativity, *priority, *output);
        expectGolden(prompt.toUtf8(), folder.filePath(QStringLiteral("prompt.txt")));
    }
}

// Returns the prompt split on newlines so tests can compare it line by line.
QStringList promptLines(const AIProjectInput& input, AIOutputType output = AIOutputType::structuredPlan) {
    return PromptBuilderService::buildPrompt(input, AIPromptMode::cricutProjectPlan,
                                             AIPromptDetailLevel::balanced, AICreativityLevel::balanced,
                                             AIProductionPriority::bestMargin, output)
        .split(u'\n');
}

// Wording is trimmed and wrapped in quotes, with its inner newline kept. Blank or empty wording is
// replaced by the instruction to ask a question. Either form sits between the punctuation heading
// and section 7.
TEST(PromptBuilderService, ExactWordingIsQuotedOnlyWhenItHoldsText) {
    const QString ask = QStringLiteral("Ask one concise clarifying question if this is required.");
    struct Case {
        QString wording;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("  \nHappy Birthday\nMia "), QStringLiteral("\"Happy Birthday\nMia\"")},
        {QStringLiteral(" \n\t "), ask},
        {QString(), ask},
    };
    for (const Case& c : cases) {
        AIProjectInput input;
        input.exactWording = c.wording;
        const QString prompt = promptLines(input).join(u'\n');
        EXPECT_TRUE(
            prompt.contains(QStringLiteral("punctuation:\n") + c.shown + QStringLiteral("\n\n7. Dimensions")))
            << c.wording.toStdString();
    }
}

// Both prompts must have the same number of lines, and any line that differs must be the
// output-type line.
TEST(PromptBuilderService, AnOptionChangesOnlyItsOwnLine) {
    AIProjectInput input;
    input.idea = QStringLiteral("\n\nWelcome sign\n\nfor the porch\n\n");
    const QStringList plan = promptLines(input);
    const QStringList json = promptLines(input, AIOutputType::json);
    ASSERT_EQ(plan.size(), json.size());
    for (qsizetype i = 0; i < plan.size(); ++i) {
        if (plan[i] != json[i]) {
            EXPECT_EQ(json[i], QStringLiteral("Output type: JSON"));
        }
    }
    // The idea text loses its leading and trailing blank lines but keeps the inner one, so it
    // fills indices 13 to 15 of the split prompt.
    EXPECT_EQ(plan.mid(13, 3), (QStringList{"Welcome sign", "", "for the porch"}));
}

} // namespace
