/*
 * Exercises the starter prompt templates and the prompt and idea actions against a real store. The
 * fixture opens a ModelContainer in a temporary folder for each test, and every action receives a
 * fixed clock so stored dates can be compared exactly. Tests cover the layout of starter prompt
 * texts, saving starters once by exact name, cleaning control characters out of idea titles, and
 * which edits update the modification date.
 */
#include "services/IdeaActions.h"
#include "services/PromptActions.h"
#include "services/PromptTemplateSeed.h"

#include "models/AIProjectModels.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "store/ModelContext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

// A fixed UTC instant that serves both as the clock's time and as the expected stamp.
const QDateTime now(QDate(2026, 3, 4), QTime(10, 0), QTimeZone::utc());

class PromptAndIdeaActionsTest : public ::testing::Test {
protected:
    ModelContext& context() { return m_container.mainContext(); }
    Clock clock = fixedClock(now);

private:
    // Members initialise in declaration order, so the folder must stay declared above the
    // container that opens inside it.
    QTemporaryDir m_folder;
    ModelContainer m_container{m_folder.path(), recordTypes(TallowmereSchema())};
};

// Prompt text joins the headings and their contents with blank lines. An empty required list
// leaves its heading followed by two empty lines. A saved template's raw comma list is trimmed,
// empty pieces are dropped, and the rest is rejoined with ", ".
TEST(PromptTemplateSeedTest, StarterTextsAreLaidOutUnderTheirHeadings) {
    const std::vector<PromptTemplateSeed>& starters = PromptTemplateSeed::starters();
    ASSERT_EQ(starters.size(), 5u);
    EXPECT_TRUE(starters[0].promptText().startsWith(
        "Cricut SVG Project Plan\n\nPurpose:\nCreate a structured project plan for a Cricut-ready custom "
        "product.\n\nRequired inputs:\nproduct type, exact wording, dimensions, materials\n\nOptional "
        "inputs:\ncolors, occasion, budget, deadline\n\nInstructions:\n"));
    const QString wallSign = starters[1].baseInstructions;
    EXPECT_EQ(wallSign.count(QStringLiteral("\n\n")), 10);
    EXPECT_EQ(wallSign.count(u'\n'), 23);

    PromptTemplateSeed empty = starters[2];
    empty.requiredInputs.clear();
    EXPECT_TRUE(empty.promptText().contains("Required inputs:\n\n\nOptional inputs:"));

    AIPromptTemplate saved;
    saved.name = "Mine";
    saved.requiredInputsRawValue = " product , ,size,";
    EXPECT_TRUE(promptTemplateText(saved).contains("Required inputs:\nproduct, size\n\n"));
}

// A second call adds nothing. Two of the five starters are favourites, and creation dates come
// from the clock passed in.
TEST_F(PromptAndIdeaActionsTest, StartersAreSavedOnceByTheirExactName) {
    EXPECT_EQ(PromptActions::addStarters(context(), clock), "Added 5 starter templates.");
    EXPECT_EQ(PromptActions::addStarters(context(), clock), "Starter templates are already saved.");
    std::vector<AIPromptTemplate*> saved = context().fetch<AIPromptTemplate>();
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](auto* t) { return t->isFavorite; }), 2);
    EXPECT_EQ(saved[0]->dateCreated, now);

    const PromptTemplateSeed& listing = PromptTemplateSeed::starters()[3];
    AIPromptTemplate* copy = context().find<AIPromptTemplate>(
        (*std::find_if(saved.begin(), saved.end(), [&](auto* t) { return t->name == listing.name; }))->id);
    // An archived copy still counts as saved.
    PromptActions::setArchived(context(), *copy, true);
    EXPECT_EQ(PromptActions::saveStarter(context(), listing, clock), "Template already saved.");
    // Renamed (or differing only in letter case), the starter is missing again.
    PromptActions::setText(context(), *copy, PromptTemplateText::name, listing.name.toUpper());
    EXPECT_EQ(PromptActions::addStarters(context(), clock), "Added 1 starter templates.");
}

TEST_F(PromptAndIdeaActionsTest, QuickIdeasAndBuilderIdeasKeepNoControlCharacterInTheirTitles) {
    // Whitespace-only text creates no idea.
    EXPECT_EQ(IdeaActions::createQuickIdea(context(), " \n\t ", clock), nullptr);
    AIProjectIdea* quick = IdeaActions::createQuickIdea(context(), "  Window decal  ", clock);
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->title, "Window decal");
    EXPECT_EQ(quick->originalDescription, "Window decal");
    EXPECT_EQ(quick->statusRawValue, "Idea");
    EXPECT_EQ(quick->tagsRawValue, "idea");
    EXPECT_EQ(quick->generatedConceptsData, "[]");
    EXPECT_EQ(quick->dateModified, now);

    IdeaDraft draft;
    // Each control character becomes a space, so CR LF gives two spaces. The result is then
    // trimmed, which drops the trailing line separator.
    draft.title = QStringLiteral("Porch\x01sign\r\nfor Ava\u2028");
    AIProjectIdea* built = IdeaActions::saveDraft(context(), draft, clock);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->title, "Porch sign  for Ava");
    // A title of control characters only trims to empty and is rejected, so the count stays at
    // two.
    draft.title = QStringLiteral("\x07\t");
    EXPECT_EQ(IdeaActions::saveDraft(context(), draft, clock), nullptr);
    EXPECT_EQ(context().count<AIProjectIdea>(), 2u);

    IdeaActions::setText(context(), *quick, IdeaText::title, QStringLiteral("Tab\there"));
    EXPECT_EQ(quick->title, "Tab here");
}

TEST_F(PromptAndIdeaActionsTest, OnlyArchivingStampsTheModificationDate) {
    // Text and status edits leave dateModified at the creation time three days back, and tags are
    // stored as typed, trailing comma included. Only archive stamps the clock's time.
    AIProjectIdea* idea = IdeaActions::createQuickIdea(context(), "Mug", fixedClock(now.addDays(-3)));
    IdeaActions::setText(context(), *idea, IdeaText::tags, "gift, wedding,");
    IdeaActions::setStatusText(context(), *idea, "Archived");
    EXPECT_EQ(idea->tagsRawValue, "gift, wedding,");
    EXPECT_EQ(idea->dateModified, now.addDays(-3));
    IdeaActions::archive(context(), *idea, clock);
    EXPECT_EQ(idea->status(), AIProjectStatus::archived);
    EXPECT_EQ(idea->dateModified, now);
}

} // namespace
} // namespace tallowmere
