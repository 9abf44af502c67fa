#include "views/cards/LongTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tallowmere {
namespace {

// Ten thousand characters in one line, with a blank now and then: shown in three parts.
QString longLine() {
    QString line;
    for (int i = 0; line.size() < 10'000; ++i) {
        line += QStringLiteral("word%1 ").arg(i);
    }
    line.truncate(10'000);
    return line;
}

// The document position of the text's character `index`; where two parts meet, the start of the later
// part, or with `endOfPart` the end of the earlier one.
int positionOf(const LongTextEdit& editor, int index, bool endOfPart = false) {
    const QString text = editor.text();
    int seen = 0;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1;
        const bool partFollows = block.next().isValid() && text.mid(seen + length, 1) != "\n";
        if (index < seen + length || (index == seen + length && (endOfPart || !partFollows))) {
            return block.position() + index - seen;
        }
        seen += length + (partFollows ? 0 : 1);
    }
    return editor.document()->characterCount() - 1;
}

// The index in the text of a document position: the length of the text copied from the start to it.
int indexAt(LongTextEdit& editor, int position) {
    if (position == 0) {
        return 0;
    }
    const QTextCursor kept = editor.textCursor();
    QTextCursor upTo(editor.document());
    upTo.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(upTo);
    editor.copy();
    editor.setTextCursor(kept);
    return int(QApplication::clipboard()->text().size());
}

void placeCursor(LongTextEdit& editor, int from, int to, bool endOfPart = false) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(positionOf(editor, from, endOfPart));
    cursor.setPosition(positionOf(editor, to, endOfPart), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

int longestBlock(const QTextDocument* document) {
    int longest = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        longest = std::max(longest, block.length() - 1);
    }
    return longest;
}

class LongTextEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (QPlainTextEdit* shown : {static_cast<QPlainTextEdit*>(&editor), &plain}) {
            shown->resize(400, 300);
            shown->show();
        }
    }
    // The end of the first part, as an index of the text.
    int firstPartEnd() { return editor.document()->firstBlock().length() - 1; }

    LongTextEdit editor;
    QPlainTextEdit plain;
};

TEST_F(LongTextEditTest, ALongLineIsShownInPartsAndTheTextStaysWhole) {
    editor.setText(longLine());
    EXPECT_EQ(editor.document()->blockCount(), 3);
    EXPECT_LE(longestBlock(editor.document()), LongTextEdit::partLength);
    EXPECT_EQ(editor.text(), longLine());
}

// A line without a blank is cut at the part length, never inside a surrogate pair.
TEST_F(LongTextEditTest, ALineWithoutBlanksIsCutAtThePartLength) {
    QString line = QString(LongTextEdit::partLength - 1, u'x') + QString::fromUtf8("\U0001F600") +
                   QString(3 * LongTextEdit::partLength, u'y');
    editor.setText(line);
    EXPECT_EQ(editor.document()->firstBlock().length() - 1, LongTextEdit::partLength - 1);
    EXPECT_LE(longestBlock(editor.document()), LongTextEdit::partLength);
    EXPECT_EQ(editor.text(), line);
}

