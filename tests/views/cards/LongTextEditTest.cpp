#include "views/cards/LongTextEdit.h"

#include "views/cards/EditSequence.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <random>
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

// A text as a plain editor holds it: each line end one line break.
QString asLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar lineEnd : {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(0xFDD0), QChar(0xFDD1)}) {
        text.replace(lineEnd, u'\n');
    }
    return text;
}

// The document position a plain editor holding the same text gives as `index`; where two parts meet,
// the start of the later part, or with `endOfPart` the end of the earlier one.
int positionOf(const LongTextEdit& editor, int index, bool endOfPart = false) {
    const QString text = asLines(editor.text());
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

// The position a plain editor holding the same text gives a document position: the length of the text
// copied from the start to it, each line end one character.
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
    return int(asLines(QApplication::clipboard()->text()).size());
}

void placeCursor(LongTextEdit& editor, int from, int to, bool endOfPart = false) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(positionOf(editor, from, endOfPart));
    cursor.setPosition(positionOf(editor, to, endOfPart), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// Where two long texts first differ and what each holds there; empty when they are equal.
std::string difference(const QString& actual, const QString& expected) {
    if (actual == expected) {
        return {};
    }
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        ++at;
    }
    const qsizetype from = std::max<qsizetype>(at - 8, 0);
    return QStringLiteral("at %1 of %2 / %3: \"%4\" instead of \"%5\"")
        .arg(at)
        .arg(actual.size())
        .arg(expected.size())
        .arg(actual.mid(from, 20), expected.mid(from, 20))
        .toStdString();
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
    // Both editors show `text` with the same selection, from `from` to `to` as a plain editor counts;
    // where two parts meet, at the start of the later one or with `endOfPart` at the end of the earlier.
    void showInBoth(const QString& text, int from, int to, bool endOfPart) {
        editor.setText(text);
        plain.setPlainText(text);
        placeCursor(editor, from, to, endOfPart);
        QTextCursor plainCursor(plain.document());
        plainCursor.setPosition(from);
        plainCursor.setPosition(to, QTextCursor::KeepAnchor);
        plain.setTextCursor(plainCursor);
    }

    LongTextEdit editor;
    QPlainTextEdit plain;
};

TEST_F(LongTextEditTest, ALongLineIsShownInPartsAndTheTextStaysWhole) {
    editor.setText(longLine());
    EXPECT_EQ(editor.document()->blockCount(), 3);
    EXPECT_LE(longestBlock(editor.document()), LongTextEdit::partLength);
    EXPECT_EQ(editor.text(), longLine());
}

