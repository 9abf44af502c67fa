#pragma once

#include "core/TextCompare.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

namespace tallowmere {

// The rank of each text in the locale's case-insensitive order (localizedCaseInsensitiveCompare):
// texts the locale calls equal share a rank. Each text is collated once into a key, so ranking many
// texts compares bytes instead of collating on every comparison.
std::vector<int> localizedCaseInsensitiveRanks(const std::vector<QString>& texts);

// Sorts `records` stably by a key computed once per record rather than once per comparison.
template <class R, class MakeKey, class Before>
void stableSortByKey(std::vector<R*>& records, MakeKey makeKey, Before before) {
    using Key = std::decay_t<std::invoke_result_t<MakeKey, const R&>>;
    std::vector<std::pair<Key, R*>> keyed;
    keyed.reserve(records.size());
    for (R* record : records) {
        keyed.emplace_back(makeKey(*record), record);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        records[i] = keyed[i].second;
    }
}

// Sorts `records` stably by a text of each, in the locale's case-insensitive order. Each distinct
// text is ranked once, so the sort itself compares whole numbers.
template <class R, class TextOf> void stableSortByLocalizedText(std::vector<R*>& records, TextOf textOf) {
    QHash<QString, int> indexOfText;
    std::vector<QString> texts;
    std::vector<int> textIndex;
    textIndex.reserve(records.size());
    for (const R* record : records) {
        const QString text = textOf(*record);
        auto found = indexOfText.constFind(text);
        if (found == indexOfText.constEnd()) {
            found = indexOfText.insert(text, int(texts.size()));
            texts.push_back(text);
        }
        textIndex.push_back(found.value());
    }
    const std::vector<int> rank = localizedCaseInsensitiveRanks(texts);
    std::vector<std::pair<int, R*>> ranked;
    ranked.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        ranked.emplace_back(rank[std::size_t(textIndex[i])], records[i]);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        records[i] = ranked[i].second;
    }
}

} // namespace tallowmere
