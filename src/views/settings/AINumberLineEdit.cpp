/*
 * Keeps one AI number field's text in step with its stored value. Each edit is read for the
 * field's kind, weighed against the value held before typing and sent out as valueEdited. When
 * editing ends, the stored text comes back and any problem is shown at the field.
 */
#include "views/settings/AINumberLineEdit.h"

#include "core/AppLocale.h"
#include "viewmodels/settings/AISettingsForm.h"
#include "views/FieldNotes.h"

namespace tallowmere {

AINumberLineEdit::AINumberLineEdit(AINumberField field, QWidget* parent) : QLineEdit(parent), m_field(field) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        showFieldProblem(this, QString());
        const AINumberInput input = AISettingsForm::readNumber(m_field, text, appLocale());
        // A value that comes back becomes the stored value, so the next keystroke is weighed
        // against it.
        if (const std::optional<Decimal> value = m_beforeTyping.valueFor(text, input.value, m_storedValue)) {
            m_storedValue = *value;
            emit valueEdited(*value);
        }
    });
    connect(this, &QLineEdit::editingFinished, this, &AINumberLineEdit::finishEditing);
}

void AINumberLineEdit::showStored(const QString& text, const Decimal& value) {
    m_stored = text;
    m_storedValue = value;
    if (!hasFocus() && this->text() != text)
        setText(text);
}

void AINumberLineEdit::finishEditing() {
    const QString typed = text().trimmed();
    const AINumberInput input = AISettingsForm::readNumber(m_field, typed, appLocale());
    m_beforeTyping.reset();
    if (typed.isEmpty())
        showFieldProblem(this, tr("An empty field holds no number, so it keeps %1.").arg(m_stored));
    else if (!input.value)
        showFieldProblem(
            this, tr("“%1” was not taken, so the field keeps %2. %3").arg(typed, m_stored, input.problem));
    // This runs even for accepted text, because showStored skips setText while the field has
    // focus; this is where the field catches up.
    setText(m_stored);
}

} // namespace tallowmere
