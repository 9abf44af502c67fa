#pragma once

#include "core/Decimal.h"

#include <QLineEdit>
#include <QLocale>

#include <optional>
#include <utility>

namespace tallowmere {

// A one-line field holding an exact decimal. Typed text counts once it is committed: on Return,
// on leaving the field, or when a sheet calls commit() before it acts. Text that is not a number
// leaves the value as it was: the field shows that value again and says at the field what it could
// not read, until the owner types again; the Return that committed it stays in the field, so a sheet
// around it is not saved by it. The value never passes through a double.
class DecimalField : public QLineEdit {
    Q_OBJECT
public:
    enum class Style {
        number, // plain decimal number in the user's locale
        money,  // US-dollar currency text in the user's locale
    };

    explicit DecimalField(Style style, QWidget* parent = nullptr);

    const Decimal& value() const { return m_value; }
    void setValue(const Decimal& value);

    // Takes the typed text as the value when it was edited and reads as a number. False when the
    // edited text did not read: the value stays and problem() says so.
    bool commit();
    // Why the last typed text was not taken; empty once the owner types again or the value is set.
    const QString& problem() const { return m_problem; }
    // The problem the first time it is asked for after it arose and unless a Return already showed it,
    // empty afterwards: a sheet refuses its action once for it, so text refused as the owner clicks the
    // action is never passed over.
    QString takeNewProblem() { return std::exchange(m_newProblem, QString()); }

    // The decimal a typed text stands for in the user's locale, written in its digits or ASCII ones
    // (readNumberDigits, with the locale's decimal separator): one sign or parentheses, a currency sign,
    // surrounding spaces and digits grouped as a common locale groups them are allowed. Text the locale
    // would read ambiguously ("6.50" where the decimal mark is a comma), two signs and a number of more
    // digits than a Decimal holds are not a number: they are never rescaled, flipped or rounded.
    static std::optional<Decimal> parse(const QString& text);
    static std::optional<Decimal> parse(const QString& text, const QLocale& locale);

signals:
    void valueCommitted(const Decimal& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString displayText(const Decimal& value) const;
    void setProblem(const QString& problem);

    Style m_style;
    Decimal m_value;
    QString m_problem;
    QString m_newProblem;
};

} // namespace tallowmere
