#include "views/designer/LeadingNumberField.h"

#include "core/MoneyText.h"
#include "viewmodels/designer/LeadingNumber.h"

namespace tallowmere {

LeadingNumberField::LeadingNumberField(QWidget* parent) : QLineEdit(parent) {
    setText(svgNumber(m_value));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const std::optional<Decimal> number = readLeadingNumber(text)) {
            m_value = *number;
            emit valueEdited(m_value);
        }
    });
    connect(this, &QLineEdit::editingFinished, this, [this] { setText(svgNumber(m_value)); });
}

void LeadingNumberField::setValue(const Decimal& value) {
    m_value = value;
    setText(svgNumber(value));
}

} // namespace tallowmere
