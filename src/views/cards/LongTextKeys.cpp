#include "views/cards/LongTextEdit.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <utility>

// What the keys do in a LongTextEdit: moves, selections and deletions by character, word and line
// across its part breaks as in a plain editor, Backspace and Delete presses that undo together, and
// typing that never starts a part.

namespace tallowmere {

namespace {

// What a key press types, as the text control takes it.
bool isTypedText(const QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.isEmpty()) {
        return false;
    }
    const QChar first = typed.front();
    if (first.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    return first.isPrint() || first.category() == QChar::Other_PrivateUse || first.isHighSurrogate() ||
           first == u'\t';
}

bool isCharacterMove(const QKeyEvent* event) {
    return event->matches(QKeySequence::MoveToNextChar) || event->matches(QKeySequence::MoveToPreviousChar) ||
           event->matches(QKeySequence::SelectNextChar) || event->matches(QKeySequence::SelectPreviousChar);
}

// What a Backspace (`backward`) or Delete press at `cursor` removes: the code
// point before it or the grapheme cluster after it, once `cursor` has stepped
// over the part breaks beside it, which are no characters of the text. An empty
// range where a line end, or nothing, stands there.
std::pair<int, int> removalBeside(QTextCursor& cursor, bool backward) {
    if (backward) {
        while (cursor.atBlockStart() && LongTextParts::isPartStart(cursor.block())) {
            cursor.setPosition(cursor.position() - 1);
        }
    } else {
        while (cursor.atBlockEnd() && LongTextParts::isPartStart(cursor.block().next())) {
            cursor.setPosition(cursor.position() + 1);
        }
    }
    int from = cursor.position();
    int to = from;
    if (backward && !cursor.atBlockStart()) {
        const QString text = cursor.block().text();
        const int at = cursor.positionInBlock() - 1;
        from -= at > 0 && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate() ? 2 : 1;
    } else if (!backward && !cursor.atBlockEnd()) {
        QTextCursor next = cursor;
        next.movePosition(QTextCursor::NextCharacter);
        to = next.position();
    }
    return {from, to};
}

} // namespace

void LongTextEdit::leavePartStart() {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || !cursor.atBlockStart() || !LongTextParts::isPartStart(cursor.block())) {
        return;
    }
    while (cursor.atBlockStart() && LongTextParts::isPartStart(cursor.block())) {
        cursor.setPosition(cursor.position() - 1);
    }
    setTextCursor(cursor);
}

void LongTextEdit::takeTextFormat() {
    // In an empty line the cursor gives the format of the line end before it.
    const QTextCursor cursor = textCursor();
    const QTextCharFormat format = LongTextParts::textFormat(cursor.charFormat());
    if (cursor.block().length() == 1 && cursor.charFormat() != format) {
        setCurrentCharFormat(format);
    }
}

int LongTextEdit::wordMove(int position, QTextCursor::MoveOperation move) const {
    const QTextBlock block = document()->findBlock(position);
    const QTextBlock first = LongTextParts::lineStart(block);
    const QTextBlock last = LongTextParts::lineEnd(block);
    if (first != last) {
        const int landing =
            m_parts.moveInLine(position, [move](QTextCursor& cursor) { cursor.movePosition(move); }).position;
        if (landing != position) {
            return landing;
        }
        // The move does not move on the line: from the line's end or start it goes
        // on into the next or the previous line, as the document's own move does
        // from there.
        const int end = last.position() + last.length() - 1;
        const bool atEnd = !m_parts.holdsText(position, end);
        const bool atStart = !m_parts.holdsText(first.position(), position);
        const bool forward = move == QTextCursor::NextWord || move == QTextCursor::WordRight;
        position = atEnd && (!atStart || forward) ? end : first.position();
    }
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.movePosition(move);
    return cursor.position();
}

