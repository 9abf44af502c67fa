/*
 * Scores how alike two master records read. Each record's title, description, material, method and
 * customer are joined and reduced by libraryWords to lower-case words. Words shorter than three
 * characters and stop words are dropped. similarityScore takes the shared share of the two token
 * sets and adds boosts for a matching title or matching subcategory and material. reviewLevel
 * names the band, and compare wraps a score at or above the threshold in a new flag.
 */
#include "services/library/TemplateDuplicateDetector.h"

#include "core/TextCompare.h"
#include "services/library/LibraryWords.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace tallowmere {

namespace {

// The same threshold is the lowest flagged band in reviewLevel and the cutoff in compare.
constexpr int flagThreshold = 60;

bool isStopWord(QStringView word) {
    static const QStringList stopWords = {
        QStringLiteral("and"),  QStringLiteral("the"),   QStringLiteral("with"),
        QStringLiteral("for"),  QStringLiteral("this"),  QStringLiteral("that"),
        QStringLiteral("made"), QStringLiteral("using"), QStringLiteral("into"),
    };
    // Compares exactly against lower-case entries, which works because the words come already
    // lower-cased from libraryWords.
    return stopWords.contains(word);
}

bool hasAtLeastThreeCharacters(QStringView word) {
    // Fewer than three UTF-16 units can never make three characters.
    if (word.size() < 3)
        return false;
    // In ASCII each unit is one character, so the size alone settles it.
    const bool ascii = std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return true;
    const QString text = word.toString();
    // Other text counts grapheme clusters, so "e" followed by a combining accent is two units but
    // one character.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int characters = 0;
    // Stops as soon as a third boundary is reached.
    while (finder.toNextBoundary() > 0)
        if (++characters == 3)
            return true;
    return false;
}

QString profileText(const TemplateMasterRecord& master) {
    // Joining the fields with spaces keeps the last word of one field from fusing with the first
    // word of the next.
    return QStringList{master.title, master.oneSentenceDescription, master.primaryMaterial,
                       master.recommendedMachineOrMethod, master.intendedCustomer}
        .join(u' ');
}

} // namespace

QSet<QString> TemplateDuplicateDetector::tokens(const QString& text) {
    QSet<QString> kept;
    const QString words = libraryWords(text);
    // The set drops repeated words, so a word counts once however often it appears.
    for (QStringView word : QStringView(words).tokenize(u' ', Qt::SkipEmptyParts))
        if (hasAtLeastThreeCharacters(word) && !isStopWord(word))
            kept.insert(word.toString());
    return kept;
}

int TemplateDuplicateDetector::similarityScore(const TemplateMasterRecord& lhs,
                                               const TemplateMasterRecord& rhs) {
    const QSet<QString> a = tokens(profileText(lhs));
    const QSet<QString> b = tokens(profileText(rhs));
    if (a.isEmpty() || b.isEmpty())
        return 0;
    // Example: {hand, mom, mug} and {mom, mug, cup, tea} share 2 of 5 distinct tokens, which gives
    // a share of 0.4 and a base of 40.
    const qsizetype shared =
        std::count_if(a.begin(), a.end(), [&](const QString& token) { return b.contains(token); });
    const qsizetype either = a.size() + b.size() - shared;
    // Both sets are non-empty here, so the max only guards the division.
    const double share = double(shared) / double(std::max<qsizetype>(either, 1));
    const int base = int(std::round(share * 100));
    int score = base;
    // The branches exclude each other: equal titles never also get the +18. A base of 40 with the
    // same subcategory and material gives 58, which is still below the flag threshold.
    if (localizedCaseInsensitiveCompare(lhs.title, rhs.title) == 0)
        score = std::max(base, 95);
    else if (lhs.subcategory == rhs.subcategory && lhs.primaryMaterial == rhs.primaryMaterial)
        score = base + 18;
    // Example: a base of 90 plus 18 is capped at 100.
    return std::min(score, 100);
}

QString TemplateDuplicateDetector::reviewLevel(int score) {
    if (score >= 90)
        return QStringLiteral("Probable duplicate");
    if (score >= 75)
        return QStringLiteral("High duplicate risk");
    if (score >= flagThreshold)
        return QStringLiteral("Review recommended");
    return QStringLiteral("Low similarity");
}

std::optional<DuplicateReviewFlag> TemplateDuplicateDetector::compare(const TemplateMasterRecord& lhs,
                                                                      const TemplateMasterRecord& rhs,
                                                                      const Clock& clock) {
    if (lhs.templateId == rhs.templateId)
        return std::nullopt;
    const int score = similarityScore(lhs, rhs);
    if (score < flagThreshold)
        return std::nullopt;
    // The pair keeps the order lhs, rhs, so a caller that dedupes by pair sees the reversed pair
    // as a different one.
    return DuplicateReviewFlag(
        QUuid::createUuid(), lhs.templateId, rhs.templateId, score, reviewLevel(score),
        QStringLiteral("Similar title, description, material, method, or customer profile."), false, clock());
}

} // namespace tallowmere