// A line without a blank is cut at the part length, never inside a surrogate pair; its last part may
// run a sixteenth further rather than leave a few characters alone.
TEST_F(LongTextEditTest, ALineWithoutBlanksIsCutAtThePartLength) {
    QString line = QString(LongTextEdit::partLength - 1, u'x') + QString::fromUtf8("\U0001F600") +
                   QString(3 * LongTextEdit::partLength, u'y');
    editor.setText(line);
    EXPECT_EQ(editor.document()->firstBlock().length() - 1, LongTextEdit::partLength - 1);
    EXPECT_LE(longestBlock(editor.document()), LongTextEdit::partLength + LongTextEdit::partLength / 16);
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
        showInBoth(entry.text, entry.from, entry.to, entry.endOfPart);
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

// Every way of editing - input method commits, Qt's own removal as a drag-move makes it, a drop, word
// keys, clicks, pastes and undo - acts where two parts meet as in a plain editor, and keeps each line end
// it did not touch as it stood.
TEST_F(LongTextEditTest, EveryWayOfEditingKeepsTheLineEndsItDidNotTouch) {
    // A long line whose second word runs over the first part break, after a CRLF and before a line feed.
    const QString line = QString(3500, u'x') + " " + QString(1000, u'y') + " " + QString(5000, u'z');
    const QString text = "ab\r\n" + line + "\nend";
    const int lineStart = 3; // as a plain editor counts, the CRLF one position
    const int lineEnd = lineStart + int(line.size());
    // The text with what stands between two positions of a plain editor replaced by `put`.
    const auto edited = [&text, lineStart](int from, int to, const QString& put) {
        const auto index = [lineStart](int at) { return at < lineStart ? at : at + 1; };
        return text.left(index(from)) + put + text.mid(index(to));
    };
    const int partBreak = lineStart + int(LongTextEdit::partLength);
    const int wordStart = lineStart + 3501;
    const int wordEnd = wordStart + 1000;
    const QString flags = QString::fromUtf8("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7");
    using Edit = std::function<void(QPlainTextEdit*)>;
    const auto keys = [](std::vector<Qt::Key> list, Qt::KeyboardModifiers modifiers = {}) {
        return Edit([list, modifiers](QPlainTextEdit* edit) {
            for (Qt::Key key : list) {
                QTest::keyClick(edit, key, modifiers);
            }
        });
    };
    const auto commit = [](const QString& committed) {
        return Edit([committed](QPlainTextEdit* edit) {
            QInputMethodEvent event;
            event.setCommitString(committed);
            QApplication::sendEvent(edit, &event);
        });
    };
    const auto paste = [](const QString& pasted, Edit then = {}) {
        return Edit([pasted, then](QPlainTextEdit* edit) {
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            if (then) {
                then(edit);
            }
        });
    };
    const auto clickCursor = [](int clicks) {
        return Edit([clicks](QPlainTextEdit* edit) {
            edit->ensureCursorVisible();
            const QPoint point = edit->cursorRect().center() + QPoint(1, 0);
            QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, point);
            if (clicks == 3) {
                QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, point);
            }
            QTest::keyClicks(edit, "Q");
        });
    };
    const auto undoAfter = [](Edit edit) {
        return Edit([edit](QPlainTextEdit* shown) {
            edit(shown);
            shown->undo();
        });
    };
    const struct {
        const char* name;
        int from;
        int to;
        bool endOfPart;
        Edit edit;
        QString expected;
    } cases[] = {
        {"an input method commit from a line start into a later part", lineStart, partBreak + 100, false,
         commit("é"), edited(lineStart, partBreak + 100, "é")},
        {"Qt's own removal from a line start into a later part", lineStart, partBreak + 100, false,
         [](QPlainTextEdit* edit) { edit->textCursor().removeSelectedText(); },
         edited(lineStart, partBreak + 100, "")},
        {"an emoji committed from a line start into the next line", lineStart, lineEnd + 2, false,
         commit(QString::fromUtf8("\U0001F600")),
         edited(lineStart, lineEnd + 2, QString::fromUtf8("\U0001F600"))},
        {"a dead key committed at the start of a part", partBreak, partBreak, false, commit("é"),
         edited(partBreak, partBreak, "é")},
        {"CJK committed over a part break", partBreak - 5, partBreak + 5, false, commit("漢字"),
         edited(partBreak - 5, partBreak + 5, "漢字")},
        {"Right at the end of a part, then typing", partBreak, partBreak, true,
         keys({Qt::Key_Right, Qt::Key_Q}), edited(partBreak + 1, partBreak + 1, "q")},
        {"Left at the start of a part, then typing", partBreak, partBreak, false,
         keys({Qt::Key_Left, Qt::Key_Q}), edited(partBreak - 1, partBreak - 1, "q")},
        {"Ctrl+Backspace in a word over a part break", partBreak + 100, partBreak + 100, false,
         keys({Qt::Key_Backspace}, Qt::ControlModifier), edited(wordStart, partBreak + 100, "")},
        {"Ctrl+Delete in a word over a part break", partBreak - 100, partBreak - 100, false,
         keys({Qt::Key_Delete}, Qt::ControlModifier), edited(partBreak - 100, wordEnd + 1, "")},
        {"Ctrl+Left in a word over a part break, then typing", partBreak + 100, partBreak + 100, false,
         [](QPlainTextEdit* edit) {
             QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier);
             QTest::keyClicks(edit, "Q");
         },
         edited(wordStart, wordStart, "Q")},
        {"a double click on a word over a part break, then typing", partBreak - 100, partBreak - 100, false,
         clickCursor(2), edited(wordStart, wordEnd, "Q")},
        {"a triple click on a long line, then typing", partBreak - 100, partBreak - 100, false,
         clickCursor(3), edited(lineStart, lineEnd + 1, "Q")},
        {"Backspace pressed up to a part break, then undone", partBreak + 3, partBreak + 3, false,
         undoAfter(keys({Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace})), text},
        {"Delete pressed up to a part break, then undone", partBreak - 3, partBreak - 3, false,
         undoAfter(keys({Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete})), text},
        {"a paste at the start, then undone", 0, 0, false, undoAfter(paste("pasted\r\nlines")), text},
        {"a paste over a part break, then undone", partBreak - 2, partBreak + 2, false,
         undoAfter(paste("pasted\r\nlines")), text},
        {"flags pasted where a part fills up, then Delete", partBreak - 3, partBreak - 3, false,
         paste(flags, keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete})),
         edited(partBreak - 3, partBreak - 3, flags.mid(4))},
        {"a lone carriage return pasted, then Return", 2, 2, false, paste("\r", keys({Qt::Key_Return})),
         edited(2, 2, "\r\r\n")},
        {"an empty paste over a selection", 10, 20, false, paste(QString()), text},
        {"a paragraph separator and a frame mark pasted", 10, 10, false, paste("1\u20292\uFDD03"),
         edited(10, 10, "1\u20292\uFDD03")},
    };
    for (const auto& entry : cases) {
        showInBoth(text, entry.from, entry.to, entry.endOfPart);
        entry.edit(&editor);
        entry.edit(&plain);
        EXPECT_EQ(difference(asLines(entry.expected), plain.toPlainText()), "") << entry.name;
        EXPECT_EQ(difference(editor.text(), entry.expected), "") << entry.name;
        EXPECT_EQ(indexAt(editor, editor.textCursor().anchor()), plain.textCursor().anchor()) << entry.name;
        EXPECT_EQ(indexAt(editor, editor.textCursor().position()), plain.textCursor().position())
            << entry.name;
        while (editor.document()->isUndoAvailable()) {
            editor.undo();
        }
        EXPECT_EQ(difference(editor.text(), text), "") << entry.name;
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

// Line ends are kept as typed or pasted, in the text and in what is copied, a paragraph separator in a
// paste included; showing the same text again leaves the cursor where the owner put it.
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
    const QString pasted = text + "." + QString::fromUtf8("\rOld Mac line\r\nWindows line\u2029Last");
    EXPECT_EQ(editor.text(), pasted);
    editor.selectAll();
    editor.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), pasted);
    QTest::keyClick(&editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.text(), "Porch sign24 x 36 inches\r\nWhite vinyl.\rOld Mac line\r\nWindows line" +
                                 QString(QChar::ParagraphSeparator) + "Last");
    editor.undo();
    EXPECT_EQ(editor.text(), pasted);
}

