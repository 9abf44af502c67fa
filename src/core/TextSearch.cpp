#include "core/TextSearch.h"

#include "core/TextCompare.h"

#include <algorithm>
#include <string_view>

namespace tallowmere {

namespace {

// ASCII without NUL, which separates the joined texts, and whose letter case folds as plain lower case
// (not so for I and i where the language pairs them with the dotless and dotted ı and İ).
bool isAsciiCharacter(QChar c, bool plainLetters) {
    return c.unicode() > 0 && c.unicode() < 0x80 && (plainLetters || (c != u'I' && c != u'i'));
}

char asciiLower(char16_t c) {
    return char(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
}

} // namespace

SearchText::SearchText(const QString& text) : m_text(text) {
    const bool plainLetters = asciiLettersFoldPlainly();
    if (std::all_of(text.cbegin(), text.cend(), [&](QChar c) { return isAsciiCharacter(c, plainLetters); })) {
        m_asciiLowered = text.toLower().toLatin1();
    }
}

void SearchIndex::clear() {
    m_asciiLowered.clear();
    m_records.clear();
    m_otherTexts.clear();
}

void SearchIndex::reserve(std::size_t records) {
    m_records.reserve(records);
}

void SearchIndex::append(const QStringList& texts) {
    const auto keepAsGiven = [&] {
        m_records.push_back({qsizetype(m_otherTexts.size()), -1});
        m_otherTexts.push_back(texts);
    };
    if (texts.isEmpty()) { // where not even the empty search is found
        keepAsGiven();
        return;
    }
    const bool plainLetters = asciiLettersFoldPlainly();
    const qsizetype start = m_asciiLowered.size();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            m_asciiLowered.append('\0');
        }
        for (QChar c : texts[i]) {
            if (!isAsciiCharacter(c, plainLetters)) {
                m_asciiLowered.truncate(start);
                keepAsGiven();
                return;
            }
            m_asciiLowered.append(asciiLower(c.unicode()));
        }
    }
    m_records.push_back({start, m_asciiLowered.size() - start});
}

bool SearchIndex::contains(std::size_t record, const SearchText& search) const {
    const Entry entry = m_records[record];
    const auto containedIn = [&](const QString& text) {
        return localizedCaseInsensitiveContains(text, search.text());
    };
    if (entry.length < 0) {
        const QStringList& texts = m_otherTexts[std::size_t(entry.start)];
        return std::any_of(texts.cbegin(), texts.cend(), containedIn);
    }
    const std::string_view texts(m_asciiLowered.constData() + entry.start, std::size_t(entry.length));
    if (search.m_asciiLowered) {
        return texts.find(std::string_view(search.m_asciiLowered->constData(),
                                           std::size_t(search.m_asciiLowered->size()))) !=
               std::string_view::npos;
    }
    // A search outside ASCII can still fold onto ASCII letters (the Kelvin sign onto k); the
    // lower-cased texts answer it as the texts themselves would.
    std::size_t from = 0;
    while (true) {
        const std::size_t end = std::min(texts.find('\0', from), texts.size());
        if (containedIn(QString::fromLatin1(texts.data() + from, qsizetype(end - from)))) {
            return true;
        }
        if (end == texts.size()) {
            return false;
        }
        from = end + 1;
    }
}

} // namespace tallowmere
