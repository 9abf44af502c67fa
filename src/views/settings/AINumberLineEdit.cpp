#include "views/settings/AINumberLineEdit.h"

#include "core/AppLocale.h"
#include "viewmodels/settings/AISettingsForm.h"
#include "views/FieldNotes.h"

namespace tallowmere {

AINumberLineEdit::AINumberLineEdit(AINumberField field, QWidget* parent) : QLineEdit(parent), m_field(field) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        showFieldProblem(this, QString());
        const AINumberInput input = AISettingsForm::readNumber(m_field, text, appLocale());
        if (input.value)
            emit valueEdited(*input.value);
    });
    connect(this, &QLineEdit::editingFinished, this, &AINumberLineEdit::finishEditing);
}

void AINumberLineEdit::showStored(const QString& text) {
    m_stored = text;
    if (!hasFocus() && this->text() != text)
        setText(text);
}

void AINumberLineEdit::finishEditing() {
    const QString typed = text().trimmed();
    const AINumberInput input = AISettingsForm::readNumber(m_field, typed, appLocale());
    if (typed.isEmpty())
        showFieldProblem(this, tr("An empty field holds no number, so it keeps %1.").arg(m_stored));
    else if (!input.value)
        showFieldProblem(
            this, tr("“%1” was not taken, so the field keeps %2. %3").arg(typed, m_stored, input.problem));
    setText(m_stored);
}

} // namespace tallowmere
