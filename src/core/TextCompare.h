#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace tallowmere {

// Whether the needle is contained in the text with letter case ignored as the user's language pairs
// letters (Turkish and Azerbaijani pair I with dotless ı and İ with i), accents kept, and canonically
// equal spellings equal: "Cafe" followed by a combining acute accent finds "Café". An empty needle is
// contained in everything.
bool localizedCaseInsensitiveContains(const QString& text, const QString& needle);

// Whether every ASCII letter ignores letter case as its plain ASCII lower case under the user's
// language: false in Turkish and Azerbaijani, where I and i are no pair.
bool asciiLettersFoldPlainly();

// Locale-aware comparisons for sorting: negative, zero or positive.
int localizedCompare(const QString& a, const QString& b);
int localizedCaseInsensitiveCompare(const QString& a, const QString& b);
// A key that orders as localizedCaseInsensitiveCompare does, for sorting many texts quickly.
QCollatorSortKey localizedCaseInsensitiveSortKey(const QString& text);

// Equal characters under Unicode canonical equivalence: a precomposed letter equals the same letter
// written with a combining mark. Letter case and spaces count.
bool canonicallyEqual(const QString& a, const QString& b);

} // namespace tallowmere
