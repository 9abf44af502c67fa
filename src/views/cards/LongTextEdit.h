#pragma once

#include "views/cards/LongTextParts.h"

#include <QPlainTextEdit>

namespace tallowmere {

// The application's multi-line plain text field. It stays quick with texts of millions of characters on
// one line: a line longer than partLength is shown in parts, each a block of the document of its own,
// so that the editor lays out only the parts on screen and a keystroke only the part it changes. The
// document keeps what stands before each part (LongTextParts), so text(), copy and drag give the text
// exactly as typed, pasted or committed, line ends included, whichever way it was edited. Keys, double
// and triple clicks and undo act on the text as in a plain editor: the break between two parts is no
// character and no word boundary.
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

    // Lines are shown in parts of at most `length` characters from the next edit on; the tests meet
    // many part breaks in short texts this way.
    void setPartLength(qsizetype length);

signals:
    void refused();
    // A paste or drop was taken into the text.
    void pasted();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void dropEvent(QDropEvent* event) override;
    // Drops `text` at document position `position` as a plain editor takes a drop; `moveSelection` when
    // it is this field's own drag, whose selection then moves there.
    void dropText(const QString& text, int position, bool moveSelection);
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Handles the keys whose plain-editor meaning reaches over a part break; false for the others.
    bool keyAcrossParts(QKeyEvent* event);
    // Deletes the character before or after the cursor as a plain editor's Backspace or Delete does.
    void deleteBesideCursor(bool backward);
    // True when a press that removes the text between two positions goes on with the run of presses
    // before it, so that a plain editor's undo takes them back together.
    bool continuesPressRun(int from, int to, bool backward) const;
    // Undoes the run's undo step and makes it again, with the removal of the next press, as one edit
    // block: undo joins no removal beyond a part break to a step of its own.
    void remakePressRunStep(bool backward);
    // Where a word move from `position` lands on the whole line.
    int wordMove(int position, QTextCursor::MoveOperation move) const;
    // What is typed, or committed by an input method, goes in at the end of the part before a part
    // break, so that it joins the grapheme cluster before it as in a plain editor.
    void leavePartStart();
    // What is typed into an empty line takes no kind of line end from the format at the cursor there.
    void takeTextFormat();
    // Puts an input method's commit that holds line ends in as the plain editor does, each line end of
    // the kind committed.
    void commitLines(const QInputMethodEvent* event);
    // True, having said so at the field, when putting `added` in place of the text selected by
    // `replaced` would pass the limit.
    bool refusedAsTooLong(const QTextCursor& replaced, const QString& added);
    // Puts `added` in place of the text `at` selects, in one undo step with removing the text `moved`
    // selects, and leaves the cursor after it, once the step is done.
    void insertText(QTextCursor at, QTextCursor moved, const QString& added);
    // Keeps the parts around the last change as a paste leaves them, when that change made an undo
    // step of its own.
    void tidyAfterChange();

    LongTextParts m_parts;
    qsizetype m_maxLength;
    // Set while one key press edits the text in a step that undo may merge with the presses before
    // it: the parts are left as they are then, so that the merge holds.
    bool m_keyEdit = false;
    // Set once the document has added an undo step, until the change that made it is seen.
    bool m_stepAdded = false;
    // Set while the parts are tidied: those changes join the step before them.
    bool m_tidying = false;
    // Where the last change that made an undo step of its own starts and ends, until the parts around
    // it are tidied; -1 when no change waits.
    int m_changedFrom = -1;
    int m_changedTo = -1;
    // The last run of Backspace and Delete presses, while the next press may go on with it: where its
    // removals meet (nothing but part breaks from start to end), where the text it removed stood before
    // it, how many changes there are to undo while its step is the last of them (-1 once the run is
    // over), and whether its step is an edit block of the editor's own.
    struct PressRun {
        int start = 0;
        int end = 0;
        int removedFrom = 0;
        int removedTo = 0;
        int undoDepth = -1;
        bool ownStep = false;
    };
    PressRun m_pressRun;
    // Where the last double click was, while a third click there selects the whole line.
    bool m_afterDoubleClick = false;
    QPoint m_doubleClickAt;
};

} // namespace tallowmere
