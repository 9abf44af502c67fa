/*
 * Builds the open form of a saved prompt card: a one-line name field and two wrapping text fields,
 * each watched by a TypingPause that hands its text to `typed`. The owner fills the fields, lays
 * them over the card's drawn texts, and names the starting field and click point before the editor
 * takes the focus. focusInEvent then passes the focus and cursor to that field and resets the
 * start back to the name. An application-wide focus listener flushes pending typing and calls
 * `left` once, when the focus moves outside the editor and its fields.
 */
#include "views/prompts/PromptCardEditor.h"

#include "views/cards/LongTextEdit.h"
#include "views/shared/Typography.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextCursor>

namespace tallowmere {

namespace {

// Makes one of the two multi-line fields, capped at LongTextEdit's default length and set in body
// type. Tab moves the focus to the next field instead of typing a tab.
LongTextEdit* textField(const QString& placeholder, QWidget* parent) {
    auto* field = new LongTextEdit(LongTextEdit::defaultMaxLength, parent);
    field->setPlaceholderText(placeholder);
    field->setFont(textStyleFont(TextStyle::body));
    field->setTabChangesFocus(true);
    // The text wraps: the field scrolls down only.
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text starts where the closed card draws it.
    field->document()->setDocumentMargin(2);
    return field;
}

} // namespace

PromptCardEditor::PromptCardEditor(QWidget* parent) : QWidget(parent) {
    m_name = new QLineEdit(this);
    m_name->setPlaceholderText(tr("Name"));
    m_name->setFont(textStyleFont(TextStyle::headline));
    m_purpose = textField(tr("Purpose"), this);
    m_instructions = textField(tr("Instructions"), this);
    setFocusPolicy(Qt::StrongFocus);
    // Uses the application's focus changes rather than the editor's own focus-out, so focus moving
    // between its child fields does not count as leaving.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
    // Makes one forwarding callback per field, tagged with that field. `typed` is read when the
    // text arrives, so it may be set after construction; while it is unset, the text is dropped.
    const auto handOn = [this](PromptTemplateText field) {
        return [this, field](const QString& text) {
            if (typed) {
                typed(field, text);
            }
        };
    };
    m_typing.watch(m_name, handOn(PromptTemplateText::name));
    m_typing.watch(m_purpose, handOn(PromptTemplateText::purpose));
    m_typing.watch(m_instructions, handOn(PromptTemplateText::instructions));
}

void PromptCardEditor::fill(const QString& name, const QString& purpose, const QString& instructions) {
    m_typing.show(m_name, name);
    m_typing.show(m_purpose, purpose);
    m_typing.show(m_instructions, instructions);
}

void PromptCardEditor::placeFields(const QRect& name, const QRect& purpose, const QRect& instructions) {
    m_name->setGeometry(name);
    m_purpose->setGeometry(purpose);
    m_instructions->setGeometry(instructions);
    // Only the fields cover the card: a click anywhere else reaches the card beneath.
    setMask(QRegion(name) + QRegion(purpose) + QRegion(instructions));
}

// Only stores the request. It takes effect at the next focusInEvent, which uses it and then resets
// it.
void PromptCardEditor::startTypingIn(PromptTemplateText field, std::optional<QPoint> point) {
    m_startField = field;
    m_startPoint = point;
}

QWidget* PromptCardEditor::fieldWidget(PromptTemplateText field) const {
    switch (field) {
    case PromptTemplateText::name:
        return m_name;
    case PromptTemplateText::purpose:
        return m_purpose;
    case PromptTemplateText::instructions:
        return m_instructions;
    }
    // Reached only for a value outside the three enumerators; such a value falls back to the name.
    return m_name;
}

// The editor itself takes the focus (StrongFocus) and hands it on to the requested field. The
// click point is given in the parent's coordinates and is mapped into the field before the cursor
// is placed; with no point, the cursor goes to the end.
void PromptCardEditor::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    QWidget* target = fieldWidget(m_startField);
    target->setFocus(Qt::MouseFocusReason);
    if (m_startField == PromptTemplateText::name) {
        // Clears any selection so that only the cursor position is set.
        m_name->deselect();
        m_name->setCursorPosition(
            m_startPoint ? m_name->cursorPositionAt(m_name->mapFrom(parentWidget(), *m_startPoint))
                         : int(m_name->text().size()));
    } else {
        // Any field but the name is one of the two LongTextEdits. The point is mapped into the
        // viewport because cursorForPosition takes viewport coordinates.
        auto* text = static_cast<QPlainTextEdit*>(target);
        if (m_startPoint) {
            text->setTextCursor(
                text->cursorForPosition(text->viewport()->mapFrom(parentWidget(), *m_startPoint)));
        } else {
            text->moveCursor(QTextCursor::End);
        }
    }
    // Resets the start, so a later focus-in with no new request (F2, or tabbing back) starts at
    // the end of the name.
    m_startField = PromptTemplateText::name;
    m_startPoint.reset();
}

void PromptCardEditor::focusChanged(QWidget* now) {
    // A popup (a field's context menu) or another application taking the focus keeps the card open.
    if (m_hasLeft || !now || now == this || isAncestorOf(now) || now->window()->windowType() == Qt::Popup) {
        return;
    }
    // Set before anything else runs, so any focus change caused by writeNow or by `left` returns
    // early and `left` fires at most once. writeNow runs before `left` so the last typing is
    // handed on before the card closes.
    m_hasLeft = true;
    m_typing.writeNow();
    if (left) {
        left();
    }
}

} // namespace tallowmere
