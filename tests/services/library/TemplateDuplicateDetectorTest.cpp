/*
 * Tests TemplateDuplicateDetector's tokenizer, its similarity score, the review level for a score,
 * and compare, which turns a pair of master records into a review flag. Records are built from a
 * Profile of title, description, subcategory and material, so only those fields feed the score in
 * these tests.
 */
#include "services/library/TemplateDuplicateDetector.h"

#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using testing::utc;

// Implicitly constructible from a title, so {"aaa bbb"} is a profile. Defaults are subcategory
// "Signs" and an empty material, so two defaulted profiles match on both and earn the bonus; cases
// set "Other" to avoid it.
struct Profile {
    Profile(QString title, QString description = {}, QString subcategory = QStringLiteral("Signs"),
            QString material = {})
        : title(std::move(title)), description(std::move(description)), subcategory(std::move(subcategory)),
          material(std::move(material)) {}
    QString title;
    QString description;
    QString subcategory;
    QString material;
};

TemplateMasterRecord master(const QString& templateId, const Profile& profile) {
    TemplateMasterRecord m;
    m.templateId = templateId;
    m.title = profile.title;
    m.oneSentenceDescription = profile.description;
    m.subcategory = profile.subcategory;
    m.primaryMaterial = profile.material;
    return m;
}

// "w1 w2 … wN" from `first` to `last`.
QString words(int first, int last) {
    QStringList list;
    for (int n = first; n <= last; ++n)
        list += QStringLiteral("word%1").arg(n, 2, 10, QLatin1Char('0'));
    return list.join(u' ');
}

TEST(TemplateDuplicateDetector, TokensAreLowerCaseWordsOfThreeCharactersOrMoreWithoutStopWords) {
    // Expected tokens split on any non-word character (hyphen, apostrophe, underscore, slash,
    // dash, punctuation), are lower-cased and collapse repeats. Stop words are dropped, and a
    // token needs at least three user-perceived characters; digits and non-Latin scripts count.
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("Hand-Made Mom's Mug"), {"hand", "mom", "mug"}},
        {QStringLiteral("Mug, mug MUG!"), {"mug"}},
        {QStringLiteral("The and with for this that made using into"), {}},
        {QStringLiteral("snake_case/slash\u2014dash"), {"snake", "case", "slash", "dash"}},
        {QStringLiteral("ab 12 abc 123 x1y"), {"abc", "123", "x1y"}},
        {QStringLiteral("Home D\u00e9cor"), {"home", "d\u00e9cor"}},
        // Three code units but only two user-perceived characters.
        {QStringLiteral("oe\u0301 e\u0301e\u0301e\u0301"), {"e\u0301e\u0301e\u0301"}},
        {QStringLiteral("\u65e5\u672c\u8a9e \u0663\u0664\u0665"),
         {"\u65e5\u672c\u8a9e", "\u0663\u0664\u0665"}},
        {QStringLiteral("\U0001D400\U0001D401\U0001D402 \U0001F642\U0001F642\U0001F642"),
         {"\U0001D400\U0001D401\U0001D402"}},
        {QString(), {}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TemplateDuplicateDetector::tokens(text), QSet<QString>(expected.begin(), expected.end()));
    }
}

