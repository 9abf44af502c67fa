/*
 * Tests TemplateLibraryState, the library view's filter, sort, selection and detail lookup, over
 * hand-built records and over the seeded library. The fixture keeps its records in deques and
 * hands pointer vectors to setRecords through load(), so each test adds its rows first, then calls
 * load(), and calls it again after changing the lists. One test checks that the state's filtering
 * picks exactly what TemplateLibrarySearchService::search picks for the same inputs.
 */
#include "viewmodels/library/TemplateLibraryState.h"

#include "services/library/TemplateLibrarySearchService.h"
#include "services/library/TemplateLibrarySeeder.h"

#include <gtest/gtest.h>

#include <deque>

namespace tallowmere {
namespace {

// One master row; the defaults let a test name only an id and a title.
struct MasterRow {
    const char* id;
    const char* title;
    const char* category = "Home D\u00e9cor";
    const char* machine = "Cricut Maker";
    const char* material = "Pine board";
    bool favorite = false;
};

// Cost and profit are decimal strings that are dereferenced after parsing, so each must be a valid
// number.
struct DetailRow {
    const char* masterId;
    const char* materialCost;
    const char* grossProfit;
    qint64 minutes;
    const char* potential;
    qint64 version = 1;
    bool isMasterTemplate = true;
    const char* keyword = "";
};

struct TemplateLibraryStateTest : ::testing::Test {
    // Deques keep references to earlier elements valid when emplace_back appends, so the pointers
    // stored in masters and templates stay usable as rows are added.
    std::deque<TemplateMasterRecord> masterStore;
    std::deque<CraftTemplate> templateStore;
    std::vector<TemplateMasterRecord*> masters;
    std::vector<CraftTemplate*> templates;
    TemplateLibraryState state;

    // The template number is the 1-based position in the store, so adding order is number order;
    // updatedAt is the same for every master, so newest order ties unless a test changes it.
    TemplateMasterRecord& addMaster(const MasterRow& row) {
        TemplateMasterRecord& master = masterStore.emplace_back();
        master.id = QUuid::createUuid();
        master.templateId = QString::fromUtf8(row.id);
        master.templateNumber = qint64(masterStore.size());
        master.title = QString::fromUtf8(row.title);
        master.categoryRawValue = QString::fromUtf8(row.category);
        master.recommendedMachineOrMethod = QString::fromUtf8(row.machine);
        master.primaryMaterial = QString::fromUtf8(row.material);
        master.isFavorite = row.favorite;
        master.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
        masters.push_back(&master);
        return master;
    }

    // The keyword goes into the encoded content's listing keywords, which is how a search can
    // match words found only in the detailed template.
    CraftTemplate& addDetail(const DetailRow& row) {
        DetailedCraftTemplateContent content = DetailedCraftTemplateContent::empty();
        content.productListing.searchKeywords = {QString::fromUtf8(row.keyword)};
        CraftTemplate& detail = templateStore.emplace_back();
        detail.id = QUuid::createUuid();
        // Appending the store size keeps template ids unique when one master gets several details.
        detail.templateId = QString::fromUtf8(row.masterId) + QString::number(templateStore.size());
        detail.masterTemplateId = QString::fromUtf8(row.masterId);
        detail.estimatedMaterialCost = *Decimal::fromString(row.materialCost);
        detail.estimatedGrossProfit = *Decimal::fromString(row.grossProfit);
        detail.estimatedCompletionMinutes = row.minutes;
        detail.commercialPotentialRawValue = QString::fromUtf8(row.potential);
        detail.version = row.version;
        detail.isMasterTemplate = row.isMasterTemplate;
        detail.contentData = encodeJson(content);
        templates.push_back(&detail);
        return detail;
    }

    void load() { state.setRecords(masters, templates); }

