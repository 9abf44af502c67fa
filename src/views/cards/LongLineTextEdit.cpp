#include "views/cards/LongLineTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace tallowmere {

namespace {

// Set on a block that goes on from the one before it: the break between them is no line break of the
// text. A block format is kept by undo and redo with the block.
constexpr int goesOnProperty = QTextFormat::UserProperty + 1;

bool goesOn(const QTextBlock& block) {
    return block.blockFormat().boolProperty(goesOnProperty);
}

QTextBlockFormat blockFormat(bool goingOn) {
    QTextBlockFormat format;
    if (goingOn) {
        format.setProperty(goesOnProperty, true);
    }
    return format;
}

// A block's characters as the plain text of the document reads them.
QString plainText(QString text) {
    text.replace(QChar::LineSeparator, u'\n').replace(QChar::Nbsp, u' ');
    return text;
}

// Where the piece of `line` that starts at `from` ends: after a blank near its full length when there is
// one, never inside a surrogate pair.
qsizetype pieceEnd(const QString& line, qsizetype from) {
    qsizetype end = from + LongLineTextEdit::pieceLength;
    if (end >= line.size()) {
        return line.size();
    }
    const qsizetype blank = line.lastIndexOf(u' ', end - 1);
    if (blank >= end - 200) {
        return blank + 1;
    }
    if (line.at(end - 1).isHighSurrogate()) {
        --end;
    }
    return end;
}

// Inserts `text` at the cursor, its line breaks as blocks of their own and its long lines in pieces.
void insertInPieces(QTextCursor& cursor, const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n')
        .replace(QChar::ParagraphSeparator, u'\n');
    qsizetype lineStart = 0;
    while (true) {
        qsizetype lineEnd = lines.indexOf(u'\n', lineStart);
        if (lineEnd < 0) {
            lineEnd = lines.size();
        }
        const QString line = lines.mid(lineStart, lineEnd - lineStart);
        qsizetype from = 0;
        do {
            const qsizetype end = pieceEnd(line, from);
            if (from > 0) {
                cursor.insertBlock(blockFormat(true));
            }
            cursor.insertText(line.mid(from, end - from));
            from = end;
        } while (from < line.size());
        if (lineEnd >= lines.size()) {
            return;
        }
        cursor.insertBlock(blockFormat(false));
        lineStart = lineEnd + 1;
    }
}

} // namespace

LongLineTextEdit::LongLineTextEdit(int minLines, int maxLines, QWidget* parent)
    : GrowingTextEdit(minLines, maxLines, parent) {}

QString LongLineTextEdit::text() const {
    QString text;
    text.reserve(document()->characterCount());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin() && !goesOn(block)) {
            text += u'\n';
        }
        text += block.text();
    }
    return plainText(text);
}

void LongLineTextEdit::setText(const QString& text) {
    clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    insertInPieces(cursor, text);
    cursor.endEditBlock();
    document()->clearUndoRedoStacks();
    setTextCursor(QTextCursor(document()));
}

void LongLineTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || refusedAsTooLong(source)) {
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertInPieces(cursor, source->text());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* LongLineTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QString selected;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        if (block.position() > start && !goesOn(block)) {
            selected += u'\n';
        }
        const int from = std::max(start - block.position(), 0);
        const int to = std::min(end - block.position(), block.length() - 1);
        selected += block.text().mid(from, std::max(to - from, 0));
    }
    auto* data = new QMimeData;
    data->setText(plainText(selected));
    return data;
}

void LongLineTextEdit::keyPressEvent(QKeyEvent* event) {
    QTextCursor cursor = textCursor();
    const bool plainKey = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plainKey && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A new line of the text, whether or not the block it starts in went on from another.
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.insertBlock(blockFormat(false));
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    // The break between two pieces is no character: Backspace and Delete step over it to the one beside.
    if (plainKey && !cursor.hasSelection()) {
        const bool backOverBreak =
            event->key() == Qt::Key_Backspace && cursor.atBlockStart() && goesOn(cursor.block());
        const bool forwardOverBreak = event->key() == Qt::Key_Delete && cursor.atBlockEnd() &&
                                      cursor.block().next().isValid() && goesOn(cursor.block().next());
        if (backOverBreak || forwardOverBreak) {
            cursor.movePosition(backOverBreak ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
            setTextCursor(cursor);
            keyPressEvent(event);
            return;
        }
    }
    GrowingTextEdit::keyPressEvent(event);
}

} // namespace tallowmere