TEST(TemplateDuplicateDetector, ScoresShareOfTokensWithTheTitleAndSubcategoryRules) {
    struct Case {
        const char* name;
        Profile lhs;
        Profile rhs;
        int score;
    };
    // A score is the shared tokens' share of all distinct tokens, rounded half up: 1 of 8 gives
    // 13, and 13 of 22 gives 59. Same subcategory and material add 18: 3 of 7 plus 18 is 61, and
    // 11 of 13 plus 18 is capped at 100. Material is compared case-sensitively. Titles equal apart
    // from case score at least 95 with no bonus, so 32 of 33 stays 97. An empty token set on
    // either side gives 0.
    const Case cases[] = {
        {"one of eight rounds half up", {"aaa bbb ccc ddd"}, {"aaa eee fff ggg hhh", {}, "Other"}, 13},
        {"two of three", {"aaa bbb ccc"}, {"aaa bbb", {}, "Other"}, 67},
        {"three of five is 60", {"aaa bbb ccc ddd"}, {"aaa bbb ccc eee", {}, "Other"}, 60},
        {"thirteen of twenty-two is 59",
         {words(1, 18)},
         {words(1, 13) + " word30 word31 word32 word33", {}, "Other"},
         59},
        {"same subcategory and material add 18", {"aaa bbb ccc ddd eee"}, {"aaa bbb ccc fff ggg"}, 61},
        {"the bonus is capped at 100", {words(1, 12)}, {words(1, 11) + " word20"}, 100},
        {"the bonus needs the very same material",
         {words(1, 12), {}, "Signs", "ab"},
         {words(1, 11) + " word20", {}, "Signs", "AB"},
         85},
        {"titles equal but for case",
         {"Oak Sign", "aaa bbb"},
         {"oak SIGN", "ccc ddd eee fff ggg", "Other"},
         95},
        {"equal titles keep a higher share without the bonus",
         {"Same Title", words(1, 31)},
         {"same title", words(1, 30)},
         97},
        {"accents make titles differ",
         {"Caf\u00e9 Sign", "aaa bbb ccc"},
         {"Cafe Sign", "ddd eee", "Other"},
         13},
        {"no tokens on one side scores 0 even for equal titles", {"The & of to!", "ab"}, {"The & of to!"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TemplateMasterRecord a = master(QStringLiteral("FHWL-001"), c.lhs);
        const TemplateMasterRecord b = master(QStringLiteral("FHWL-002"), c.rhs);
        EXPECT_EQ(TemplateDuplicateDetector::similarityScore(a, b), c.score);
        // Both argument orders must give the same score, so the score is symmetric.
        EXPECT_EQ(TemplateDuplicateDetector::similarityScore(b, a), c.score);
    }
}

TEST(TemplateDuplicateDetector, ReviewLevelsChangeAt60And75And90) {
    const std::pair<int, const char*> cases[] = {
        {0, "Low similarity"},      {59, "Low similarity"},      {60, "Review recommended"},
        {74, "Review recommended"}, {75, "High duplicate risk"}, {89, "High duplicate risk"},
        {90, "Probable duplicate"}, {100, "Probable duplicate"},
    };
    for (const auto& [score, level] : cases)
        EXPECT_EQ(TemplateDuplicateDetector::reviewLevel(score), QString::fromLatin1(level)) << score;
}

TEST(TemplateDuplicateDetector, FlagsPairsFromSixtyInArgumentOrderButNeverAMasterWithItsOwnId) {
    const QDateTime now = utc("2026-04-01T08:30:00.250Z");
    const TemplateMasterRecord first = master(QStringLiteral("FHWL-007"), {"aaa bbb ccc ddd"});
    const TemplateMasterRecord second = master(QStringLiteral("FHWL-008"), {"aaa bbb ccc eee", {}, "Other"});
    // templateId comes from the first argument and comparedTemplateId from the second. The score
    // of 60 (3 of 5 tokens, no bonus) is the lowest that gets flagged.
    const std::optional<DuplicateReviewFlag> flag =
        TemplateDuplicateDetector::compare(first, second, fixedClock(now));
    ASSERT_TRUE(flag);
    EXPECT_FALSE(flag->id.isNull());
    EXPECT_EQ(flag->templateId, QStringLiteral("FHWL-007"));
    EXPECT_EQ(flag->comparedTemplateId, QStringLiteral("FHWL-008"));
    EXPECT_EQ(flag->similarityScore, 60);
    EXPECT_EQ(flag->reviewLevel, QStringLiteral("Review recommended"));
    EXPECT_EQ(flag->reason,
              QStringLiteral("Similar title, description, material, method, or customer profile."));
    EXPECT_FALSE(flag->isResolved);
    EXPECT_EQ(flag->createdAt, now);
    EXPECT_EQ(TemplateDuplicateDetector::compare(second, first, fixedClock(now))->templateId,
              QStringLiteral("FHWL-008"));

    const TemplateMasterRecord below = master(QStringLiteral("FHWL-009"), {words(1, 18)});
    const TemplateMasterRecord belowOther =
        master(QStringLiteral("FHWL-010"), {words(1, 13) + " word30 word31 word32 word33", {}, "Other"});
    // This pair scores 59, one below the threshold.
    EXPECT_FALSE(TemplateDuplicateDetector::compare(below, belowOther, fixedClock(now)));
    // A record compared with itself, or with another record that carries the same templateId, is
    // never flagged, even though their tokens match completely.
    EXPECT_FALSE(TemplateDuplicateDetector::compare(first, first, fixedClock(now)));
    const TemplateMasterRecord sameId = master(QStringLiteral("FHWL-007"), {"aaa bbb ccc ddd"});
    EXPECT_FALSE(TemplateDuplicateDetector::compare(first, sameId, fixedClock(now)));
}

} // namespace
} // namespace tallowmere
