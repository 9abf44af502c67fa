#include "views/cards/LongTextEdit.h"

#include "core/AppLocale.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>

#include <algorithm>
#include <utility>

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

LongTextEdit::LongTextEdit(qsizetype maxLength, QWidget* parent)
    : QPlainTextEdit(parent), m_parts(document(), partLength), m_maxLength(maxLength) {
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] { m_stepAdded = true; });
    // Once its step is undone or cleared away, a run of presses is over, whatever
    // is done after.
    connect(document(), &QTextDocument::undoAvailable, this, [this](bool available) {
        if (!available) {
            m_pressRun.undoDepth = -1;
        }
    });
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        if (document()->availableUndoSteps() < m_pressRun.undoDepth) {
            m_pressRun.undoDepth = -1;
        }
        if (m_tidying) {
            return;
        }
        const bool ownStep = std::exchange(m_stepAdded, false) && !m_keyEdit;
        m_changedFrom = ownStep ? from : -1;
        m_changedTo = from + added;
    });
    // The parts are tidied once the document has told its layout about the
    // change.
    connect(document(), &QTextDocument::contentsChanged, this, &LongTextEdit::tidyAfterChange);
}

void LongTextEdit::setPartLength(qsizetype length) {
    m_parts = LongTextParts(document(), length);
}

QString LongTextEdit::text() const {
    return m_parts.textBetween(0, document()->characterCount() - 1);
}

void LongTextEdit::setText(const QString& text) {
    if (text == this->text()) {
        return;
    }
    // One edit, so that the field says once that its text changed.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The field's own cursor waits before a line end put in for the time, so that
    // the text going in after it leaves it where it is: carried along to the end
    // and brought back, it would lay out much of the text on the way.
    cursor.insertBlock();
    setTextCursor(QTextCursor(document()));
    m_parts.insert(cursor, text, QTextCharFormat());
    cursor.setPosition(0);
    cursor.deleteChar();
    cursor.endEditBlock();
    document()->clearUndoRedoStacks();
}

void LongTextEdit::tidyAfterChange() {
    if (m_tidying || m_changedFrom < 0) {
        return;
    }
    m_tidying = true;
    m_parts.tidy(std::exchange(m_changedFrom, -1), m_changedTo);
    m_tidying = false;
    m_stepAdded = false;
}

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

void LongTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        leavePartStart();
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void LongTextEdit::mousePressEvent(QMouseEvent* event) {
    const bool afterDoubleClick =
        std::exchange(m_afterDoubleClick, false) &&
        (event->position().toPoint() - m_doubleClickAt).manhattanLength() < QApplication::startDragDistance();
    QPlainTextEdit::mousePressEvent(event);
    if (!afterDoubleClick || event->button() != Qt::LeftButton) {
        return;
    }
    QTextCursor cursor = textCursor();
    const QTextBlock block = document()->findBlock(cursor.anchor());
    const int blockEnd =
        block.next().isValid() ? block.next().position() : block.position() + block.length() - 1;
    if (cursor.anchor() != block.position() || cursor.position() != blockEnd) {
        return;
    }
    // A triple click selects the whole line and its line end, as in a plain
    // editor.
    const QTextBlock last = LongTextParts::lineEnd(block);
    cursor.setPosition(LongTextParts::lineStart(block).position());
    cursor.setPosition(last.next().isValid() ? last.next().position() : last.position() + last.length() - 1,
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void LongTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    m_afterDoubleClick = event->button() == Qt::LeftButton;
    m_doubleClickAt = event->position().toPoint();
    const int at = cursorForPosition(m_doubleClickAt).position();
    const QTextBlock block = document()->findBlock(at);
    const QTextBlock first = LongTextParts::lineStart(block);
    const QTextBlock last = LongTextParts::lineEnd(block);
    if (!m_afterDoubleClick || first == last || last.position() + last.length() - first.position() == 1) {
        return;
    }
    // The word under the pointer, whichever parts it stands in.
    const LongTextParts::Landing word =
        m_parts.moveInLine(at, [](QTextCursor& inLine) { inLine.select(QTextCursor::WordUnderCursor); });
    QTextCursor cursor = textCursor();
    cursor.setPosition(word.anchor);
    cursor.setPosition(word.position, QTextCursor::KeepAnchor);
    // The view stays where it is, as a plain editor's does on a double click.
    const int scrolled = verticalScrollBar()->value();
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolled);
}

QString LongTextEdit::refusalMessage() const {
    return tr("This field takes at most %1 characters; the pasted text was not "
              "added.")
        .arg(appLocale().toString(m_maxLength));
}

bool LongTextEdit::refusedAsTooLong(const QTextCursor& replaced, const QString& added) {
    const qsizetype kept =
        text().size() - m_parts.textBetween(replaced.selectionStart(), replaced.selectionEnd()).size();
    if (kept + added.size() <= m_maxLength) {
        return false;
    }
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), refusalMessage(), viewport());
    emit refused();
    return true;
}

void LongTextEdit::insertFromMimeData(const QMimeData* source) {
    // An empty text changes nothing, as in a plain editor: the selection stays.
    const QTextCursor cursor = textCursor();
    if (!source->hasText() || source->text().isEmpty() || refusedAsTooLong(cursor, source->text())) {
        return;
    }
    insertText(cursor, QTextCursor(), source->text());
}

void LongTextEdit::dropEvent(QDropEvent* event) {
    // Not the plain editor's drop: that one puts the text in inside an edit of
    // its own, so that the cursor placed after it would be laid out on the lines
    // its part held before. The drag ends here as there: no drop caret stays, the
    // view scrolls no further.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    if (isReadOnly() || !canInsertFromMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    // A plain editor tells its own drag by the drag's source, which is its
    // viewport.
    dropText(event->mimeData()->text(), cursorForPosition(event->position().toPoint()).position(),
             event->dropAction() == Qt::MoveAction && event->source() == viewport());
    event->acceptProposedAction();
}

void LongTextEdit::dropText(const QString& text, int position, bool moveSelection) {
    QTextCursor moved = textCursor();
    if (!moveSelection) {
        moved.clearSelection();
    }
    if (text.isEmpty() || refusedAsTooLong(moved, text)) {
        return;
    }
    QTextCursor at(document());
    at.setPosition(position);
    insertText(at, moved, text);
}

void LongTextEdit::insertText(QTextCursor at, QTextCursor moved, const QString& added) {
    // One edit, begun where a plain editor's begins, so that undo leaves the
    // cursor as there. The cursor is put after the text once the edit is done:
    // until then the layout still holds the lines of the text before it, and
    // reading them would read text that is no longer there.
    QTextCursor edit(document());
    edit.setPosition(at.selectionStart());
    edit.beginEditBlock();
    moved.removeSelectedText();
    at.removeSelectedText();
    while (at.atBlockStart() && LongTextParts::isPartStart(at.block())) {
        at.setPosition(at.position() - 1);
    }
    if (at.position() == 0 && LongTextParts::lineEndLength(added, 0) == 0) {
        // A plain editor gives the first line the pasted text's format here; undo
        // then leaves the cursor after that line, and so does it here.
        QTextCursor firstLine(document());
        firstLine.setPosition(LongTextParts::lineEnd(document()->firstBlock()).position(),
                              QTextCursor::KeepAnchor);
        firstLine.setBlockFormat(QTextBlockFormat());
    }
    m_parts.insert(at, added, at.charFormat());
    edit.endEditBlock();
    setTextCursor(at);
    ensureCursorVisible();
    emit pasted();
}

QMimeData* LongTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(m_parts.textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

} // namespace tallowmere
