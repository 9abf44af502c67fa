/*
 * Holds an exact Decimal in a line edit and shows it as currency or as a locale-grouped number,
 * according to its style. Typed text counts only through commit(), which editingFinished triggers
 * and a Return or Enter runs first. commit() reads the text with parse() in the app locale, and
 * either stores the value and emits valueCommitted or puts the old value back and sets a problem.
 * setProblem keeps m_problem and m_newProblem in step and shows the problem at the field; any edit
 * by the owner clears it.
 */
#include "views/DecimalField.h"

#include "core/AppLocale.h"
#include "core/MoneyText.h"
#include "core/TypedNumber.h"
#include "views/FieldNotes.h"

#include <QKeyEvent>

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
    // An untouched text is already the value. setValue clears the modified flag, so the
    // editingFinished that follows a Return's commit returns here without reading again.
    if (!isModified()) {
        return true;
    }
    const QString typed = text();
    if (std::optional<Decimal> number = parse(typed)) {
        setValue(*number);
        emit valueCommitted(m_value);
        return true;
    }
    // This must come before setProblem: setValue clears the problem, and the other order would
    // wipe the message just set.
    setValue(m_value);
    const QString kept = displayText(m_value);
    const QString example = displayText(*Decimal::fromString(QStringLiteral("1234.5")));
    setProblem(typed.trimmed().isEmpty()
                   ? tr("An empty field is not a number, so it keeps %1.").arg(kept)
                   : tr("“%1” cannot be read as a number, so the field keeps %2. Write numbers like %3.")
                         .arg(typed.trimmed(), kept, example));
    return false;
}

void DecimalField::keyPressEvent(QKeyEvent* event) {
    const bool endsTyping = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A refused Return is accepted and goes no further. When commit succeeds, QLineEdit's
    // editingFinished calls commit again, which finds nothing modified.
    if (endsTyping && !commit()) {
        // The Return stays here, where the refusal shows: a sheet is not saved by it.
        m_newProblem.clear();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DecimalField::setProblem(const QString& problem) {
    // Setting the same problem again neither shows it again nor renews m_newProblem.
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

std::optional<Decimal> DecimalField::parse(const QString& text, const QLocale& locale) {
    const QString plain = withPlainDigitsAndSigns(text, locale);
    QStringView rest = QStringView(plain).trimmed();
    NumberText number;
    int signs = 0;
    // Parentheses count as one sign, so "(-5)" has two signs and is refused, while "(5)" reads as
    // -5.
    if (rest.startsWith(u'(') && rest.endsWith(u')')) {
        number.negative = true;
        ++signs;
        rest = rest.mid(1, rest.size() - 2);
    }
    // Before the number: one sign at most, the currency sign and spaces.
    while (!rest.isEmpty() &&
           (rest.front().isSpace() || rest.front() == u'$' || rest.front() == u'+' || rest.front() == u'-')) {
        if (rest.front() == u'-' || rest.front() == u'+') {
            number.negative = number.negative || rest.front() == u'-';
            ++signs;
        }
        rest = rest.mid(1);
    }
    const NumberDigits digits = readNumberDigits(rest, locale, DecimalMarks::locale);
    // No digits at all, as in "" or "$", also gives nullopt.
    if (signs > 1 || !digits.found())
        return std::nullopt;
    // After the number only spaces and the currency sign may follow.
    for (QChar c : rest.mid(digits.length)) {
        if (!c.isSpace() && c != u'$') {
            return std::nullopt;
        }
    }
    number.whole = digits.whole;
    number.fraction = digits.fraction;
    return number.exactValue();
}

QString DecimalField::displayText(const Decimal& value) const {
    if (m_style == Style::money) {
        return currencyString(value);
    }
    return localeNumberText(value, LocaleNumberFormat::Grouping::locale);
}

} // namespace tallowmere