    // Ids in the state's current order, which is what every expectation compares.
    QStringList listedIds() const {
        QStringList ids;
        for (const TemplateMasterRecord* master : state.filteredMasters())
            ids << master->templateId;
        return ids;
    }
};

TEST_F(TemplateLibraryStateTest, StartsWithEveryMasterInNumberOrderAndShowsTheFirstUntilOneIsSelected) {
    addMaster({"A-1", "Sign"});
    addMaster({"A-2", "Mug"});
    load();
    EXPECT_EQ(listedIds(), (QStringList{"A-1", "A-2"}));
    EXPECT_EQ(state.category(), QStringLiteral("All"));
    EXPECT_EQ(state.sortOption(), TemplateLibrarySortOption::templateNumber);
    EXPECT_EQ(state.displayMode(), TemplateLibraryDisplayMode::grid);
    // With nothing selected, the first listed master counts as selected.
    EXPECT_EQ(state.selectedMaster(), masters[0]);
    state.select(masters[1]->id);
    EXPECT_EQ(state.selectedMaster(), masters[1]);
}

TEST_F(TemplateLibraryStateTest, FiltersByCategoryMachineMaterialFavouritesAndWords) {
    addMaster({"A-1", "Rustic Sign", "Home D\u00e9cor", "Cricut Maker", "Pine board", true});
    addMaster({"A-2", "Ornament", "Holidays and Seasonal", "Laser", "Birch", false});
    addMaster({"A-3", "Welcome Board", "Weddings and Events", "cricut joy", "Acrylic", true});
    addMaster({"A-4", "Coaster", "Not a category", "Mold", "Resin", false});
    // Only A-2 has detail, and its one keyword is what the "CHRISTMAS" search finds.
    addDetail({"A-2", "1", "1", 10, "high", 1, true, "christmas"});
    load();

    struct Case {
        const char* category;
        const char* machine;
        const char* material;
        bool favorites;
        const char* search;
        QStringList expected;
    };
    const Case cases[] = {
        {"All", "", "", false, "", {"A-1", "A-2", "A-3", "A-4"}},
        {"Nonsense", "", "", false, "", {"A-1", "A-2", "A-3", "A-4"}},
        {"Specialty Crafts", "", "", false, "", {"A-4"}}, // an unknown stored category reads as specialty
        {"All", "CRICUT", "", false, "", {"A-1", "A-3"}},
        {"All", " ", "", false, "", {"A-1", "A-3"}}, // a space is a filter, not an empty one
        {"All", "", "birch", false, "", {"A-2"}},
        {"All", "", "", true, "", {"A-1", "A-3"}},
        {"All", "", "", false, "CHRISTMAS", {"A-2"}}, // words of the detailed template count
        {"All", "", "", false, "rustic sign", {"A-1"}},
        {"All", "", "", false, "sign acrylic", {}},
        {"Home D\u00e9cor", "", "", false, "decor", {}}, // accents are significant
    };
    // All five filters are set in each row so no value carries over from the row before.
    for (const Case& c : cases) {
        state.setCategory(QString::fromUtf8(c.category));
        state.setMachine(QString::fromUtf8(c.machine));
        state.setMaterial(QString::fromUtf8(c.material));
        state.setFavoritesOnly(c.favorites);
        state.setSearchText(QString::fromUtf8(c.search));
        EXPECT_EQ(listedIds(), c.expected)
            << c.category << "|" << c.machine << "|" << c.material << "|" << c.search;
    }
}

TEST_F(TemplateLibraryStateTest, PicksWhatTheLibrarySearchPicksOverTheSeededLibrary) {
    std::deque<TemplateMasterRecord> seeded;
    // The seeded records are moved into a local deque so the fixture's pointer vectors stay valid
    // for the whole test.
    for (TemplateMasterRecord& master : TemplateLibrarySeeder::generateMasterRecords())
        masters.push_back(&seeded.emplace_back(std::move(master)));
    std::deque<CraftTemplate> samples;
    for (CraftTemplate& sample : TemplateLibrarySeeder::generateSampleDetailedTemplates(masters))
        templates.push_back(&samples.emplace_back(std::move(sample)));
    masters[3]->isFavorite = true;
    masters[140]->isFavorite = true;
    // Two favourites give the favourites-only query something to pick.
    load();

    struct Query {
        const char* search;
        std::optional<CraftTemplateCategory> category;
        const char* machine;
        const char* material;
        bool favorites;
    };
    const Query queries[] = {
        {"wood sign", std::nullopt, "", "", false},
        {"", CraftTemplateCategory::holidaysSeasonal, "", "", false},
        {"gift", std::nullopt, "laser", "", false},
        {"", std::nullopt, "", "vinyl", false},
        {"", std::nullopt, "", "", true},
        {"  ", CraftTemplateCategory::kidsBabies, "cri", "co", false},
    };
    for (const Query& q : queries) {
        state.setSearchText(QString::fromUtf8(q.search));
        state.setCategory(q.category ? rawValue(*q.category) : allCategories);
        state.setMachine(QString::fromUtf8(q.machine));
        state.setMaterial(QString::fromUtf8(q.material));
        state.setFavoritesOnly(q.favorites);
        // An empty machine or material is passed as nullopt, the search service's "no filter", to
        // match how the state reads empty text.
        const auto expected = TemplateLibrarySearchService::search(
            masters, templates, QString::fromUtf8(q.search), q.category,
            *q.machine ? std::optional(QString::fromUtf8(q.machine)) : std::nullopt,
            *q.material ? std::optional(QString::fromUtf8(q.material)) : std::nullopt, q.favorites);
        // Compared pointer by pointer, so both the chosen masters and their order must agree.
        EXPECT_EQ(state.filteredMasters(), expected) << q.search << "|" << q.machine << "|" << q.material;
    }
}

TEST_F(TemplateLibraryStateTest, SortsSevenWaysStablyWithTheFallbacksOfMastersWithoutDetail) {
    addMaster({"A-1", "banana"});
    addMaster({"A-2", "Apple"});
    addMaster({"A-3", "apple"});
    addMaster({"A-4", "cherry"});
    addMaster({"A-5", "date"});
    addDetail({"A-1", "5", "-3", 40, "low"});
    // This cost sits just above the 999999999 that a master without detail is sorted by.
    addDetail({"A-2", "999999999.5", "12", 30, "high"});
    addDetail({"A-4", "5", "12", 30, "nonsense"}); // reads as medium
    addDetail({"A-5", "2", "0.01", 90, "high"});
    // Makes A-4 newest by a minute; the others tie and stay in number order behind it.
    masters[3]->updatedAt = masters[3]->updatedAt.addSecs(60);
    load();

    const std::pair<TemplateLibrarySortOption, QStringList> cases[] = {
        {TemplateLibrarySortOption::templateNumber, {"A-1", "A-2", "A-3", "A-4", "A-5"}},
        {TemplateLibrarySortOption::alphabetical, {"A-2", "A-3", "A-1", "A-4", "A-5"}},
        {TemplateLibrarySortOption::newest, {"A-4", "A-1", "A-2", "A-3", "A-5"}},
        // without detail: 999999999, below A-2's 999999999.5
        {TemplateLibrarySortOption::lowestMaterialCost, {"A-5", "A-1", "A-4", "A-3", "A-2"}},
        // without detail: profit 0, after every positive profit and before every negative one
        {TemplateLibrarySortOption::highestProfit, {"A-2", "A-4", "A-5", "A-3", "A-1"}},
        {TemplateLibrarySortOption::shortestCompletion, {"A-2", "A-4", "A-1", "A-5", "A-3"}},
        {TemplateLibrarySortOption::commercialPotential, {"A-2", "A-5", "A-4", "A-1", "A-3"}},
    };
    for (const auto& [option, expected] : cases) {
        state.setSortOption(option);
        EXPECT_EQ(listedIds(), expected) << rawValue(option).toStdString();
    }
    state.setSearchText(QStringLiteral("apple"));
    // The last sort chosen, commercial potential, still orders the two matches: A-2 is high, A-3
    // has no detail.
    EXPECT_EQ(listedIds(), (QStringList{"A-2", "A-3"})); // the search keeps the sort
}

TEST_F(TemplateLibraryStateTest, ShowsTheHighestVersionOfTheMasterTemplatesNeverAUserCopy) {
    addMaster({"A-1", "Sign"});
    addMaster({"A-2", "Mug"});
    addDetail({"A-1", "1", "1", 10, "low", 1});
    CraftTemplate& second = addDetail({"A-1", "1", "1", 10, "low", 2});
    // A second detail with the same version does not replace the one found first.
    addDetail({"A-1", "1", "1", 10, "low", 2}); // the same version later: the first one stays
    // A-2's only detail is not a master template, so A-2 gets no detail even though its version is
    // higher.
    addDetail({"A-2", "1", "1", 10, "low", 3, false});
    load();
    EXPECT_EQ(state.detailedTemplate(*masters[0]), &second);
    EXPECT_EQ(state.detailedTemplate(*masters[1]), nullptr);
    // Counts the three master-template details, including both version-2 copies, not the masters
    // that have detail.
    EXPECT_EQ(state.detailedCount(), 3);
}

TEST_F(TemplateLibraryStateTest, KeepsAHiddenSelectionAndFallsBackWhenTheSelectedMasterIsGone) {
    addMaster({"A-1", "Sign"});
    addMaster({"A-2", "Mug"});
    addMaster({"A-3", "Coaster"});
    load();
    state.select(masters[2]->id);
    state.setSearchText(QStringLiteral("mug"));
    // A selection hidden by the search is still returned.
    EXPECT_EQ(state.selectedMaster(), masters[2]);

    // Dropping A-3 removes the selected master; after reloading, the selection falls back to the
    // first listed, A-2 under the "mug" search.
    masters.pop_back();
    load();
    EXPECT_EQ(state.selectedMaster(), masters[1]); // the first listed
    state.setSearchText(QStringLiteral("nothing matches"));
    // With nothing listed there is nothing to fall back to, so the result is null.
    EXPECT_EQ(state.selectedMaster(), nullptr);
}

} // namespace
} // namespace tallowmere
