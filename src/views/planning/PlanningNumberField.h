#pragma once

#include "core/Decimal.h"
#include "views/ValueBeforeTyping.h"

#include <QLineEdit>

namespace tallowmere {

// A one-line field for a planning figure. Every change of the typed text that starts with a number takes
// that number at once, so the screen follows the typing, and text that does not read puts back the value
// the field held before the typing began; the text itself is left alone while the owner types. When
// editing ends the field shows the number it holds, and says at the field when the text was not taken.
class PlanningNumberField : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind {
        decimal,     // the leading number, with a point or the locale's decimal separator
        wholeNumber, // a whole number in the locale's format
    };

    explicit PlanningNumberField(const Decimal& value, Kind kind = Kind::decimal, QWidget* parent = nullptr);

    const Decimal& value() const { return m_value; }

signals:
    void valueEdited(const Decimal& value);

private:
    std::optional<Decimal> read(const QString& text) const;
    QString shown(const Decimal& value) const;
    void finishEditing();

    Kind m_kind;
    Decimal m_value;
    ValueBeforeTyping m_beforeTyping;
};

} // namespace tallowmere
