/*
 * Checks the template library search and its text normalization. The fixture builds four masters
 * and four detailed templates whose content carries keywords, marketplace tags, variation titles
 * and material names. One table test then runs search with each combination of query, category,
 * machine, material and favourites filters, and compares the ids returned. Those cases show which
 * detailed template counts: only the first one whose masterTemplateId equals the master's
 * templateId exactly and whose content decodes.
 */
#include "services/library/TemplateLibrarySearchService.h"

#include <gtest/gtest.h>

#include <deque>

namespace tallowmere {
namespace {

// Records are stored in deques so the pointer vectors handed to search stay valid while the
// constructor appends.
struct SearchFixture : ::testing::Test {
    std::deque<TemplateMasterRecord> masterStore;
    std::deque<CraftTemplate> templateStore;
    std::vector<TemplateMasterRecord*> masters;
    std::vector<CraftTemplate*> templates;

    SearchFixture() {
        addMaster("FHWL-001", "Rustic Wood Sign", "Home D\u00e9cor", "A welcome sign for the porch",
                  "Cricut Maker", "Pine board", true);
        addMaster("FHWL-002", "Holiday Ornament", "Holidays and Seasonal", "Engraved keepsake",
                  "Laser engraver", "Birch plywood", false);
        addMaster("FHWL-003", "Wedding Welcome Design", "Weddings and Events", "Entry board", "cricut joy",
                  "Acrylic", true);
        addMaster("FHWL-004", "Resin Coaster", "Crafts of Unknown Kind", "Poured coaster", "Mold", "Resin",
                  false);
        addTemplate("FHWL-002", "sparkle", "christmas", "Gold Edition", "Satin ribbon");
        // A second template for FHWL-002, whose words the "a second template adds nothing" case
        // expects never to be found.
        addTemplate("FHWL-002", "zebra", "zebra", "Zebra Edition", "Zebra cloth");
        // Lowercase master id, which does not equal "FHWL-004", so its words must not reach that
        // master.
        addTemplate("fhwl-004", "glitter", "glitter", "Glitter Edition", "Glitter");
        templates.back()->masterTemplateId = QStringLiteral("fhwl-004");
        addTemplate("FHWL-003", "unreadable", "unreadable", "Unreadable", "Unreadable");
        // Truncated JSON, so this template's content cannot be decoded and must contribute no
        // words to FHWL-003.
        templates.back()->contentData = QByteArray("{\"overview\":");
    }

    void addMaster(const char* id, const char* title, const char* category, const char* description,
                   const char* machine, const char* material, bool favorite) {
        TemplateMasterRecord& m = masterStore.emplace_back();
        m.templateId = QString::fromUtf8(id);
        m.title = QString::fromUtf8(title);
        m.categoryRawValue = QString::fromUtf8(category);
        m.subcategory = QStringLiteral("General");
        m.oneSentenceDescription = QString::fromUtf8(description);
        m.recommendedMachineOrMethod = QString::fromUtf8(machine);
        m.primaryMaterial = QString::fromUtf8(material);
        m.intendedCustomer = QStringLiteral("Homeowners");
        m.isFavorite = favorite;
        masters.push_back(&m);
    }

    void addTemplate(const char* masterId, const char* keyword, const char* tag, const char* variation,
                     const char* material) {
        DetailedCraftTemplateContent content = DetailedCraftTemplateContent::empty();
        content.productListing.searchKeywords = {QString::fromUtf8(keyword)};
        content.productListing.marketplaceTags = {QString::fromUtf8(tag)};
        content.variations.resize(1);
        content.variations[0].variationTitle = QString::fromUtf8(variation);
        content.materials.resize(1);
        content.materials[0].materialName = QString::fromUtf8(material);
        CraftTemplate& t = templateStore.emplace_back();
        t.masterTemplateId = QString::fromUtf8(masterId);
        t.contentData = encodeJson(content);
        templates.push_back(&t);
    }

