#pragma once

#include "core/Decimal.h"

#include <QLineEdit>

namespace tallowmere {

// A one-line field for a design number. It shows the value's short text; every change of the typed
// text that starts with a number takes that number at once (readLeadingNumber), anything else leaves
// the value as it was. When editing ends the field shows the value again.
class LeadingNumberField : public QLineEdit {
    Q_OBJECT
public:
    explicit LeadingNumberField(QWidget* parent = nullptr);

    const Decimal& value() const { return m_value; }
    // Shows the value; emits nothing.
    void setValue(const Decimal& value);

signals:
    void valueEdited(const Decimal& value);

private:
    Decimal m_value;
};

} // namespace tallowmere
