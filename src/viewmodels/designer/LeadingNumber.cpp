#include "viewmodels/designer/LeadingNumber.h"

#include "core/MoneyText.h"

namespace tallowmere {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The length of the decimal mark at `position`, or 0 when none stands there.
qsizetype decimalMarkAt(const QString& text, qsizetype position, const QString& localeMark) {
    if (position >= text.size())
        return 0;
    if (text[position] == u'.')
        return 1;
    return QStringView(text).mid(position).startsWith(localeMark) ? localeMark.size() : 0;
}

} // namespace

std::optional<Decimal> readLeadingNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    const QString localeMark = locale.decimalPoint();
    QString number;
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'+' || trimmed[end] == u'-')) {
        if (trimmed[end] == u'-')
            number += u'-';
        ++end;
    }
    qsizetype digits = 0;
    while (end < trimmed.size() && isDigit(trimmed[end])) {
        number += trimmed[end++];
        ++digits;
    }
    if (const qsizetype mark = decimalMarkAt(trimmed, end, localeMark)) {
        QString fraction;
        for (qsizetype i = end + mark; i < trimmed.size() && isDigit(trimmed[i]); ++i)
            fraction += trimmed[i];
        if (!fraction.isEmpty())
            number += u'.' + fraction;
        digits += fraction.size();
    }
    if (digits == 0)
        return std::nullopt;
    return Decimal::fromString(number);
}

QString leadingNumberText(const Decimal& value, const QLocale& locale) {
    QString text = plainNumber(value);
    text.replace(u'.', locale.decimalPoint());
    return text;
}

} // namespace tallowmere
