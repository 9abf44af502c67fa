#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace tallowmere {

// Case-insensitive, locale-aware containment; an empty needle is contained in everything.
bool localizedCaseInsensitiveContains(const QString& text, const QString& needle);

// Locale-aware comparisons for sorting: negative, zero or positive.
int localizedCompare(const QString& a, const QString& b);
int localizedCaseInsensitiveCompare(const QString& a, const QString& b);
// A key that orders as localizedCaseInsensitiveCompare does, for sorting many texts quickly.
QCollatorSortKey localizedCaseInsensitiveSortKey(const QString& text);

// Equal characters under Unicode canonical equivalence: a precomposed letter equals the same letter
// written with a combining mark. Letter case and spaces count.
bool canonicallyEqual(const QString& a, const QString& b);

} // namespace tallowmere
