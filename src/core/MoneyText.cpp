#include "core/MoneyText.h"

#include "core/AppLocale.h"

#include <charconv>

namespace tallowmere {

QString svgNumber(const Decimal& value) {
    double rounded = value.rounded(4, RoundingMode::plain).doubleValue();
    // printf would write the C library's decimal point, a comma in many locales; to_chars always
    // writes ".".
    char buffer[512];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 4);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    while (text.contains(u'.') && text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == u"-0")
        return QStringLiteral("0");
    return text;
}

QString currencyString(const Decimal& value) {
    const QLocale locale = appLocale();
    Decimal cents = value.rounded(2, RoundingMode::bankers);
    QString plain = cents.abs().toString();
    qsizetype point = plain.indexOf(u'.');
    QString whole = point < 0 ? plain : plain.left(point);
    QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    fraction = fraction.leftJustified(2, u'0');

    QString grouped;
    const QString separator = locale.groupSeparator();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += separator;
        grouped += whole[i];
    }
    QString text = QStringLiteral("$") + grouped + locale.decimalPoint() + fraction;
    if (cents.isNegative())
        text.prepend(locale.negativeSign());
    return text;
}

} // namespace tallowmere
