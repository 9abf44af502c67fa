#include "viewmodels/designer/LeadingNumber.h"

namespace tallowmere {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<Decimal> readLeadingNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'+' || trimmed[end] == u'-'))
        ++end;
    qsizetype digits = 0;
    while (end < trimmed.size() && isDigit(trimmed[end])) {
        ++end;
        ++digits;
    }
    if (end < trimmed.size() && trimmed[end] == u'.') {
        qsizetype fraction = end + 1;
        while (fraction < trimmed.size() && isDigit(trimmed[fraction]))
            ++fraction;
        digits += fraction - end - 1;
        if (digits > 0)
            end = fraction;
    }
    if (digits == 0)
        return std::nullopt;
    QString number = trimmed.left(end);
    if (number.endsWith(u'.'))
        number.chop(1);
    if (number.startsWith(u'+'))
        number.remove(0, 1);
    return Decimal::fromString(number);
}

} // namespace tallowmere
