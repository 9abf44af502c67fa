/*
 * Refuses a paste or drop that would pass the length limit. insertFromMimeData hands the text to
 * the base editor only when refusedAsTooLong finds that it fits; otherwise a tooltip at the cursor
 * and refused() report the refusal.
 */
#include "views/cards/CappedTextEdit.h"

#include "core/AppLocale.h"

#include <QMimeData>
#include <QTextCursor>
#include <QToolTip>

namespace tallowmere {

CappedTextEdit::CappedTextEdit(qsizetype maxLength, QWidget* parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength) {}

QString CappedTextEdit::refusalMessage() const {
    return tr("This field takes at most %1 characters; the pasted text was not added.")
        .arg(appLocale().toString(m_maxLength));
}

bool CappedTextEdit::refusedAsTooLong(const QMimeData* source) {
    if (!source->hasText()) {
        return false;
    }
    const QTextCursor cursor = textCursor();
    // The document counts one closing paragraph separator, hence the 1, and the paste replaces the
    // selection. Example: "abcd" with "bc" selected keeps 5 − 1 − 2 = 2, so a 5-character paste
    // just fits a limit of 7 and a 6-character one is refused.
    const qsizetype kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    if (kept + source->text().size() <= m_maxLength) {
        return false;
    }
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), refusalMessage(), viewport());
    emit refused();
    return true;
}

void CappedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!refusedAsTooLong(source)) {
        QPlainTextEdit::insertFromMimeData(source);
    }
}

} // namespace tallowmere
