#include "viewmodels/library/MaterialCostText.h"

#include "core/MoneyText.h"
#include "core/TypedNumber.h"

namespace tallowmere {

namespace {

qsizetype digitsFrom(const QString& text, qsizetype i) {
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    return i;
}

} // namespace

std::optional<Decimal> readMaterialCost(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    const LeadingNumber number = readLeadingNumberText(trimmed, locale);
    if (!number.found())
        return std::nullopt;
    QString written = number.plainText();
    const qsizetype i = number.length;
    if (i < trimmed.size() && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
        qsizetype start = i + 1;
        if (start < trimmed.size() && (trimmed[start] == u'+' || trimmed[start] == u'-'))
            ++start;
        const qsizetype end = digitsFrom(trimmed, start);
        if (end > start)
            written += trimmed.mid(i, end - i);
    }
    return Decimal::fromString(written);
}

QString materialCostText(const Decimal& cost, const QLocale& locale) {
    QString text = plainNumber(cost);
    text.replace(u'.', locale.decimalPoint());
    return text;
}

} // namespace tallowmere