void LongTextEdit::deleteBesideCursor(bool backward) {
    QTextCursor cursor = textCursor();
    const int pressedAt = cursor.position();
    const auto [from, to] = removalBeside(cursor, backward);
    const bool overPartBreak = cursor.position() != pressedAt;
    const QScopedValueRollback keyEdit(m_keyEdit, true);
    if (from == to) {
        // A line end, or nothing: the plain editor's own removal, an undo step no
        // press joins.
        if (backward) {
            cursor.deletePreviousChar();
        } else {
            cursor.deleteChar();
        }
        setTextCursor(cursor);
        return;
    }
    const bool continues = continuesPressRun(from, to, backward);
    const bool keepsParts = m_parts.keepsPartsWithout(from, to);
    if (continues && (overPartBreak || !keepsParts || m_pressRun.ownStep)) {
        remakePressRunStep(backward);
        return;
    }
    const int commands = document()->availableUndoSteps();
    // A removal that would end a part inside a grapheme cluster moves the part
    // break in the same undo step; any other is the plain editor's own, which
    // undo merges with the presses around it.
    QTextCursor edit(document());
    edit.setPosition(from);
    if (!keepsParts) {
        edit.beginEditBlock();
    }
    if (backward) {
        cursor.deletePreviousChar();
    } else {
        cursor.deleteChar();
    }
    if (!keepsParts) {
        m_parts.tidy(from, from);
        edit.endEditBlock();
    }
    const int removedAt = edit.position();
    if (continues && document()->availableUndoSteps() == commands) {
        // Undo merged the press into the run's step: the run's text reaches over
        // one more character.
        m_pressRun.start = m_pressRun.end = removedAt;
        if (backward) {
            m_pressRun.removedFrom = from;
        } else {
            m_pressRun.removedTo += to - from;
        }
    } else {
        // A run starts where the press made an undo step; where undo merged it with
        // a step that no run of this editor made, none does.
        const bool newStep = document()->availableUndoSteps() > commands;
        m_pressRun = {removedAt, removedAt, from, to, newStep ? 0 : -1, !keepsParts};
    }
    if (m_pressRun.undoDepth >= 0) {
        m_pressRun.undoDepth = document()->availableUndoSteps();
    }
    setTextCursor(cursor);
}

bool LongTextEdit::continuesPressRun(int from, int to, bool backward) const {
    // As a plain editor merges the presses: the run's step is the last one to
    // undo, the text counts as modified, and the press removes right beside what
    // the run removed.
    if (m_pressRun.undoDepth != document()->availableUndoSteps() || !document()->isModified() ||
        !document()->isUndoRedoEnabled()) {
        return false;
    }
    return backward ? to <= m_pressRun.start && !m_parts.holdsText(to, m_pressRun.start)
                    : from >= m_pressRun.end && !m_parts.holdsText(m_pressRun.end, from);
}

void LongTextEdit::remakePressRunStep(bool backward) {
    // The document is as it was before the run, its text back between removedFrom
    // and removedTo; the press removes the character beside that.
    document()->undo();
    QTextCursor beside(document());
    beside.setPosition(backward ? m_pressRun.removedFrom : m_pressRun.removedTo);
    const auto [from, to] = removalBeside(beside, backward);
    const int first = backward ? from : m_pressRun.removedFrom;
    const int last = backward ? m_pressRun.removedTo : to;
    // One edit, begun where the removed text ends, so that undo leaves the cursor
    // there as a plain editor's does; each part's text goes, from the last part
    // to the first, the part breaks stay.
    QTextCursor start(document());
    start.setPosition(first);
    QTextCursor end(document());
    end.setPosition(last);
    end.beginEditBlock();
    for (QTextBlock block = document()->findBlock(last); block.isValid(); block = block.previous()) {
        QTextCursor piece(document());
        piece.setPosition(std::max(first, block.position()));
        piece.setPosition(std::min(end.position(), block.position() + block.length() - 1),
                          QTextCursor::KeepAnchor);
        piece.removeSelectedText();
        if (block.position() <= first) {
            break;
        }
    }
    m_parts.tidy(start.position(), start.position());
    end.endEditBlock();
    m_pressRun = {start.position(), end.position(), first, last, document()->availableUndoSteps(), true};
    setTextCursor(start);
}

