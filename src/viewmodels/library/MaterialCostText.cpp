#include "viewmodels/library/MaterialCostText.h"

#include "core/MoneyText.h"
#include "core/TypedNumber.h"

namespace tallowmere {

namespace {

qsizetype digitsFrom(QStringView text, qsizetype i) {
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    return i;
}

} // namespace

std::optional<Decimal> readMaterialCost(const QString& text, const QLocale& locale) {
    const LeadingNumber number = readLeadingNumberText(text, locale);
    if (!number.found())
        return std::nullopt;
    QString written = number.plainText();
    const QStringView rest = number.rest;
    if (rest.startsWith(u'e') || rest.startsWith(u'E')) {
        const qsizetype start = rest.size() > 1 && (rest[1] == u'+' || rest[1] == u'-') ? 2 : 1;
        const qsizetype end = digitsFrom(rest, start);
        if (end > start)
            written += rest.left(end);
    }
    return Decimal::fromString(written);
}

QString materialCostText(const Decimal& cost, const QLocale& locale) {
    return localeNumberText(cost.rounded(4, RoundingMode::plain), LocaleNumberFormat::Grouping::none, locale);
}

} // namespace tallowmere
