/*
 * Checks that localizedCaseInsensitiveRanks, computed from collation keys, agrees with
 * localizedCaseInsensitiveCompare on every ordered pair of a mixed list. The list holds case
 * pairs, accents, digits, punctuation, blanks and a control character. It also checks that
 * stableSortByLocalizedText orders pointers by a key taken from each pointee.
 */
#include "core/LocalizedSort.h"
#include "core/TextCompare.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// Ranks worked out from collation keys order the texts exactly as comparing them one pair at a time.
TEST(LocalizedSortTest, RanksOrderTextsAsTheLocaleComparesThem) {
    const std::vector<QString> texts = {
        "Zed",
        "zed",
        "apple",
        "Äpfel",
        "apfel",
        "Banana",
        "",
        "  ",
        "b",
        "B",
        "10 Main",
        "9 Main",
        "co-op",
        "coop",
        "Élan",
        "elan",
        QStringLiteral("\u0001"),
        "Ann",
        "ann",
        "Anna",
        "-",
    };
    const std::vector<int> rank = localizedCaseInsensitiveRanks(texts);
    ASSERT_EQ(rank.size(), texts.size());
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = 0; b < texts.size(); ++b) {
            const int compared = localizedCaseInsensitiveCompare(texts[a], texts[b]);
            // Both directions are checked for every pair, so ranks must tie exactly where the
            // compare gives 0 and nowhere else.
            EXPECT_EQ(rank[a] < rank[b], compared < 0)
                << texts[a].toStdString() << " / " << texts[b].toStdString();
            EXPECT_EQ(rank[a] == rank[b], compared == 0)
                << texts[a].toStdString() << " / " << texts[b].toStdString();
        }
    }
}

TEST(LocalizedSortTest, SortsStablyByText) {
    struct Named {
        QString name;
    };
    Named banana{"Banana"}, upperZed{"Zed"}, apple{"apple"}, lowerZed{"zed"}, none{""};
    std::vector<Named*> records = {&banana, &upperZed, &apple, &lowerZed, &none};
    stableSortByLocalizedText(records, [](const Named& n) { return n.name; });
    // The empty name sorts first. "Zed" stays ahead of "zed" as in the input order.
    EXPECT_EQ(records, (std::vector<Named*>{&none, &apple, &banana, &upperZed, &lowerZed}));
}

} // namespace
