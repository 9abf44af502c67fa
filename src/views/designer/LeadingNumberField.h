#pragma once

#include "core/Decimal.h"
#include "views/ValueBeforeTyping.h"

#include <QLineEdit>

namespace tallowmere {

// A one-line field for a design number. It shows the value's short text; every change of the typed
// text that starts with a number takes that number at once (readLeadingNumber), and text that does not
// read puts back the value the field held before the typing began. When editing ends the field shows the
// value again, and says so at the field when the text it ended with was not taken.
class LeadingNumberField : public QLineEdit {
    Q_OBJECT
public:
    explicit LeadingNumberField(QWidget* parent = nullptr);

    const Decimal& value() const { return m_value; }
    // Shows the value; emits nothing. A new value takes away what the field said about earlier text.
    void setValue(const Decimal& value);

signals:
    void valueEdited(const Decimal& value);

private:
    void finishEditing();

    Decimal m_value;
    ValueBeforeTyping m_beforeTyping;
};

} // namespace tallowmere
