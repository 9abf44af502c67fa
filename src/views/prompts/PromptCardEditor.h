#pragma once

#include "services/PromptActions.h"
#include "views/TypingPause.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;

namespace tallowmere {

class LongTextEdit;

// The open form of a saved prompt card: its name, purpose and instructions as fields laid exactly over
// the places the card draws them, and nothing else, so the card's badge and star stay in view. What is
// typed is handed on through `typed` when the typing pauses, and at once when the focus leaves a field
// or the card closes. It says once, through `left`, when the focus has gone somewhere outside it.
class PromptCardEditor : public QWidget {
    Q_OBJECT
public:
    explicit PromptCardEditor(QWidget* parent);

    QLineEdit* name() const { return m_name; }
    LongTextEdit* purpose() const { return m_purpose; }
    LongTextEdit* instructions() const { return m_instructions; }

    // Shows the saved prompt's texts, except in a field holding typing not yet handed on.
    void fill(const QString& name, const QString& purpose, const QString& instructions);
    // Places the fields, in the editor's own coordinates.
    void placeFields(const QRect& name, const QRect& purpose, const QRect& instructions);
    // The field that takes the typing when the editor takes the focus, its cursor at `point` (in the
    // editor's parent) or, with none, at the end.
    void startTypingIn(PromptTemplateText field, std::optional<QPoint> point);

    std::function<void(PromptTemplateText field, const QString& text)> typed;
    std::function<void()> left;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QWidget* fieldWidget(PromptTemplateText field) const;
    void focusChanged(QWidget* now);

    QLineEdit* m_name;
    LongTextEdit* m_purpose;
    LongTextEdit* m_instructions;
    PromptTemplateText m_startField = PromptTemplateText::name;
    std::optional<QPoint> m_startPoint;
    bool m_hasLeft = false;
    TypingPause m_typing;
};

} // namespace tallowmere
