#include "views/cards/LongTextEdit.h"

#include "core/AppLocale.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>

#include <memory>

namespace tallowmere {

namespace {

// How the text goes on before a block, kept in the block's format so that undo and redo keep it too.
enum class Join { lineFeed = 0, partBreak, crlf, carriageReturn };

constexpr int joinProperty = QTextFormat::UserProperty + 1;

// A long line is cut after a blank within this many characters before a part is full.
constexpr qsizetype blankSearch = 256;

QTextBlockFormat joinFormat(Join join) {
    QTextBlockFormat format;
    if (join != Join::lineFeed) {
        format.setProperty(joinProperty, int(join));
    }
    return format;
}

Join joinBefore(const QTextBlock& block) {
    if (block == block.document()->begin()) {
        return Join::lineFeed;
    }
    return Join(block.blockFormat().intProperty(joinProperty));
}

bool isPartStart(const QTextBlock& block) {
    return block.isValid() && block != block.document()->begin() && joinBefore(block) == Join::partBreak;
}

QStringView joinText(Join join) {
    switch (join) {
    case Join::partBreak:
        return {};
    case Join::crlf:
        return u"\r\n";
    case Join::carriageReturn:
        return u"\r";
    case Join::lineFeed:
        break;
    }
    return u"\n";
}

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// Where the part of a long line that starts at `start` ends when it may reach `limit`: after a blank
// close before the limit when there is one, never inside a surrogate pair. Looks at no more than
// blankSearch characters, so cutting a line is linear in its length.
qsizetype partEnd(QStringView line, qsizetype start, qsizetype limit) {
    for (qsizetype k = limit; k > start && k > limit - blankSearch; --k) {
        if (line[k - 1] == u' ') {
            return k;
        }
    }
    if (limit > start && line[limit - 1].isHighSurrogate()) {
        return limit - 1;
    }
    return limit;
}

} // namespace

LongTextEdit::LongTextEdit(qsizetype maxLength, QWidget* parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength) {}

QString LongTextEdit::text() const {
    return textBetween(0, document()->characterCount() - 1);
}

QString LongTextEdit::textBetween(int from, int to) const {
    QString text;
    text.reserve(to - from);
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from) {
            text += joinText(joinBefore(block));
        }
        const int start = std::max(from - block.position(), 0);
        const int end = std::min(to - block.position(), block.length() - 1);
        text += QStringView(block.text()).sliced(start, std::max(end - start, 0));
    }
    return text;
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
    cursor.setBlockFormat(QTextBlockFormat());
    // The field's own cursor waits before a line end put in for the time, so that the text going in
    // after it leaves it where it is: carried along to the end and brought back, it would lay out much
    // of the text on the way.
    cursor.insertBlock();
    setTextCursor(QTextCursor(document()));
    insertInParts(cursor, text);
    cursor.setPosition(0);
    cursor.deleteChar();
    cursor.endEditBlock();
    document()->clearUndoRedoStacks();
}

void LongTextEdit::insertInParts(QTextCursor& cursor, QStringView text) {
    qsizetype column = cursor.positionInBlock();
    qsizetype start = 0;
    while (true) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text[end])) {
            ++end;
        }
        qsizetype room = std::max<qsizetype>(partLength - column, 0);
        while (end - start > room) {
            const qsizetype cut = partEnd(text, start, start + room);
            cursor.insertText(text.sliced(start, cut - start).toString());
            cursor.insertBlock(joinFormat(Join::partBreak));
            start = cut;
            room = partLength;
        }
        cursor.insertText(text.sliced(start, end - start).toString());
        if (end == text.size()) {
            return;
        }
        Join join = Join::lineFeed;
        start = end + 1;
        if (text[end] == u'\r') {
            const bool crlf = start < text.size() && text[start] == u'\n';
            join = crlf ? Join::crlf : Join::carriageReturn;
            start += crlf ? 1 : 0;
        }
        cursor.insertBlock(joinFormat(join));
        column = 0;
    }
}

void LongTextEdit::removeSelection(QTextCursor& cursor) {
    if (!cursor.hasSelection()) {
        return;
    }
    // Removing from the start of a block into a later one leaves the later block's format; what went
    // before the first block still goes before the text that is left.
    const QTextBlock first = cursor.document()->findBlock(cursor.selectionStart());
    const bool fromBlockStart = cursor.selectionStart() == first.position();
    const QTextBlockFormat before = first.blockFormat();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    if (fromBlockStart && cursor.blockFormat() != before) {
        cursor.setBlockFormat(before);
    }
    cursor.endEditBlock();
}

void LongTextEdit::deleteBesideCursor(bool backward, bool word) {
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        // Step over the breaks between parts first: they are no characters of the text.
        if (backward) {
            while (cursor.atBlockStart() && isPartStart(cursor.block())) {
                cursor.movePosition(QTextCursor::PreviousCharacter);
            }
            if (!word && !cursor.atBlockStart()) {
                // One code point, as a plain editor's Backspace takes.
                cursor.deletePreviousChar();
                setTextCursor(cursor);
                return;
            }
            cursor.movePosition(word ? QTextCursor::PreviousWord : QTextCursor::PreviousCharacter,
                                QTextCursor::KeepAnchor);
        } else {
            while (cursor.atBlockEnd() && isPartStart(cursor.block().next())) {
                cursor.movePosition(QTextCursor::NextCharacter);
            }
            cursor.movePosition(word ? QTextCursor::NextWord : QTextCursor::NextCharacter,
                                QTextCursor::KeepAnchor);
        }
    }
    removeSelection(cursor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void LongTextEdit::cutSelection() {
    if (textCursor().hasSelection() && !isReadOnly()) {
        copy();
        QTextCursor cursor = textCursor();
        removeSelection(cursor);
        setTextCursor(cursor);
    }
}

void LongTextEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator)) {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        removeSelection(cursor);
        cursor.insertBlock(joinFormat(Join::lineFeed));
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cutSelection();
        return;
    }
    const bool plainBackspace =
        event->key() == Qt::Key_Backspace && (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (plainBackspace || event->matches(QKeySequence::Delete)) {
        deleteBesideCursor(plainBackspace, false);
        return;
    }
    if (event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfWord)) {
        deleteBesideCursor(event->matches(QKeySequence::DeleteStartOfWord), true);
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() &&
                           (typed.front().isPrint() || (typed.front() == u'\t' && !tabChangesFocus())) &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable && textCursor().hasSelection()) {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        removeSelection(cursor);
        cursor.insertText(typed);
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LongTextEdit::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-cut")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, &LongTextEdit::cutSelection);
        } else if (action->objectName() == QLatin1String("edit-delete")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, [this] { deleteBesideCursor(false, false); });
        }
    }
    menu->exec(event->globalPos());
}

QString LongTextEdit::refusalMessage() const {
    return tr("This field takes at most %1 characters; the pasted text was not added.")
        .arg(appLocale().toString(m_maxLength));
}

bool LongTextEdit::refusedAsTooLong(const QMimeData* source) {
    const QTextCursor cursor = textCursor();
    const qsizetype kept = text().size() - textBetween(cursor.selectionStart(), cursor.selectionEnd()).size();
    if (kept + source->text().size() <= m_maxLength) {
        return false;
    }
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), refusalMessage(), viewport());
    emit refused();
    return true;
}

void LongTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || refusedAsTooLong(source)) {
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    removeSelection(cursor);
    insertInParts(cursor, source->text());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    emit pasted();
}

QMimeData* LongTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

} // namespace tallowmere