// A new text shows from its start, as in a plain editor, also where the text before was scrolled down.
TEST_F(LongTextEditTest, ANewTextShowsFromItsStart) {
    QStringList lines;
    for (int line = 1; line <= 60; ++line)
        lines << QStringLiteral("Line %1").arg(line);
    for (QPlainTextEdit* shown : {static_cast<QPlainTextEdit*>(&editor), &plain}) {
        if (shown == &editor)
            editor.setText(lines.join(u'\n'));
        else
            plain.setPlainText(lines.join(u'\n'));
        shown->moveCursor(QTextCursor::End);
        shown->ensureCursorVisible();
        ASSERT_GT(shown->verticalScrollBar()->value(), 0);
    }
    lines.first() = QStringLiteral("Another text");
    editor.setText(lines.join(u'\n'));
    plain.setPlainText(lines.join(u'\n'));
    EXPECT_EQ(plain.verticalScrollBar()->value(), 0);
    EXPECT_EQ(editor.verticalScrollBar()->value(), 0);
    EXPECT_EQ(editor.textCursor().position(), 0);
}

// What an input method goes on composing after committing a line end shows on the new line only.
TEST_F(LongTextEditTest, WhatIsComposedAfterACommittedLineEndShowsOnTheNewLine) {
    editor.setText(QStringLiteral("Porch sign\r"));
    editor.moveCursor(QTextCursor::End);
    QInputMethodEvent composing(QStringLiteral("ni"), {});
    QApplication::sendEvent(&editor, &composing);
    QInputMethodEvent committed(QStringLiteral("zh"), {});
    committed.setCommitString(QStringLiteral("你\n"));
    QApplication::sendEvent(&editor, &committed);
    EXPECT_EQ(editor.text(), QStringLiteral("Porch sign\r你\n"));
    QStringList shown;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        shown << block.text() + "[" + block.layout()->preeditAreaText() + "]";
    }
    EXPECT_EQ(shown.join(u'/'), QStringLiteral("Porch sign[]/你[]/[zh]"));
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

