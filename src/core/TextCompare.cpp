#include "core/TextCompare.h"

#include "core/AppLocale.h"

#include <QCollator>

#include <algorithm>

namespace tallowmere {

namespace {

const QCollator& collator(Qt::CaseSensitivity sensitivity) {
    static thread_local QCollator sensitive = [] {
        QCollator c(appLocale());
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    static thread_local QCollator insensitive = [] {
        QCollator c(appLocale());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return sensitivity == Qt::CaseSensitive ? sensitive : insensitive;
}

} // namespace

bool localizedCaseInsensitiveContains(const QString& text, const QString& needle) {
    return text.contains(needle, Qt::CaseInsensitive);
}

int localizedCompare(const QString& a, const QString& b) {
    return collator(Qt::CaseSensitive).compare(a, b);
}

int localizedCaseInsensitiveCompare(const QString& a, const QString& b) {
    return collator(Qt::CaseInsensitive).compare(a, b);
}

bool canonicallyEqual(const QString& a, const QString& b) {
    if (a == b)
        return true;
    const auto ascii = [](const QString& text) {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    };
    if (ascii(a) && ascii(b))
        return false;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

QCollatorSortKey localizedCaseInsensitiveSortKey(const QString& text) {
    return collator(Qt::CaseInsensitive).sortKey(text);
}

} // namespace tallowmere
