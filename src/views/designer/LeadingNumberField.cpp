/*
 * Keeps m_value as the field's number. textEdited takes a new value whenever m_beforeTyping yields
 * one for the typed text, and emits it. setValue replaces the value without emitting.
 * finishEditing rewrites the text from m_value and reports text that held no number.
 */
#include "views/designer/LeadingNumberField.h"

#include "viewmodels/designer/LeadingNumber.h"
#include "views/FieldNotes.h"

namespace tallowmere {

LeadingNumberField::LeadingNumberField(QWidget* parent) : QLineEdit(parent) {
    setText(leadingNumberText(m_value));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Any note about earlier text is cleared as soon as the user types again.
        showFieldProblem(this, QString());
        if (const std::optional<Decimal> value =
                m_beforeTyping.valueFor(text, readLeadingNumber(text), m_value)) {
            m_value = *value;
            emit valueEdited(m_value);
        }
    });
    connect(this, &QLineEdit::editingFinished, this, &LeadingNumberField::finishEditing);
}

void LeadingNumberField::setValue(const Decimal& value) {
    if (value != m_value)
        showFieldProblem(this, QString());
    m_value = value;
    m_beforeTyping.reset();
    setText(leadingNumberText(value));
}

void LeadingNumberField::finishEditing() {
    const QString typed = text().trimmed();
    const QString shown = leadingNumberText(m_value);
    // The value saved before typing ends with this edit, so the next edit starts from the current
    // value.
    m_beforeTyping.reset();
    if (typed.isEmpty())
        showFieldProblem(this, tr("An empty field holds no number, so it keeps %1.").arg(shown));
    else if (!readLeadingNumber(typed))
        showFieldProblem(this, tr("“%1” holds no number, so the field keeps %2.").arg(typed, shown));
    // The field always ends showing m_value's text, whatever was typed.
    setText(shown);
}

} // namespace tallowmere
