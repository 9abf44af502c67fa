#pragma once

#include "views/TypingPause.h"
#include "views/cards/LongTextEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>

namespace tallowmere::testing {

// Twenty thousand characters of prose in one line.
inline QString longPastedLine() {
    QString line;
    while (line.size() < 20'000) {
        line += QStringLiteral("Layered porch sign in matte vinyl, ");
    }
    line.truncate(20'000);
    return line;
}

// Pastes one long line over the text of `field`, types where its second part starts, takes two
// characters back, breaks the line there and undoes that, as the owner would. `kept` is what the
// screen keeps of the field: after each step, once the typing has paused, exactly the text as edited.
// The line must be laid out in parts, so that no keystroke lays out the whole line.
inline void expectALongLineEditedWhole(QPlainTextEdit* field, const std::function<QString()>& kept) {
    ASSERT_NE(field, nullptr);
    const auto stored = [&] {
        TypingPause::writeAllNow();
        return kept();
    };
    const QString line = longPastedLine();
    QGuiApplication::clipboard()->setText(line);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(stored(), line);
    int longest = 0;
    for (QTextBlock block = field->document()->begin(); block.isValid(); block = block.next()) {
        longest = std::max(longest, block.length() - 1);
    }
    ASSERT_LE(longest, LongTextEdit::partLength) << "the pasted line is laid out whole";

    const QTextBlock second = field->document()->findBlockByNumber(1);
    const int firstPart = second.position() - 1;
    field->setTextCursor(QTextCursor(second));
    QTest::keyClicks(field, QStringLiteral("x"));
    QString expected = line;
    expected.insert(firstPart, u'x');
    EXPECT_EQ(stored(), expected);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    expected = line;
    expected.remove(firstPart - 1, 1);
    EXPECT_EQ(stored(), expected);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(stored(), QString(expected).insert(firstPart - 1, u'\n'));
    field->undo();
    EXPECT_EQ(stored(), expected);
}

} // namespace tallowmere::testing
