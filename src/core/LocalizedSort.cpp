#include "core/LocalizedSort.h"

namespace tallowmere {

std::vector<int> localizedCaseInsensitiveRanks(const std::vector<QString>& texts) {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts) {
        keys.push_back(localizedCaseInsensitiveSortKey(text));
    }
    // The empty text comes before every other one, also before a text of characters the locale
    // ignores, whose key equals the empty text's.
    const auto before = [&](std::size_t a, std::size_t b) {
        if (texts[a].isEmpty() || texts[b].isEmpty()) {
            return texts[a].isEmpty() && !texts[b].isEmpty();
        }
        return keys[a].compare(keys[b]) < 0;
    };
    std::vector<std::size_t> byText(texts.size());
    std::iota(byText.begin(), byText.end(), std::size_t(0));
    std::sort(byText.begin(), byText.end(), before);
    std::vector<int> rank(texts.size());
    int current = 0;
    for (std::size_t i = 0; i < byText.size(); ++i) {
        if (i > 0 && before(byText[i - 1], byText[i])) {
            ++current;
        }
        rank[byText[i]] = current;
    }
    return rank;
}

} // namespace tallowmere