// The first difference between the editors that scripted steps of EditSequence meet, run in order until
// one does; empty when none does.
std::string firstDifference(std::initializer_list<std::function<QString()>> steps) {
    for (const auto& step : steps) {
        const QString difference = step();
        if (!difference.isEmpty()) {
            return difference.toStdString();
        }
    }
    return {};
}

// Drops from another program and drag-moves of the selection, of short texts and of texts longer than a
// part, at every position around a part end, then undone: the editor beside a plain one (EditSequence).
TEST(LongTextEditAgainstPlainEditor, DropsAndDragMovesAroundAPartEndActAsInAPlainEditor) {
    EditSequence sequence;
    // As measured: "x" dropped one character before the first part of a long line ends, and a selection
    // over the part break dragged after it.
    sequence.reset(LongTextEdit::partLength);
    EXPECT_EQ(
        firstDifference({[&] { return sequence.paste(QString(5000, u'a')); },
                         [&] { return sequence.drop(4095, QStringLiteral("x"), true); },
                         [&] { return sequence.undo(); }, [&] { return sequence.place(4090, 4100, false); },
                         [&] { return sequence.dragTo(4500, false); }, [&] { return sequence.undo(); }}),
        "");

    const int partLength = 16;
    const QString line(40, u'a');
    const QString texts[] = {QStringLiteral("x"), QStringLiteral("x\ry"), QString(partLength + 4, u'b')};
    const struct {
        int from;
        int to;
    } selections[] = {
        {partLength - 3, partLength + 3}, {2, 5}, {partLength + 4, partLength + 8}, {0, partLength + 5}};
    for (int at :
         {partLength - 2, partLength - 1, partLength, partLength + 1, partLength + 2, partLength + 6}) {
        for (bool endOfPart : {false, true}) {
            for (const QString& text : texts) {
                sequence.reset(partLength);
                EXPECT_EQ(firstDifference({[&] { return sequence.paste(line); },
                                           [&] { return sequence.drop(at, text, endOfPart); },
                                           [&] { return sequence.undo(); }}),
                          "")
                    << text.size() << " characters dropped at " << at;
            }
            for (const auto& selection : selections) {
                sequence.reset(partLength);
                EXPECT_EQ(
                    firstDifference({[&] { return sequence.paste(line); },
                                     [&] { return sequence.place(selection.from, selection.to, endOfPart); },
                                     [&] { return sequence.dragTo(at, endOfPart); },
                                     [&] { return sequence.undo(); }}),
                    "")
                    << selection.from << ".." << selection.to << " dragged to " << at;
            }
        }
    }
}

