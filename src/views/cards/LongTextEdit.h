#pragma once

#include <QPlainTextEdit>

namespace tallowmere {

// The application's multi-line plain text field. It stays quick with texts of millions of characters on
// one line: a line longer than partLength is shown in parts, each a block of the document of its own,
// so that the editor lays out only the parts on screen and a keystroke only the part it changes. Each
// block remembers how the text goes on before it (a line end as typed or pasted, "\n", "\r\n" or "\r",
// or nothing between two parts), so text(), copy and drag give the text exactly as typed or pasted,
// and undo and redo bring the parts back with the text. Typing, Backspace, Delete and Return act on the
// text as a plain editor does: the break between two parts is no character.
// A paste or drop that would make the text longer than its limit is refused and said at the field.
// Its text is set with setText and read with text(), never through setPlainText or toPlainText.
class LongTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype partLength = 4096;
    // Two million characters: a pasted project of a megabyte or two is taken whole.
    static constexpr qsizetype defaultMaxLength = 2'000'000;

    explicit LongTextEdit(qsizetype maxLength = defaultMaxLength, QWidget* parent = nullptr);

    QString text() const;
    // Shows `text` with nothing to undo; does nothing when it is the text already shown, so the cursor
    // and the scroll stay where the owner left them.
    void setText(const QString& text);

    qsizetype maxLength() const { return m_maxLength; }
    // The sentence shown at the field for a refused paste.
    QString refusalMessage() const;

signals:
    void refused();
    // A paste or drop was taken into the text.
    void pasted();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The text between two positions of the document.
    QString textBetween(int from, int to) const;
    // Inserts `text` at the cursor, its line ends as blocks and its long lines in parts.
    static void insertInParts(QTextCursor& cursor, QStringView text);
    // Removes the selected text, keeping how the text went on before it.
    static void removeSelection(QTextCursor& cursor);
    // Deletes the character or word before or after the cursor, or the selection, as a plain editor does.
    void deleteBesideCursor(bool backward, bool word);
    void cutSelection();
    // True, having said so at the field, when pasting `source` would pass the limit.
    bool refusedAsTooLong(const QMimeData* source);

    qsizetype m_maxLength;
};

} // namespace tallowmere