    QStringList ids(const std::vector<TemplateMasterRecord*>& found) const {
        QStringList list;
        for (const TemplateMasterRecord* m : found)
            list += m->templateId;
        return list;
    }
};

TEST_F(SearchFixture, FiltersInTheirOrderAndKeepsTheGivenOrder) {
    struct Case {
        const char* name;
        QString query;
        std::optional<CraftTemplateCategory> category;
        std::optional<QString> machine;
        std::optional<QString> material;
        bool favoritesOnly;
        QStringList expected;
    };
    const QStringList all = {"FHWL-001", "FHWL-002", "FHWL-003", "FHWL-004"};
    // Cases run in order, each against all four masters; expected ids keep the order of the
    // masters passed in.
    const Case cases[] = {
        {"no filters", {}, {}, {}, {}, false, all},
        {"a query without letters or digits", QStringLiteral(" -- !! / "), {}, {}, {}, false, all},
        {"words in any order", QStringLiteral("sign wood"), {}, {}, {}, false, {"FHWL-001"}},
        {"punctuation cuts words", QStringLiteral("Wood, Sign!"), {}, {}, {}, false, {"FHWL-001"}},
        {"hyphens cut words", QStringLiteral("wood-sign"), {}, {}, {}, false, {"FHWL-001"}},
        {"inside longer words", QStringLiteral("sign"), {}, {}, {}, false, {"FHWL-001", "FHWL-003"}},
        {"every word must occur", QStringLiteral("sign acrylic"), {}, {}, {}, false, {"FHWL-003"}},
        {"accents count", QStringLiteral("decor"), {}, {}, {}, false, {}},
        {"the category text is searched", QStringLiteral("D\u00c9COR"), {}, {}, {}, false, {"FHWL-001"}},
        {"keywords of the first detailed template",
         QStringLiteral("sparkle"),
         {},
         {},
         {},
         false,
         {"FHWL-002"}},
        {"its marketplace tags", QStringLiteral("christmas"), {}, {}, {}, false, {"FHWL-002"}},
        {"its variation titles", QStringLiteral("gold edition"), {}, {}, {}, false, {"FHWL-002"}},
        {"its material names", QStringLiteral("satin"), {}, {}, {}, false, {"FHWL-002"}},
        {"a second template adds nothing", QStringLiteral("zebra"), {}, {}, {}, false, {}},
        {"the master id must match exactly", QStringLiteral("glitter"), {}, {}, {}, false, {}},
        {"unreadable content adds nothing", QStringLiteral("unreadable"), {}, {}, {}, false, {}},
        {"category", {}, CraftTemplateCategory::weddingsEvents, {}, {}, false, {"FHWL-003"}},
        {"unknown category text is specialty crafts",
         {},
         CraftTemplateCategory::specialtyCrafts,
         {},
         {},
         false,
         {"FHWL-004"}},
        {"machine ignores case", {}, {}, QStringLiteral("CRICUT"), {}, false, {"FHWL-001", "FHWL-003"}},
        {"empty machine is no filter", {}, {}, QString(), {}, false, all},
        {"material contains", {}, {}, {}, QStringLiteral("ply"), false, {"FHWL-002"}},
        {"empty material is no filter", {}, {}, {}, QString(), false, all},
        {"favourites only", {}, {}, {}, {}, true, {"FHWL-001", "FHWL-003"}},
        {"all filters together",
         QStringLiteral("welcome"),
         CraftTemplateCategory::homeDecor,
         QStringLiteral("maker"),
         QStringLiteral("pine"),
         true,
         {"FHWL-001"}},
        {"a failing filter drops a word match",
         QStringLiteral("ornament"),
         CraftTemplateCategory::homeDecor,
         {},
         {},
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids(TemplateLibrarySearchService::search(masters, templates, c.query, c.category, c.machine,
                                                           c.material, c.favoritesOnly)),
                  c.expected);
    }
    // Searching the masters in reverse returns matches in that reversed order, showing results
    // follow the input rather than being sorted.
    const std::vector<TemplateMasterRecord*> reversed(masters.rbegin(), masters.rend());
    EXPECT_EQ(ids(TemplateLibrarySearchService::search(reversed, templates, QStringLiteral("sign"), {}, {},
                                                       {}, false)),
              (QStringList{"FHWL-003", "FHWL-001"}));
}

TEST(TemplateLibrarySearchService, NormalisesToLowerCaseWordsJoinedBySingleSpaces) {
    // Lowercasing follows full Unicode rules: İ becomes i plus a combining dot, and the Roman
    // numeral Ⅷ becomes ⅷ. Letters and digits are kept, including accented letters and the
    // Arabic-Indic digit. Apostrophes, dashes, slashes, emoji and underscores become separators,
    // and runs of separators collapse to one space with none at the ends.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Hand-Made Mom's Mug!"), QStringLiteral("hand made mom s mug")},
        {QStringLiteral("  \t--  "), QString()},
        {QStringLiteral("Home D\u00e9cor"), QStringLiteral("home d\u00e9cor")},
        {QStringLiteral("\u00c5NGSTR\u00d6M"), QStringLiteral("\u00e5ngstr\u00f6m")},
        {QStringLiteral("wood\u2014sign/\U0001F642_x"), QStringLiteral("wood sign x")},
        {QStringLiteral("\u0130stanbul"), QStringLiteral("i\u0307stanbul")},
        {QStringLiteral("\u2167 \u0663"), QStringLiteral("\u2177 \u0663")},
    };
    for (const auto& [text, normalized] : cases)
        EXPECT_EQ(TemplateLibrarySearchService::normalize(text), normalized) << text.toStdString();
}

} // namespace
} // namespace tallowmere
