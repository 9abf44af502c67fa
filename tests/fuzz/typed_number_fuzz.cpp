// Every reader of a typed number on texts chosen by the fuzzer's bytes: each one refuses a text or reads
// a number holding every digit typed, in order, and the sign typed, with nothing passed over after it that
// would read a number in part, and no two read it as different numbers. The first byte picks the locale and
// whether the rest is the text itself (as UTF-8) or the choices that build one of the generated texts
// TypedNumbersTest gives the readers. A text of its own that holds an "e" is passed over: it may hold an
// exponent, whose digits the number does not show.
#include "../viewmodels/NumberReaders.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tallowmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Swedish, QLocale::Sweden),       QLocale(QLocale::English, QLocale::India),
        QLocale(QLocale::Arabic, QLocale::Egypt),         QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Spanish, QLocale::Spain),        QLocale(QLocale::Hindi, QLocale::India),
    };
    const QLocale& locale = locales[(data[0] >> 1) % std::size(locales)];
    QString typed;
    if (data[0] & 1) {
        typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
        if (typed.contains(u'e', Qt::CaseInsensitive)) {
            return 0;
        }
    } else {
        std::size_t next = 1;
        typed = testing::generatedNumberText(
            [&](int bound) { return next < size ? data[next++] % bound : 0; }, locale);
    }
    const QString problem = testing::firstMisreading(typed, locale);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s: \"%s\": %s\n", qPrintable(locale.name()), qPrintable(typed),
                     qPrintable(problem));
        std::abort();
    }
    return 0;
}
