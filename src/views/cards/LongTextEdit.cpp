#include "views/cards/LongTextEdit.h"

#include "core/AppLocale.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolTip>

#include <utility>

namespace tallowmere {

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
    // Shown from its start, as a plain editor shows a new text, wherever the text before was scrolled to.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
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

void LongTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        leavePartStart();
    }
    if (isReadOnly() || !LongTextParts::holdsLineEnd(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The plain editor would give each line end committed the format at the cursor, which at the start of
    // a line is that of the line end before it: the field puts the commit in itself, and leaves the plain
    // editor what is being composed.
    commitLines(event);
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&composing);
    ensureCursorVisible();
}

void LongTextEdit::commitLines(const QInputMethodEvent* event) {
    // One edit, begun where the plain editor's begins; the text being composed leaves the line it stood
    // in, as the commit moves the cursor on.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    QTextLayout* layout = cursor.block().layout();
    if (!layout->preeditAreaText().isEmpty()) {
        layout->setPreeditArea(-1, QString());
        layout->clearFormats();
    }
    cursor.removeSelectedText();
    QTextCursor at = cursor;
    at.setPosition(at.position() + event->replacementStart());
    at.setPosition(at.position() + event->replacementLength(), QTextCursor::KeepAnchor);
    const QTextCharFormat format = at.charFormat();
    at.removeSelectedText();
    LongTextParts::insertCommitted(at, event->commitString(), format);
    cursor.endEditBlock();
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
