/*
 * Grows a text field with its content. Each document change runs fitText, which counts laid-out
 * lines, clamps them between the minimum and maximum, and on a change calls updateGeometry so that
 * the layout asks sizeHint for the new height.
 */
#include "views/cards/GrowingTextEdit.h"

#include <QTextBlock>

#include <algorithm>

namespace tallowmere {

GrowingTextEdit::GrowingTextEdit(int minLines, int maxLines, QWidget* parent)
    : LongTextEdit(defaultMaxLength, parent), m_minLines(minLines), m_maxLines(maxLines), m_lines(minLines) {
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document(), &QTextDocument::contentsChanged, this, &GrowingTextEdit::fitText);
}

int GrowingTextEdit::heightFor(int lines) const {
    const QMargins margins = contentsMargins();
    // Example with 16-pixel line spacing, a 4-pixel document margin, no contents margins and a
    // 1-pixel frame: 3 lines give 48 + 8 + 0 + 2 = 58 pixels.
    return lines * fontMetrics().lineSpacing() + int(2 * document()->documentMargin()) + margins.top() +
           margins.bottom() + 2 * frameWidth();
}

void GrowingTextEdit::fitText() {
    // The plain text layout counts wrapped lines; a text past the most lines is not counted through.
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && lines <= m_maxLines;
         block = block.next()) {
        // An empty block, or one not yet laid out, still counts as one line.
        lines += std::max(1, block.lineCount());
    }
    lines = std::clamp(lines, m_minLines, m_maxLines);
    if (lines != m_lines) {
        m_lines = lines;
        updateGeometry();
    }
}

QSize GrowingTextEdit::sizeHint() const {
    return {QPlainTextEdit::sizeHint().width(), heightFor(m_lines)};
}

QSize GrowingTextEdit::minimumSizeHint() const {
    return {QPlainTextEdit::minimumSizeHint().width(), heightFor(m_lines)};
}

} // namespace tallowmere