bool LongTextEdit::keyAcrossParts(QKeyEvent* event) {
    QTextCursor cursor = textCursor();
    const auto moveTo = [this, &cursor](int position, QTextCursor::MoveMode mode) {
        cursor.setPosition(position, mode);
        setTextCursor(cursor);
    };
    const struct {
        QKeySequence::StandardKey key;
        QTextCursor::MoveOperation move;
        QTextCursor::MoveMode mode;
    } wordMoves[] = {
        {QKeySequence::MoveToNextWord, QTextCursor::WordRight, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft, QTextCursor::MoveAnchor},
        {QKeySequence::SelectNextWord, QTextCursor::WordRight, QTextCursor::KeepAnchor},
        {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, QTextCursor::KeepAnchor},
    };
    for (const auto& wordMove : wordMoves) {
        if (event->matches(wordMove.key)) {
            moveTo(this->wordMove(cursor.position(), wordMove.move), wordMove.mode);
            return true;
        }
    }
    const struct {
        QKeySequence::StandardKey key;
        bool toEnd;
        QTextCursor::MoveMode mode;
    } lineMoves[] = {
        {QKeySequence::MoveToStartOfBlock, false, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToEndOfBlock, true, QTextCursor::MoveAnchor},
        {QKeySequence::SelectStartOfBlock, false, QTextCursor::KeepAnchor},
        {QKeySequence::SelectEndOfBlock, true, QTextCursor::KeepAnchor},
    };
    for (const auto& lineMove : lineMoves) {
        if (event->matches(lineMove.key)) {
            const QTextBlock block = lineMove.toEnd ? LongTextParts::lineEnd(cursor.block())
                                                    : LongTextParts::lineStart(cursor.block());
            moveTo(block.position() + (lineMove.toEnd ? block.length() - 1 : 0), lineMove.mode);
            return true;
        }
    }
    if (isReadOnly()) {
        return false;
    }
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator)) {
        LongTextParts::insertTypedLineEnd(cursor);
        setTextCursor(cursor);
        return true;
    }
    const bool plainBackspace =
        event->key() == Qt::Key_Backspace && (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    if ((plainBackspace || event->matches(QKeySequence::Delete)) && !cursor.hasSelection()) {
        deleteBesideCursor(plainBackspace);
        return true;
    }
    const bool wordBackward = event->matches(QKeySequence::DeleteStartOfWord);
    if (wordBackward || event->matches(QKeySequence::DeleteEndOfWord) ||
        event->matches(QKeySequence::DeleteEndOfLine)) {
        if (!cursor.hasSelection()) {
            if (event->matches(QKeySequence::DeleteEndOfLine)) {
                const QTextBlock end = LongTextParts::lineEnd(cursor.block());
                cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
            } else {
                cursor.setPosition(wordMove(cursor.position(),
                                            wordBackward ? QTextCursor::PreviousWord : QTextCursor::NextWord),
                                   QTextCursor::KeepAnchor);
            }
        }
        // Nothing but part breaks between the cursor and where the word ends:
        // nothing to delete.
        if (m_parts.holdsText(cursor.selectionStart(), cursor.selectionEnd())) {
            cursor.removeSelectedText();
            setTextCursor(cursor);
        }
        return true;
    }
    return false;
}

void LongTextEdit::keyPressEvent(QKeyEvent* event) {
    // A selection of nothing but part breaks selects no text: keys act as without
    // a selection.
    QTextCursor selection = textCursor();
    if (selection.hasSelection() &&
        !m_parts.holdsText(selection.selectionStart(), selection.selectionEnd())) {
        selection.clearSelection();
        setTextCursor(selection);
    }
    if (keyAcrossParts(event)) {
        event->accept();
        ensureCursorVisible();
        return;
    }
    const bool typing = !isReadOnly() && !textCursor().hasSelection() && isTypedText(event);
    if (typing) {
        leavePartStart();
        takeTextFormat();
    }
    int before = textCursor().position();
    m_keyEdit = typing;
    QPlainTextEdit::keyPressEvent(event);
    m_keyEdit = false;
    if (!isCharacterMove(event)) {
        return;
    }
    // A move that only crossed a part break moved over no character: it goes on
    // to the next one.
    for (int after = textCursor().position(); (after == before + 1 && m_parts.isPartBreakAt(before)) ||
                                              (after == before - 1 && m_parts.isPartBreakAt(after));
         after = textCursor().position()) {
        before = after;
        QPlainTextEdit::keyPressEvent(event);
    }
}

} // namespace tallowmere