// Each edit, made where two parts meet or across them, changes the text as it changes a plain editor's;
// undo gives the text back and redo the edit again.
TEST_F(LongTextEditTest, KeysActOnTheTextAsInAPlainEditor) {
    const QString line = longLine();
    editor.setText(line);
    const int end = firstPartEnd();
    const int secondEnd = end + editor.document()->findBlockByNumber(1).length() - 1;
    const QString twoLines = line.left(6000) + "\n" + line.mid(6000);
    using Keys = std::function<void(QWidget*)>;
    const auto keys = [](std::vector<Qt::Key> list, Qt::KeyboardModifiers modifiers = {}) {
        return Keys([list, modifiers](QWidget* widget) {
            for (Qt::Key key : list) {
                QTest::keyClick(widget, key, modifiers);
            }
        });
    };
    const struct {
        const char* name;
        QString text;
        int from;
        int to;
        bool endOfPart;
        Keys keys;
    } cases[] = {
        {"typing at the start of a part", line, end, end, false,
         [](QWidget* w) { QTest::keyClicks(w, "Q"); }},
        {"typing at the end of a part", line, end, end, true, [](QWidget* w) { QTest::keyClicks(w, "Q"); }},
        {"backspace at the start of a part", line, end, end, false, keys({Qt::Key_Backspace})},
        {"backspace twice at the start of a part", line, end, end, false,
         keys({Qt::Key_Backspace, Qt::Key_Backspace})},
        {"delete at the end of a part", line, end, end, true, keys({Qt::Key_Delete})},
        {"delete at the start of a part", line, end, end, false, keys({Qt::Key_Delete})},
        {"a word deleted backwards at the start of a part", line, end, end, false,
         keys({Qt::Key_Backspace}, Qt::ControlModifier)},
        {"return where two parts meet", line, end, end, false, keys({Qt::Key_Return})},
        {"return then backspace where two parts meet", line, end, end, true,
         keys({Qt::Key_Return, Qt::Key_Backspace})},
        {"shift+return where two parts meet", line, end, end, false,
         keys({Qt::Key_Return}, Qt::ShiftModifier)},
        {"keypad enter where two parts meet", line, end, end, false,
         keys({Qt::Key_Enter}, Qt::KeypadModifier)},
        {"typing over a selection across parts", line, end - 10, end + 10, false,
         [](QWidget* w) { QTest::keyClicks(w, "Z"); }},
        {"deleting a selection from a part's start into the next line", twoLines, end, 6010, false,
         keys({Qt::Key_Delete})},
        {"deleting a whole part, then on where it was", line, end, secondEnd, false,
         keys({Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Backspace})},
        {"cutting from a part's start to the line's end", twoLines, end, 6000, false,
         keys({Qt::Key_X}, Qt::ControlModifier)},
        {"deleting the line end after an emptied part", twoLines, end, 6000, false,
         keys({Qt::Key_Delete, Qt::Key_Delete})},
        {"backspace over the line end after an emptied part", twoLines, end, 6000, false,
         keys({Qt::Key_Delete, Qt::Key_Right, Qt::Key_Backspace, Qt::Key_Backspace})},
    };
    for (const auto& entry : cases) {
        editor.setText(entry.text);
        plain.setPlainText(entry.text);
        placeCursor(editor, entry.from, entry.to, entry.endOfPart);
        QTextCursor plainCursor(plain.document());
        plainCursor.setPosition(entry.from);
        plainCursor.setPosition(entry.to, QTextCursor::KeepAnchor);
        plain.setTextCursor(plainCursor);
        entry.keys(&editor);
        entry.keys(&plain);
        const QString edited = plain.toPlainText();
        EXPECT_EQ(editor.text(), edited) << entry.name;
        EXPECT_EQ(indexAt(editor, editor.textCursor().position()), plain.textCursor().position())
            << entry.name;
        while (editor.document()->isUndoAvailable()) {
            editor.undo();
        }
        EXPECT_EQ(editor.text(), entry.text) << entry.name;
        while (editor.document()->isRedoAvailable()) {
            editor.redo();
        }
        EXPECT_EQ(editor.text(), edited) << entry.name;
    }
}

TEST_F(LongTextEditTest, APastedLongLineIsShownInPartsAndCopiedWhole) {
    editor.setText(longLine());
    const QString line = longLine();
    QApplication::clipboard()->setText(line);
    editor.setFocus();
    placeCursor(editor, 50, 50);
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), line.left(50) + line + line.mid(50));
    EXPECT_LE(longestBlock(editor.document()), 2 * LongTextEdit::partLength);

    placeCursor(editor, 0, 9000);
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), editor.text().left(9000));

    editor.undo();
    EXPECT_EQ(editor.text(), line);
    editor.redo();
    EXPECT_EQ(editor.text(), line.left(50) + line + line.mid(50));
}

// Line ends are kept as typed or pasted, in the text and in what is copied; a paragraph separator in a
// paste is a line break; showing the same text again leaves the cursor where the owner put it.
TEST_F(LongTextEditTest, TheTextKeepsItsLineEndsAndShowingItAgainChangesNothing) {
    const QString text = QStringLiteral("Porch sign\r\n24 x 36 inches\r\nWhite vinyl");
    editor.setText(text);
    EXPECT_EQ(editor.toPlainText(), "Porch sign\n24 x 36 inches\nWhite vinyl");
    EXPECT_EQ(editor.text(), text);
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_FALSE(editor.textCursor().hasSelection());
    editor.setFocus();
    editor.moveCursor(QTextCursor::End);
    editor.setText(text);
    EXPECT_EQ(editor.textCursor().position(), editor.document()->characterCount() - 1);
    QTest::keyClicks(&editor, ".");
    EXPECT_EQ(editor.text(), text + ".");

    QApplication::clipboard()->setText(QString::fromUtf8("\rOld Mac line\r\nWindows line\u2029Last"));
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    const QString pasted = text + "." + "\rOld Mac line\r\nWindows line\nLast";
    EXPECT_EQ(editor.text(), pasted);
    editor.selectAll();
    editor.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), pasted);
    QTest::keyClick(&editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.text(), "Porch sign24 x 36 inches\r\nWhite vinyl.\rOld Mac line\r\nWindows line\nLast");
    editor.undo();
    EXPECT_EQ(editor.text(), pasted);
}

// A paste that would make the text longer than the field takes is refused at the field.
TEST_F(LongTextEditTest, APastePastTheLimitIsRefused) {
    LongTextEdit capped(20);
    int refusals = 0;
    QObject::connect(&capped, &LongTextEdit::refused, [&] { ++refusals; });
    capped.setText(QStringLiteral("Banner"));
    capped.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QString(15, u'x'));
    capped.paste();
    EXPECT_EQ(capped.text(), "Banner");
    EXPECT_EQ(refusals, 1);
    QApplication::clipboard()->setText(QString(14, u'x'));
    capped.paste();
    EXPECT_EQ(capped.text(), "Banner" + QString(14, u'x'));
    EXPECT_EQ(refusals, 1);
}

} // namespace
} // namespace tallowmere
