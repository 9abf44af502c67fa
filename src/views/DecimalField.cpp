#include "views/DecimalField.h"

#include "core/AppLocale.h"
#include "core/MoneyText.h"

namespace tallowmere {

DecimalField::DecimalField(Style style, QWidget* parent) : QLineEdit(parent), m_style(style) {
    setText(displayText(m_value));
    connect(this, &QLineEdit::editingFinished, this, &DecimalField::commit);
}

void DecimalField::setValue(const Decimal& value) {
    m_value = value;
    setText(displayText(value));
    setModified(false);
}

void DecimalField::commit() {
    if (!isModified()) {
        return;
    }
    if (std::optional<Decimal> typed = parse(text())) {
        setValue(*typed);
        emit valueCommitted(m_value);
    } else {
        setValue(m_value);
    }
}

std::optional<Decimal> DecimalField::parse(const QString& text) {
    const QLocale locale = appLocale();
    QStringView rest = QStringView(text).trimmed();
    bool negative = false;
    if (rest.startsWith(u'(') && rest.endsWith(u')')) {
        negative = true;
        rest = rest.mid(1, rest.size() - 2);
    }
    const QString groupSeparator = locale.groupSeparator();
    const QString decimalPoint = locale.decimalPoint();
    const QString negativeSign = locale.negativeSign();
    QString plain;
    while (!rest.isEmpty()) {
        if (rest.startsWith(decimalPoint)) {
            plain += u'.';
            rest = rest.mid(decimalPoint.size());
        } else if (rest.startsWith(groupSeparator) && !plain.isEmpty()) {
            rest = rest.mid(groupSeparator.size());
        } else if (rest.front().isSpace() || rest.front() == u'$') {
            rest = rest.mid(1);
        } else if (plain.isEmpty() &&
                   (rest.front() == u'-' || rest.front() == u'\u2212' || rest.startsWith(negativeSign))) {
            negative = !negative;
            rest = rest.mid(1);
        } else if (plain.isEmpty() && rest.front() == u'+') {
            rest = rest.mid(1);
        } else {
            plain += rest.front();
            rest = rest.mid(1);
        }
    }
    std::optional<Decimal> value = Decimal::fromString(plain);
    if (value && negative) {
        value = -*value;
    }
    return value;
}

QString DecimalField::displayText(const Decimal& value) const {
    if (m_style == Style::money) {
        return currencyString(value);
    }
    const QLocale locale = appLocale();
    const QString plain = value.abs().toString();
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = point < 0 ? plain : plain.left(point);
    QString text;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            text += locale.groupSeparator();
        }
        text += whole[i];
    }
    if (point >= 0) {
        text += locale.decimalPoint() + plain.mid(point + 1);
    }
    if (value.isNegative()) {
        text.prepend(locale.negativeSign());
    }
    return text;
}

} // namespace tallowmere
