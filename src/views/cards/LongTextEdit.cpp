#include "views/cards/LongTextEdit.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace tallowmere {

namespace {

// A long line is cut after a blank within this many characters before a part is full.
constexpr qsizetype blankSearch = 256;

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// The text as the editor shows it: every line end as one "\n", and lines cut into parts of at most
// LongTextEdit::partLength characters; the first line continues a line that holds `column` already.
struct ShownText {
    QString text;
    // Where the breaks between parts are in `text`.
    std::vector<int> partBreaks;
};

ShownText shownText(QStringView text, qsizetype column) {
    ShownText shown;
    shown.text.reserve(text.size() + text.size() / LongTextEdit::partLength + 1);
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text[end])) {
            ++end;
        }
        qsizetype room = LongTextEdit::partLength - column;
        while (end - start > room) {
            qsizetype cut = start + std::max<qsizetype>(room, 0);
            for (qsizetype k = cut; k > start && k > cut - blankSearch; --k) {
                if (text[k - 1] == u' ') {
                    cut = k;
                    break;
                }
            }
            if (cut > start && text[cut - 1].isHighSurrogate()) {
                --cut;
            }
            shown.text += text.sliced(start, cut - start);
            shown.partBreaks.push_back(int(shown.text.size()));
            shown.text += u'\n';
            start = cut;
            room = LongTextEdit::partLength;
        }
        shown.text += text.sliced(start, end - start);
        if (end == text.size()) {
            break;
        }
        shown.text += u'\n';
        start = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
        column = 0;
    }
    return shown;
}

} // namespace

LongTextEdit::LongTextEdit(qsizetype maxLength, QWidget* parent) : CappedTextEdit(maxLength, parent) {
    connect(document(), &QTextDocument::contentsChange, this, &LongTextEdit::takeChange);
}

void LongTextEdit::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    ShownText shown = shownText(text, 0);
    m_text = text;
    m_partBreaks = std::move(shown.partBreaks);
    m_replacing = true;
    setPlainText(shown.text);
    m_replacing = false;
    document()->setUndoRedoEnabled(m_partBreaks.empty());
}

void LongTextEdit::insertFromMimeData(const QMimeData* source) {
    if (refusedAsTooLong(source) || !source->hasText()) {
        return;
    }
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    ShownText shown = shownText(source->text(), start - document()->findBlock(start).position());
    m_insertedBreaks = std::move(shown.partBreaks);
    cursor.insertText(shown.text);
    m_insertedBreaks.clear();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* LongTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(joined(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

void LongTextEdit::takeChange(int position, int removed, int added) {
    if (m_replacing) {
        return;
    }
    auto first = std::lower_bound(m_partBreaks.begin(), m_partBreaks.end(), position);
    auto last = std::lower_bound(first, m_partBreaks.end(), position + removed);
    first = m_partBreaks.erase(first, last);
    for (auto it = first; it != m_partBreaks.end(); ++it) {
        *it += added - removed;
    }
    std::vector<int> inserted;
    for (int offset : m_insertedBreaks) {
        inserted.push_back(position + offset);
    }
    m_insertedBreaks.clear();
    m_partBreaks.insert(first, inserted.begin(), inserted.end());
    // A break that no longer sits on a line end (never expected) is given up rather than guessed at.
    std::erase_if(m_partBreaks,
                  [this](int at) { return document()->characterAt(at) != QChar::ParagraphSeparator; });
    m_text = joined(0, document()->characterCount() - 1);
    if (document()->isUndoRedoEnabled() != m_partBreaks.empty()) {
        document()->setUndoRedoEnabled(m_partBreaks.empty());
    }
}

QString LongTextEdit::joined(int from, int to) const {
    const QString raw = document()->toRawText();
    to = std::min(to, int(raw.size()));
    QString text;
    text.reserve(to - from);
    int next = from;
    for (auto it = std::lower_bound(m_partBreaks.begin(), m_partBreaks.end(), from);
         it != m_partBreaks.end() && *it < to; ++it) {
        text += QStringView(raw).sliced(next, *it - next);
        next = *it + 1;
    }
    text += QStringView(raw).sliced(next, to - next);
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

} // namespace tallowmere
