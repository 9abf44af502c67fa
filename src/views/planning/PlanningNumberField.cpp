/*
 * A line edit that keeps its own Decimal apart from the text shown. Each edit clears the field's
 * problem note, reads the text for the field's kind, and asks m_beforeTyping which value, if any,
 * to take. A taken value is stored and emitted through valueEdited. When editing finishes, the
 * text is rewritten from the held value, and a note is shown if the final text did not read.
 */
#include "views/planning/PlanningNumberField.h"

#include "core/AppLocale.h"
#include "viewmodels/designer/LeadingNumber.h"
#include "viewmodels/planning/PlanningNumbers.h"
#include "views/FieldNotes.h"

namespace tallowmere {

PlanningNumberField::PlanningNumberField(const Decimal& value, Kind kind, QWidget* parent)
    : QLineEdit(parent), m_kind(kind), m_value(value) {
    setText(shown(value));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        showFieldProblem(this, QString());
        // valueFor gets the raw text, its reading (empty if it does not read) and the value held
        // now. An empty result leaves m_value and the owner unchanged.
        if (const std::optional<Decimal> value = m_beforeTyping.valueFor(text, read(text), m_value)) {
            m_value = *value;
            emit valueEdited(m_value);
        }
    });
    connect(this, &QLineEdit::editingFinished, this, &PlanningNumberField::finishEditing);
}

std::optional<Decimal> PlanningNumberField::read(const QString& text) const {
    if (m_kind == Kind::decimal)
        return readPlanningNumber(text);
    if (const std::optional<std::int64_t> whole = readWholeNumber(text))
        return Decimal(*whole);
    return std::nullopt;
}

QString PlanningNumberField::shown(const Decimal& value) const {
    if (m_kind == Kind::decimal)
        return leadingNumberText(value);
    // Whole numbers are shown in the app locale's format after clamping the Decimal to the 64-bit
    // range.
    return appLocale().toString(static_cast<qlonglong>(value.clampedInt64()));
}

void PlanningNumberField::finishEditing() {
    // Worked out before the reset, from the value last taken, so the field returns to the number
    // it holds.
    const QString kept = shown(m_value);
    m_beforeTyping.reset();
    if (!read(text()))
        showFieldProblem(this, planningNumberProblem(text(), kept));
    // The text is reset only when it differs. setText does not emit textEdited, so this rewrite
    // emits no new value.
    if (text() != kept)
        setText(kept);
}

} // namespace tallowmere
