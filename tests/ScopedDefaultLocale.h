#pragma once

#include <QLocale>

namespace tallowmere::testing {

// Makes `locale` the application's default locale, as a desktop session in that locale does, until
// the object goes.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    QLocale m_previous;
};

inline QLocale germanLocale() {
    return QLocale(QLocale::German, QLocale::Germany);
}

} // namespace tallowmere::testing
