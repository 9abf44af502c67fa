#pragma once

#include <QString>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

class QTextDocument;

namespace tallowmere {

// The document of a LongTextEdit: its text shown in blocks, a long line in several blocks, its parts.
// What stands in the text before each block - the line end typed or pasted there, or nothing where a
// line goes on in its next part - is kept in the character format of the separator before the block.
// Qt removes and brings back a separator with its format on every edit, undo and redo included, so the
// text read back keeps every line end that an edit did not touch, whatever path the edit took.
class LongTextParts {
public:
    LongTextParts(QTextDocument* document, qsizetype partLength);

    qsizetype partLength() const { return m_partLength; }

    // The text between two positions of the document, line ends as typed or pasted; a line feed right
    // after a lone carriage return as CRLF, so that the two read back as the two line ends shown.
    QString textBetween(int from, int to) const;
    // How many characters of `text` from `at` make one line end; 0 where the line goes on.
    static qsizetype lineEndLength(QStringView text, qsizetype at);
    // True when `block` goes on the line of the block before it.
    static bool isPartStart(const QTextBlock& block);
    // The first and the last block of the line `block` is a part of.
    static QTextBlock lineStart(QTextBlock block);
    static QTextBlock lineEnd(QTextBlock block);
    // True when `text` holds a line end.
    static bool holdsLineEnd(QStringView text);
    // True when some character of the text stands between two positions, not only part breaks.
    bool holdsText(int from, int to) const;
    // True when the separator after `position` only divides two parts of a line.
    bool isPartBreakAt(int position) const;

    // The format text put in takes where a cursor gives `format`: at the start of an empty line a cursor
    // gives the format of the line end before it, whose kind stays with that line end.
    static QTextCharFormat textFormat(QTextCharFormat format);
    // Inserts `text` at the cursor: its line ends as blocks, its long lines in parts, each part cut
    // between grapheme clusters; its characters take the text format of `format`.
    void insert(QTextCursor& cursor, QStringView text, const QTextCharFormat& format) const;
    // Inserts `text`, an input method's commit, at the cursor as a plain editor does, undo steps included:
    // its lines whole, however long, each line end of the kind committed. The characters before its
    // first line end take the text format of `format`, the others the format of the line end before them.
    static void insertCommitted(QTextCursor& cursor, QStringView text, const QTextCharFormat& format);
    // Inserts a typed line end, a line feed, at the cursor. Where two parts meet, it takes the place of
    // the part break.
    static void insertTypedLineEnd(QTextCursor& cursor);

    // After an edit that changed the text between two positions, keeps the parts there as a paste
    // leaves them: no part break falls inside a grapheme cluster, and after a removal no part is left
    // empty where the text was removed. What it changes joins the last undo step, and changes nothing
    // that undo or redo makes of the cursor there. Returns whether it changed anything.
    bool tidy(int from, int to) const;
    // True when removing the text between two positions of one block ends no part inside a grapheme
    // cluster.
    bool keepsPartsWithout(int from, int to) const;

    // The document position where `move` leaves a cursor at `position` when it runs on the whole line
    // in one block, as a plain editor holds it; the anchor the same way.
    struct Landing {
        int anchor;
        int position;
    };
    Landing moveInLine(int position, const std::function<void(QTextCursor&)>& move) const;

private:
    // Inserts one line of `text` at the cursor, in parts; `last` when the rest of the block follows it.
    void insertLine(QTextCursor& cursor, QStringView line, const QTextCharFormat& format, bool last) const;

    QTextDocument* m_document;
    qsizetype m_partLength;
};

} // namespace tallowmere
