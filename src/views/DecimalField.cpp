#include "views/DecimalField.h"

#include "core/AppLocale.h"
#include "core/MoneyText.h"
#include "core/TypedNumber.h"
#include "views/FieldNotes.h"

namespace tallowmere {

DecimalField::DecimalField(Style style, QWidget* parent) : QLineEdit(parent), m_style(style) {
    setText(displayText(m_value));
    connect(this, &QLineEdit::editingFinished, this, &DecimalField::commit);
    connect(this, &QLineEdit::textEdited, this, [this] { setProblem(QString()); });
}

void DecimalField::setValue(const Decimal& value) {
    m_value = value;
    setText(displayText(value));
    setModified(false);
    setProblem(QString());
}

bool DecimalField::commit() {
    if (!isModified()) {
        return true;
    }
    const QString typed = text();
    if (std::optional<Decimal> number = parse(typed)) {
        setValue(*number);
        emit valueCommitted(m_value);
        return true;
    }
    setValue(m_value);
    const QString kept = displayText(m_value);
    const QString example = displayText(*Decimal::fromString(QStringLiteral("1234.5")));
    setProblem(typed.trimmed().isEmpty()
                   ? tr("An empty field is not a number, so it keeps %1.").arg(kept)
                   : tr("“%1” cannot be read as a number, so the field keeps %2. Write numbers like %3.")
                         .arg(typed.trimmed(), kept, example));
    return false;
}

void DecimalField::setProblem(const QString& problem) {
    if (problem == m_problem) {
        return;
    }
    m_problem = problem;
    m_newProblem = problem;
    showFieldProblem(this, problem);
}

std::optional<Decimal> DecimalField::parse(const QString& text) {
    return parse(text, appLocale());
}

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<Decimal> DecimalField::parse(const QString& text, const QLocale& locale) {
    const QString decimalPoint = locale.decimalPoint();
    const QString plain = withPlainDigitsAndSigns(text, locale);
    QStringView rest = QStringView(plain).trimmed();
    bool negative = false;
    if (rest.startsWith(u'(') && rest.endsWith(u')')) {
        negative = true;
        rest = rest.mid(1, rest.size() - 2);
    }
    // Before the number: signs, the currency sign and spaces.
    while (!rest.isEmpty() && !isAsciiDigit(rest.front()) && !rest.startsWith(decimalPoint)) {
        if (rest.front() == u'-') {
            negative = !negative;
        } else if (!rest.front().isSpace() && rest.front() != u'$' && rest.front() != u'+') {
            return std::nullopt;
        }
        rest = rest.mid(1);
    }
    // The whole part: digits, and group separators (or spaces) in their proper places.
    const WholeDigits whole = readWholeDigits(rest, locale, GroupMarks::localeOrSpace);
    rest = rest.mid(whole.length);
    QString fraction;
    const bool hasPoint = rest.startsWith(decimalPoint);
    if (hasPoint) {
        rest = rest.mid(decimalPoint.size());
        while (!rest.isEmpty() && isAsciiDigit(rest.front())) {
            fraction += rest.front();
            rest = rest.mid(1);
        }
    }
    // After the number only spaces and the currency sign may follow.
    for (QChar c : rest) {
        if (!c.isSpace() && c != u'$') {
            return std::nullopt;
        }
    }
    std::optional<Decimal> value =
        Decimal::fromString(hasPoint ? whole.digits + u'.' + fraction : whole.digits);
    if (value && negative) {
        value = -*value;
    }
    return value;
}

QString DecimalField::displayText(const Decimal& value) const {
    if (m_style == Style::money) {
        return currencyString(value);
    }
    return localeNumberText(value, LocaleNumberFormat::Grouping::locale);
}

} // namespace tallowmere
