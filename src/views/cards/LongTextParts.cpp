#include "views/cards/LongTextParts.h"

#include "views/cards/PartCuts.h"

#include <QTextDocument>

#include <algorithm>
#include <utility>
#include <vector>

namespace tallowmere {

namespace {

// What stands in the text before a block. Line feed is the separator's plain format, so the blocks a
// plain editor makes on its own read as "\n".
enum class LineEnd {
    lineFeed = 0,
    partBreak,
    crlf,
    carriageReturn,
    paragraphSeparator,
    frameStart,
    frameEnd
};

constexpr int lineEndProperty = QTextFormat::UserProperty + 1;

QTextCharFormat separatorFormat(LineEnd end) {
    QTextCharFormat format;
    if (end != LineEnd::lineFeed) {
        format.setProperty(lineEndProperty, int(end));
    }
    return format;
}

LineEnd lineEndBefore(const QTextBlock& block) {
    return LineEnd(block.charFormat().intProperty(lineEndProperty));
}

QStringView lineEndText(LineEnd end) {
    switch (end) {
    case LineEnd::partBreak:
        return {};
    case LineEnd::crlf:
        return u"\r\n";
    case LineEnd::carriageReturn:
        return u"\r";
    case LineEnd::paragraphSeparator:
        return u"\u2029";
    case LineEnd::frameStart:
        return u"\uFDD0";
    case LineEnd::frameEnd:
        return u"\uFDD1";
    case LineEnd::lineFeed:
        break;
    }
    return u"\n";
}

// The line end that starts at text[at] - each character that the document turns into a block
// separator - and its length; a length of 0 where the line goes on.
std::pair<LineEnd, qsizetype> lineEndAt(QStringView text, qsizetype at) {
    switch (text[at].unicode()) {
    case u'\n':
        return {LineEnd::lineFeed, 1};
    case u'\r':
        if (at + 1 < text.size() && text[at + 1] == u'\n') {
            return {LineEnd::crlf, 2};
        }
        return {LineEnd::carriageReturn, 1};
    case 0x2029:
        return {LineEnd::paragraphSeparator, 1};
    case 0xFDD0:
        return {LineEnd::frameStart, 1};
    case 0xFDD1:
        return {LineEnd::frameEnd, 1};
    default:
        return {LineEnd::lineFeed, 0};
    }
}

// The line ends before blocks, read once per format of the separators.
class LineEndReader {
public:
    LineEnd before(const QTextBlock& block) {
        const auto index = std::size_t(block.charFormatIndex());
        if (index >= m_known.size()) {
            m_known.resize(index + 1, -1);
        }
        if (m_known[index] < 0) {
            m_known[index] = int(lineEndBefore(block));
        }
        return LineEnd(m_known[index]);
    }

private:
    std::vector<int> m_known;
};

void removeSeparator(QTextCursor& cursor, int position) {
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

LongTextParts::LongTextParts(QTextDocument* document, qsizetype partLength)
    : m_document(document), m_partLength(partLength) {}

qsizetype LongTextParts::lineEndLength(QStringView text, qsizetype at) {
    return at < text.size() ? lineEndAt(text, at).second : 0;
}

bool LongTextParts::holdsLineEnd(QStringView text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (lineEndAt(text, at).second > 0) {
            return true;
        }
    }
    return false;
}

bool LongTextParts::isPartStart(const QTextBlock& block) {
    return block.isValid() && block.blockNumber() > 0 && lineEndBefore(block) == LineEnd::partBreak;
}

QTextBlock LongTextParts::lineStart(QTextBlock block) {
    while (isPartStart(block)) {
        block = block.previous();
    }
    return block;
}

QTextBlock LongTextParts::lineEnd(QTextBlock block) {
    while (isPartStart(block.next())) {
        block = block.next();
    }
    return block;
}

bool LongTextParts::holdsText(int from, int to) const {
    for (QTextBlock block = m_document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // A line end before the block stands in the text; a part break does not.
        const int start = std::max(from, block.position());
        const int end = std::min(to, block.position() + block.length() - 1);
        if (end > start || (block.position() > from && !isPartStart(block))) {
            return true;
        }
    }
    return false;
}

bool LongTextParts::isPartBreakAt(int position) const {
    const QTextBlock next = m_document->findBlock(position + 1);
    return next.position() == position + 1 && isPartStart(next);
}

QString LongTextParts::textBetween(int from, int to) const {
    QString text;
    text.reserve(to - from);
    LineEndReader lineEnds;
    for (QTextBlock block = m_document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from) {
            const LineEnd end = lineEnds.before(block);
            // However a line feed came to stand right after a lone carriage return, the two would read
            // back as one line end: the line feed is written as CRLF.
            text +=
                end == LineEnd::lineFeed && text.endsWith(u'\r') ? QStringView(u"\r\n") : lineEndText(end);
        }
        const int start = std::max(from - block.position(), 0);
        const int end = std::min(to - block.position(), block.length() - 1);
        text += QStringView(block.text()).sliced(start, std::max(end - start, 0));
    }
    return text;
}

QTextCharFormat LongTextParts::textFormat(QTextCharFormat format) {
    format.clearProperty(lineEndProperty);
    return format;
}

void LongTextParts::insert(QTextCursor& cursor, QStringView text, const QTextCharFormat& format) const {
    const QTextCharFormat characterFormat = textFormat(format);
    qsizetype start = 0;
    while (true) {
        qsizetype end = start;
        std::pair<LineEnd, qsizetype> lineEnd{LineEnd::lineFeed, 0};
        while (end < text.size() && (lineEnd = lineEndAt(text, end)).second == 0) {
            ++end;
        }
        insertLine(cursor, text.sliced(start, end - start), characterFormat, end == text.size());
        if (end == text.size()) {
            return;
        }
        start = end + lineEnd.second;
        if (start == text.size() && cursor.atBlockEnd() && isPartStart(cursor.block().next())) {
            // The text ends where two parts meet: its last line end takes the place of the part break.
            cursor.setPosition(cursor.position() + 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(separatorFormat(lineEnd.first));
            cursor.clearSelection();
            return;
        }
        cursor.insertBlock(QTextBlockFormat(), separatorFormat(lineEnd.first));
    }
}

void LongTextParts::insertLine(QTextCursor& cursor, QStringView line, const QTextCharFormat& format,
                               bool last) const {
    // The last part of a line may run a little over the part length rather than leave a few
    // characters in a part of their own.
    const qsizetype slack = m_partLength / 16;
    const qsizetype column = cursor.positionInBlock();
    if (column + line.size() <= m_partLength + slack) {
        cursor.insertText(line.toString(), format);
        return;
    }
    // Cut where the layout finds a boundary in the line as it will stand, the text of the block around
    // the cursor included.
    const QString blockText = cursor.block().text();
    const JoinedText joined(QStringView(blockText).first(column), line,
                            last ? QStringView(blockText).sliced(column) : QStringView());
    const qsizetype lineEnd = column + line.size();
    qsizetype start = column;
    qsizetype room = m_partLength - column;
    for (bool first = true; lineEnd - start > room + slack; first = false) {
        // A part is never empty: only the first may end where the line starts, after the text before it.
        const qsizetype shortest = first && column > 0 ? start : start + 1;
        const qsizetype cut =
            partCutPosition(joined, shortest, start + std::max<qsizetype>(room, 0), lineEnd);
        if (cut >= lineEnd) {
            break;
        }
        cursor.insertText(line.sliced(start - column, cut - start).toString(), format);
        cursor.insertBlock(QTextBlockFormat(), separatorFormat(LineEnd::partBreak));
        start = cut;
        room = m_partLength;
    }
    cursor.insertText(line.sliced(start - column).toString(), format);
}

void LongTextParts::insertCommitted(QTextCursor& cursor, QStringView text, const QTextCharFormat& format) {
    // One piece for the text before the first line end, then one for each line end with the line after
    // it, which the document puts in in one format, as it puts a plain editor's commit in: the separator
    // after the line's characters in its text store, so that undo and redo take the commit, and a key
    // typed after it, as there.
    QTextCharFormat pieceFormat = textFormat(format);
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const auto [end, length] = lineEndAt(text, at);
        if (length == 0) {
            continue;
        }
        cursor.insertText(text.sliced(start, at - start).toString(), pieceFormat);
        pieceFormat = textFormat(format);
        if (end != LineEnd::lineFeed) {
            pieceFormat.setProperty(lineEndProperty, int(end));
        }
        start = at;
        at += length - 1;
    }
    cursor.insertText(text.sliced(start).toString(), pieceFormat);
}

void LongTextParts::insertTypedLineEnd(QTextCursor& cursor) {
    // As a plain editor does, Return on an empty line first gives the lines under the cursor, and the
    // selected text, the plain formats, each change an undo step of its own.
    bool emptyLine = true;
    for (QTextBlock block = lineStart(cursor.block()); emptyLine; block = block.next()) {
        emptyLine = block.length() == 1;
        if (block == lineEnd(cursor.block())) {
            break;
        }
    }
    if (emptyLine) {
        QTextCursor lines(cursor.document());
        lines.setPosition(lineStart(cursor.document()->findBlock(cursor.selectionStart())).position());
        const QTextBlock last = lineEnd(cursor.document()->findBlock(cursor.selectionEnd()));
        lines.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        lines.setBlockFormat(QTextBlockFormat());
        if (cursor.hasSelection()) {
            cursor.mergeCharFormat(QTextCharFormat());
        }
    }
    // One edit, begun where its first change is, so that undo leaves the cursor as a plain editor's.
    QTextCursor edit(cursor.document());
    edit.setPosition(cursor.selectionStart());
    edit.beginEditBlock();
    cursor.removeSelectedText();
    const QTextCharFormat lineFeed = separatorFormat(LineEnd::lineFeed);
    QTextCursor partBreak = cursor;
    if (cursor.atBlockStart() && isPartStart(cursor.block())) {
        partBreak.setPosition(cursor.position() - 1);
    } else if (cursor.atBlockEnd() && isPartStart(cursor.block().next())) {
        partBreak.setPosition(cursor.position());
    } else {
        cursor.insertBlock(QTextBlockFormat(), lineFeed);
        edit.endEditBlock();
        return;
    }
    // The line end takes the place of the part break as a separator of its own, which goes into the
    // document's text store as a plain editor's does: a key typed after undoing it then makes an undo
    // step of its own, as there.
    partBreak.setPosition(partBreak.position() + 1, QTextCursor::KeepAnchor);
    partBreak.removeSelectedText();
    partBreak.insertBlock(QTextBlockFormat(), lineFeed);
    cursor.setPosition(partBreak.position());
    edit.endEditBlock();
}

bool LongTextParts::tidy(int from, int to) const {
    const bool removedOnly = from == to;
    QTextCursor edit(m_document);
    bool changed = false;
    const auto change = [&edit, &changed] {
        if (!changed) {
            edit.joinPreviousEditBlock();
            changed = true;
        }
    };
    for (int around : {from, to}) {
        // The junctions of the block at `around` with the blocks before and after it.
        QTextBlock block = m_document->findBlock(std::min(around, m_document->characterCount() - 1));
        if (block.previous().isValid()) {
            block = block.previous();
        }
        for (int junctions = 0; junctions < 2 && block.next().isValid();) {
            const QTextBlock next = block.next();
            const int position = block.position();
            if (!isPartStart(next)) {
                block = next;
                ++junctions;
                continue;
            }
            const int emptyAt = block.length() == 1 ? position : next.length() == 1 ? next.position() : -1;
            if (removedOnly && emptyAt == m_document->findBlock(from).position()) {
                change();
                removeSeparator(edit, next.position() - 1);
                block = m_document->findBlock(position);
                continue;
            }
            const QString text = block.text();
            const QString nextText = next.text();
            const JoinedText joined(text, nextText, {});
            if (emptyAt >= 0 || isClusterBoundary(joined, text.size())) {
                block = next;
                ++junctions;
                continue;
            }
            // The break moves back to the last boundary between clusters of the part before it.
            qsizetype cut = text.size() - 1;
            while (cut > 0 && !isClusterBoundary(joined, cut)) {
                --cut;
            }
            change();
            removeSeparator(edit, next.position() - 1);
            if (cut > 0) {
                edit.setPosition(position + int(cut));
                edit.insertBlock(QTextBlockFormat(), separatorFormat(LineEnd::partBreak));
            }
            block = m_document->findBlock(position);
        }
    }
    if (changed) {
        edit.endEditBlock();
    }
    return changed;
}

bool LongTextParts::keepsPartsWithout(int from, int to) const {
    const QTextBlock block = m_document->findBlock(from);
    const bool partBefore = isPartStart(block);
    const bool partAfter = isPartStart(block.next());
    if (!partBefore && !partAfter) {
        return true;
    }
    QString text = block.text();
    text.remove(from - block.position(), to - from);
    if (text.isEmpty()) {
        // An empty part is left until an edit of its own undo step tidies it.
        return true;
    }
    if (partBefore) {
        const QString before = block.previous().text();
        if (!isClusterBoundary(JoinedText(before, text, {}), before.size())) {
            return false;
        }
    }
    return !partAfter || isClusterBoundary(JoinedText(text, block.next().text(), {}), text.size());
}

LongTextParts::Landing LongTextParts::moveInLine(int position,
                                                 const std::function<void(QTextCursor&)>& move) const {
    QTextBlock first = m_document->findBlock(position);
    QTextBlock last = first;
    for (int reach = 1;; reach *= 4) {
        // The parts around the position, more of them until the move ends inside them.
        for (int i = 0; i < reach && isPartStart(first); ++i) {
            first = first.previous();
        }
        for (int i = 0; i < reach && isPartStart(last.next()); ++i) {
            last = last.next();
        }
        QString text;
        std::vector<std::pair<int, int>> starts; // each part's document position and its place in `text`
        for (QTextBlock block = first;; block = block.next()) {
            starts.emplace_back(block.position(), int(text.size()));
            text += block.text();
            if (block == last) {
                break;
            }
        }
        QTextDocument line;
        line.setPlainText(text);
        QTextCursor cursor(&line);
        cursor.setPosition(
            position - m_document->findBlock(position).position() +
            starts[std::size_t(m_document->findBlock(position).blockNumber() - first.blockNumber())].second);
        const int start = cursor.position();
        move(cursor);
        const auto atEdge = [&cursor](int edge) {
            return cursor.anchor() == edge || cursor.position() == edge;
        };
        if ((atEdge(0) && isPartStart(first)) || (atEdge(int(text.size())) && isPartStart(last.next()))) {
            continue;
        }
        const auto inDocument = [&starts, &text, start, position](int at) {
            if (at == start) {
                return position;
            }
            for (std::size_t part = 0; part < starts.size(); ++part) {
                const int end = part + 1 < starts.size() ? starts[part + 1].second : int(text.size());
                if (at <= end) {
                    return starts[part].first + at - starts[part].second;
                }
            }
            return starts.back().first;
        };
        return {inDocument(cursor.anchor()), inDocument(cursor.position())};
    }
}

} // namespace tallowmere
