#include "views/cards/LongTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>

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

class LongTextEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        editor.resize(400, 300);
        editor.show();
        editor.setFocus();
        editor.setText(longLine());
    }
    // The editor's position of a character of the text, which holds no line break.
    int positionOf(int index) {
        int position = index;
        while (position - editor.document()->findBlock(position).blockNumber() < index) {
            ++position;
        }
        return position;
    }
    void select(int from, int to) {
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(positionOf(from));
        cursor.setPosition(positionOf(to), QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    }
    // The part break that ends the first part, as the index of the text's next character.
    int firstPartEnd() { return editor.document()->firstBlock().length() - 1; }

    LongTextEdit editor;
};

TEST_F(LongTextEditTest, ALongLineIsShownInPartsAndTheTextStaysWhole) {
    EXPECT_EQ(editor.document()->blockCount(), 3);
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_LE(block.length() - 1, LongTextEdit::partLength);
    }
    EXPECT_EQ(editor.text(), longLine());
}

// Each edit the owner makes gives the text the same edit, wherever the parts meet.
TEST_F(LongTextEditTest, EditsChangeTheWholeTextAsTyped) {
    const QString line = longLine();
    const int end = firstPartEnd();
    const struct {
        const char* name;
        std::function<void()> edit;
        QString expected;
    } cases[] = {
        {"typing at the start",
         [&] {
             select(0, 0);
             QTest::keyClicks(&editor, "Q");
         },
         "Q" + line},
        {"a line break in a part",
         [&] {
             select(100, 100);
             QTest::keyClick(&editor, Qt::Key_Return);
         },
         line.left(100) + "\n" + line.mid(100)},
        {"a line break where two parts meet",
         [&] {
             select(end, end);
             QTest::keyClick(&editor, Qt::Key_Return);
         },
         line.left(end) + "\n" + line.mid(end)},
        {"backspace where two parts meet",
         [&] {
             QTextCursor cursor = editor.textCursor();
             cursor.setPosition(editor.document()->findBlockByNumber(1).position());
             editor.setTextCursor(cursor);
             QTest::keyClick(&editor, Qt::Key_Backspace);
         },
         line},
        {"typing over a selection across parts",
         [&] {
             select(end - 10, end + 10);
             QTest::keyClicks(&editor, "Z");
         },
         line.left(end - 10) + "Z" + line.mid(end + 10)},
        {"deleting everything after a part",
         [&] {
             select(end + 1, int(line.size()));
             QTest::keyClick(&editor, Qt::Key_Delete);
         },
         line.left(end + 1)},
    };
    for (const auto& entry : cases) {
        editor.setText(QString());
        editor.setText(line);
        entry.edit();
        EXPECT_EQ(editor.text(), entry.expected) << entry.name;
    }
}

TEST_F(LongTextEditTest, APastedLongLineIsShownInPartsAndCopiedWithoutTheirBreaks) {
    const QString line = longLine();
    QApplication::clipboard()->setText(line);
    select(50, 50);
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), line.left(50) + line + line.mid(50));
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_LE(block.length() - 1, 2 * LongTextEdit::partLength);
    }

    select(0, 9000);
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), editor.text().left(9000));
}

// Line ends are kept as given; showing the same text again leaves the cursor where the owner put it.
TEST_F(LongTextEditTest, TheTextKeepsItsLineEndsAndShowingItAgainChangesNothing) {
    const QString text = QStringLiteral("Porch sign\r\n24 x 36 inches\r\nWhite vinyl");
    editor.setText(text);
    EXPECT_EQ(editor.toPlainText(), "Porch sign\n24 x 36 inches\nWhite vinyl");
    EXPECT_EQ(editor.text(), text);
    editor.moveCursor(QTextCursor::End);
    editor.setText(text);
    EXPECT_EQ(editor.textCursor().position(), editor.document()->characterCount() - 1);
    QTest::keyClicks(&editor, ".");
    EXPECT_EQ(editor.text(), "Porch sign\n24 x 36 inches\nWhite vinyl.");
}

} // namespace
} // namespace tallowmere