// However a lone carriage return comes to stand right before a line feed, the text reads back with the
// line ends the field shows (EditSequence checks both).
TEST(LongTextEditAgainstPlainEditor, ALoneCarriageReturnMeetingALineFeedReadsBackAsShown) {
    EditSequence sequence;
    const QString loneReturn = QStringLiteral("\r");
    const QString between = QStringLiteral("a\rb\nc");
    const struct {
        const char* name;
        QString start;
        std::function<QString()> meet;
    } cases[] = {
        {"a line feed pasted after it", loneReturn, [&] { return sequence.paste(QStringLiteral("\n")); }},
        {"a line feed pasted after it, undone and pasted again", loneReturn,
         [&] {
             return sequence.paste(QStringLiteral("\n")).append(sequence.undo()).append(sequence.redo());
         }},
        {"what was typed between undone", loneReturn,
         [&] {
             return sequence.paste(QStringLiteral("\n"))
                 .append(sequence.place(1, 1, false))
                 .append(sequence.paste(QStringLiteral("z")))
                 .append(sequence.undo());
         }},
        {"what stands between deleted", between,
         [&] { return sequence.place(2, 3, false).append(sequence.press(Qt::Key_Delete, {})); }},
        {"what stands between taken back with Backspace", between,
         [&] { return sequence.place(3, 3, false).append(sequence.press(Qt::Key_Backspace, {})); }},
        {"what stands between cut", between,
         [&] { return sequence.place(2, 3, false).append(sequence.copy(true)); }},
        {"what stands between replaced by nothing by an input method", between,
         [&] { return sequence.place(3, 3, false).append(sequence.commit(QString(), 1)); }},
        {"what stands between dragged away", between,
         [&] { return sequence.place(2, 3, false).append(sequence.dragTo(5, false)); }},
        {"a text ending in it dropped before a line feed", QStringLiteral("a\nb"),
         [&] { return sequence.drop(1, QStringLiteral("x\r"), false); }},
    };
    for (const auto& entry : cases) {
        sequence.reset(LongTextEdit::partLength);
        EXPECT_EQ(firstDifference({[&] { return sequence.paste(entry.start); }, entry.meet}), "")
            << entry.name;
    }
}

// What an input method commits reads back as committed, a line feed as a line feed, whatever line end
// stands before the line it goes into; so does what was typed or pasted at the start of that line
// (EditSequence).
TEST(LongTextEditAgainstPlainEditor, AnInputMethodsLineEndsReadBackAsCommitted) {
    EditSequence sequence;
    const auto typed = [&sequence](const QString& text) {
        QString difference;
        for (QChar c : text) {
            difference += sequence.type(c);
        }
        return difference;
    };
    const QString lineFeed = QStringLiteral("\n");
    const struct {
        const char* name;
        QString start;
        std::function<QString()> edit;
    } cases[] = {
        {"a line feed after a lone carriage return", QStringLiteral("\r"),
         [&] { return sequence.commit(lineFeed, 0); }},
        {"a line feed after text typed after a lone carriage return", QStringLiteral("a\r"),
         [&] { return typed("bc").append(sequence.commit(lineFeed, 0)); }},
        {"a line feed after text typed after a lone carriage return that was then deleted",
         QStringLiteral("\r"),
         [&] {
             return typed("abc")
                 .append(sequence.place(1, 1, false))
                 .append(sequence.press(Qt::Key_Backspace, {}))
                 .append(sequence.place(3, 3, false))
                 .append(sequence.commit(lineFeed, 0));
         }},
        {"a line feed after text pasted after a lone carriage return", QStringLiteral("a\r"),
         [&] { return sequence.paste(QStringLiteral("bc")).append(sequence.commit(lineFeed, 0)); }},
        {"a line feed after a CRLF", QStringLiteral("a\r\n"), [&] { return sequence.commit(lineFeed, 0); }},
        {"a line feed after a paragraph separator", QStringLiteral("a\u2029"),
         [&] { return sequence.commit(lineFeed, 0); }},
        {"a line feed after a frame mark", QStringLiteral("a\uFDD0"),
         [&] { return typed("b").append(sequence.commit(lineFeed, 0)); }},
        {"a line feed over the text after a lone carriage return", QStringLiteral("a\rbc"),
         [&] { return sequence.place(2, 4, false).append(sequence.commit(lineFeed, 0)); }},
        {"line ends of every kind after a lone carriage return", QStringLiteral("a\r"),
         [&] { return sequence.commit(QStringLiteral("b\nc\r\nd\re\u2029f\uFDD1g\n"), 0); }},
        {"a lone carriage return after a line feed", QStringLiteral("a\n"),
         [&] { return sequence.commit(QStringLiteral("\r"), 0); }},
        {"a line feed replacing what was typed after a lone carriage return", QStringLiteral("a\r"),
         [&] { return typed("bc").append(sequence.commit(QStringLiteral("x\ny"), 2)); }},
        {"a line feed, undone and redone", QStringLiteral("\r"),
         [&] { return sequence.commit(lineFeed, 0).append(sequence.undo()).append(sequence.redo()); }},
        {"a line feed and a line, then a key typed and undone", QStringLiteral("\r"),
         [&] {
             return sequence.commit(QStringLiteral("\nP.S."), 0).append(typed("x")).append(sequence.undo());
         }},
    };
    for (const auto& entry : cases) {
        sequence.reset(LongTextEdit::partLength);
        EXPECT_EQ(firstDifference({[&] { return sequence.paste(entry.start); }, entry.edit}), "")
            << entry.name;
    }
}

