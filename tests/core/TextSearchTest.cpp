#include "core/TextSearch.h"
#include "core/TextCompare.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tallowmere;

namespace {

// The index answers every search for every record exactly as searching each of the record's texts
// on its own does, on the quick ASCII path and off it, whatever records come before and after.
TEST(TextSearchTest, AnswersAsSearchingEachTextDoes) {
    const QStringList records[] = {
        {"Ava Smith", "Acme Works", "ava@example.com", "555-0100", "Individual"},
        {"", "", "", "", ""},
        {QStringLiteral("\u00c9lan Caf\u00e9"), "", "elan@example.com", "", "Realtor"},
        {QStringLiteral("\u212aelvin"), "Stra\u00dfe", "", "", "Other"},
        {QStringLiteral("Tab\there"), "", "", "", ""},
        {"Zed Ward", QStringLiteral("M\u00fcller"), "", "", ""} /* outside ASCII only late */,
        {"Quinn", "ZED"},
        {"ward"},
        {},
    };
    const QString searches[] = {
        "",
        "a",
        "AVA",
        "hac" /* across two texts */,
        "@EXAMPLE",
        "555-01",
        "individual",
        "zq",
        "\u00e9",
        "\u00c9LAN",
        "caf",
        "k",
        "KELVIN",
        "\u212a",
        "stra\u00dfe",
        "\t",
        "zed",
        "WARD",
        "zedw" /* would span two records */,
        QStringLiteral("M\u00dcLLER"),
        " ",
        QStringLiteral("h\0Acme") /* holds the character that joins the texts */,
    };
    SearchIndex index;
    for (const QStringList& texts : records) {
        index.append(texts);
    }
    ASSERT_EQ(index.size(), std::size(records));
    for (std::size_t record = 0; record < std::size(records); ++record) {
        const QStringList& texts = records[record];
        for (const QString& searchText : searches) {
            const bool expected = std::any_of(texts.cbegin(), texts.cend(), [&](const QString& text) {
                return localizedCaseInsensitiveContains(text, searchText);
            });
            EXPECT_EQ(index.contains(record, SearchText(searchText)), expected)
                << texts.join('|').toStdString() << " / " << searchText.toStdString();
        }
    }
}

} // namespace
