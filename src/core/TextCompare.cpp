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

bool pairsDottedAndDotlessI() {
    const QLocale::Language language = appLocale().language();
    return language == QLocale::Turkish || language == QLocale::Azerbaijani;
}

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// One spelling for every spelling that is equal with letter case ignored.
QString folded(QString text, bool dottedAndDotlessI) {
    if (dottedAndDotlessI) {
        text.replace(u'I', QChar(0x0131)).replace(QChar(0x0130), u'i');
    }
    // NFC makes a precomposed accented letter and its decomposed spelling match.
    return text.toCaseFolded().normalized(QString::NormalizationForm_C);
}

} // namespace

bool localizedCaseInsensitiveContains(const QString& text, const QString& needle) {
    if (needle.isEmpty()) {
        return true;
    }
    const bool dottedAndDotlessI = pairsDottedAndDotlessI();
    if (!dottedAndDotlessI && isAscii(text) && isAscii(needle)) {
        return text.contains(needle, Qt::CaseInsensitive);
    }
    return folded(text, dottedAndDotlessI).contains(folded(needle, dottedAndDotlessI));
}

bool asciiLettersFoldPlainly() {
    return !pairsDottedAndDotlessI();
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
    // Two different ASCII texts stay different under NFC, so normalizing is skipped.
    if (ascii(a) && ascii(b))
        return false;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

QCollatorSortKey localizedCaseInsensitiveSortKey(const QString& text) {
    return collator(Qt::CaseInsensitive).sortKey(text);
}

} // namespace tallowmere
