#pragma once

#include "views/cards/GrowingTextEdit.h"

class QTextCursor;

namespace tallowmere {

// A growing text field for a text that may hold very long lines. A line longer than a piece is shown as
// several blocks of the field's document, each after the first marked as going on from the one before,
// so that a keystroke lays out one piece instead of the whole line. text() is the text as typed, without
// those breaks; typing, pasting, deleting and copying keep to it.
class LongLineTextEdit : public GrowingTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype pieceLength = 2'000;

    LongLineTextEdit(int minLines, int maxLines, QWidget* parent = nullptr);

    QString text() const;
    // Like setPlainText: the text replaces what was there, with nothing to undo.
    void setText(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tallowmere
