#include "viewmodels/library/MaterialCostText.h"

#include "core/MoneyText.h"

namespace tallowmere {

namespace {

bool isDigit(const QString& text, qsizetype i) {
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

qsizetype skipDigits(const QString& text, qsizetype i) {
    while (isDigit(text, i))
        ++i;
    return i;
}

} // namespace

std::optional<Decimal> readMaterialCost(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    const QString separator = locale.decimalPoint();
    QString number;
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        number += trimmed[i++];
    qsizetype end = skipDigits(trimmed, i);
    const bool wholeDigits = end > i;
    number += trimmed.mid(i, end - i);
    i = end;
    bool fractionDigits = false;
    const bool point = i < trimmed.size() && trimmed[i] == u'.';
    if (point || trimmed.mid(i).startsWith(separator)) {
        const qsizetype start = i + (point ? 1 : separator.size());
        end = skipDigits(trimmed, start);
        fractionDigits = end > start;
        if (fractionDigits || wholeDigits) {
            number += u'.' + trimmed.mid(start, end - start);
            i = end;
        }
    }
    if (!wholeDigits && !fractionDigits)
        return std::nullopt;
    if (i < trimmed.size() && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
        qsizetype start = i + 1;
        if (start < trimmed.size() && (trimmed[start] == u'+' || trimmed[start] == u'-'))
            ++start;
        end = skipDigits(trimmed, start);
        if (end > start)
            number += trimmed.mid(i, end - i);
    }
    if (number.endsWith(u'.'))
        number.chop(1);
    return Decimal::fromString(number);
}

QString materialCostText(const Decimal& cost, const QLocale& locale) {
    QString text = plainNumber(cost);
    text.replace(u'.', locale.decimalPoint());
    return text;
}

} // namespace tallowmere
