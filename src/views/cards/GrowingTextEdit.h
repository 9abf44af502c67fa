#pragma once

#include "views/cards/LongTextEdit.h"

namespace tallowmere {

// A multi-line plain text field that grows with its text from `minLines` to `maxLines` lines and
// scrolls beyond. Tab moves the focus on; a paste past the default limit is refused at the field.
class GrowingTextEdit : public LongTextEdit {
    Q_OBJECT
public:
    GrowingTextEdit(int minLines, int maxLines, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int heightFor(int lines) const;
    void fitText();

    int m_minLines;
    int m_maxLines;
    int m_lines;
};

} // namespace tallowmere
