/*
 * Returns the default QLocale unchanged unless its language is C.
 */
#include "core/AppLocale.h"

namespace tallowmere {

QLocale appLocale() {
    QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace tallowmere
