#include "core/MoneyText.h"

#include "core/AppLocale.h"

namespace tallowmere {

QString plainNumber(const Decimal& value) {
    return value.rounded(4, RoundingMode::plain).toString();
}

namespace {

// `value`, already rounded, as `prefix` and the grouped whole part, then the locale's decimal point and
// at least `minimumFractionDigits` fraction digits; the locale's minus sign comes first: "-$5.00".
QString localizedDecimal(const Decimal& value, int minimumFractionDigits, const QString& prefix) {
    const QLocale locale = appLocale();
    const QString plain = value.abs().toString();
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = point < 0 ? plain : plain.left(point);
    const QString fraction =
        (point < 0 ? QString() : plain.mid(point + 1)).leftJustified(minimumFractionDigits, u'0');

    QString text = prefix;
    const QString separator = locale.groupSeparator();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += separator;
        text += whole[i];
    }
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    if (value.isNegative())
        text.prepend(locale.negativeSign());
    return text;
}

} // namespace

QString currencyString(const Decimal& value) {
    return localizedDecimal(value.rounded(2, RoundingMode::bankers), 2, QStringLiteral("$"));
}

QString numberText(const Decimal& value) {
    return localizedDecimal(value.rounded(4, RoundingMode::plain), 0, QString());
}

QString percentageText(const Decimal& percentage) {
    return numberText(percentage) + appLocale().percent();
}

} // namespace tallowmere
