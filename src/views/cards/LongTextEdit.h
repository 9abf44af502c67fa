#pragma once

#include "views/cards/CappedTextEdit.h"

#include <vector>

namespace tallowmere {

// A plain text editor that stays quick with texts of millions of characters on one line. A line longer
// than partLength is shown in parts, each on a line of its own, so that the editor lays out only the
// parts on screen and an edit lays out only the part it changes. text() is the whole text: as given to
// setText (line ends included) until the owner edits it, then what the editor holds with the parts
// joined again; the breaks between parts are never in it, nor in what is copied or dragged out.
// While the editor shows parts it keeps no undo history, as undoing could not tell them from line
// breaks.
class LongTextEdit : public CappedTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype partLength = 4096;

    explicit LongTextEdit(qsizetype maxLength = defaultMaxLength, QWidget* parent = nullptr);

    // Shows `text`; does nothing when it is the text already shown, so the cursor and the scroll stay.
    void setText(const QString& text);
    const QString& text() const { return m_text; }

protected:
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void takeChange(int position, int removed, int added);
    // The text between two positions of the document, without the breaks between parts.
    QString joined(int from, int to) const;

    QString m_text;
    // The positions in the document of the line breaks that only separate parts, in order.
    std::vector<int> m_partBreaks;
    // The breaks between parts of a text being inserted, as offsets from where it goes.
    std::vector<int> m_insertedBreaks;
    bool m_replacing = false;
};

} // namespace tallowmere