// A run of Backspace and Delete presses that reaches over part breaks undoes in one step, either way and
// both ways mixed, as in a plain editor (EditSequence).
TEST(LongTextEditAgainstPlainEditor, PressesOverAPartBreakUndoInOneStep) {
    EditSequence sequence;
    const int partLength = 8;
    QString line;
    while (line.size() < 30) {
        line += QChar(char16_t(u'a' + line.size() % 26));
    }
    const int backspace = Qt::Key_Backspace;
    const int del = Qt::Key_Delete;
    const struct {
        const char* name;
        int at;
        bool endOfPart;
        std::vector<int> keys;
    } runs[] = {
        {"Backspace from the second part into the first",
         partLength + 2,
         false,
         {backspace, backspace, backspace, backspace}},
        {"Delete from the first part into the second", partLength - 2, true, {del, del, del, del}},
        {"Backspace from the start of a part", partLength, false, {backspace, backspace}},
        {"Delete from the end of a part", partLength, true, {del, del}},
        {"Delete and Backspace around a part break", partLength, true, {del, backspace, del, backspace}},
        {"Backspace over two part breaks", 2 * partLength + 2, false, std::vector<int>(12, backspace)},
        {"Delete over two part breaks", 2, false, std::vector<int>(12, del)},
    };
    for (const auto& run : runs) {
        sequence.reset(partLength);
        std::string difference =
            firstDifference({[&] { return sequence.paste(line); },
                             [&] { return sequence.place(run.at, run.at, run.endOfPart); }});
        for (int key : run.keys) {
            if (difference.empty()) {
                difference = sequence.press(key, {}).toStdString();
            }
        }
        if (difference.empty()) {
            difference = sequence.undo().toStdString();
        }
        EXPECT_EQ(difference, "") << run.name;
    }
}

// The editor beside a plain one through the same random edits, compared after every step (EditSequence);
// parts of a few characters bring every kind of edit to a part break, and the last seeds use the real
// part length. Longer runs: scripts/fuzz long_text_edit.
TEST(LongTextEditAgainstPlainEditor, EveryEditLeavesThePlainEditorsTextWithItsLineEnds) {
    const struct {
        unsigned seed;
        qsizetype partLength;
        int steps;
    } runs[] = {{1, 8, 60},
                {2, 8, 60},
                {3, 12, 60},
                {4, 12, 60},
                {5, 16, 60},
                {6, 16, 60},
                {7, 24, 60},
                {8, 40, 60},
                {9, LongTextEdit::partLength, 30},
                {10, LongTextEdit::partLength, 30}};
    EditSequence sequence;
    for (const auto& run : runs) {
        std::mt19937 random(run.seed);
        const EditSequence::Choose choose = [&random](int bound) { return int(random() % unsigned(bound)); };
        sequence.reset(run.partLength);
        for (int step = 0; step < run.steps; ++step) {
            const QString failure = sequence.step(choose);
            ASSERT_TRUE(failure.isEmpty()) << "seed " << run.seed << ", parts of " << run.partLength
                                           << ", step " << step << ": " << failure.toStdString();
        }
    }
}

} // namespace
} // namespace tallowmere
