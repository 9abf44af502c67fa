#pragma once

#include <QPlainTextEdit>

namespace tallowmere {

// A plain text editor that refuses a paste or drop that would make its text longer than its limit: it
// says so at the field and through refused(), so that a huge paste never stalls the window.
class CappedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    // Two million characters: a pasted project of a megabyte or two is taken whole.
    static constexpr qsizetype defaultMaxLength = 2'000'000;

    explicit CappedTextEdit(qsizetype maxLength = defaultMaxLength, QWidget* parent = nullptr);

    // The sentence shown at the field for a refused paste.
    QString refusalMessage() const;

signals:
    void refused();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    // True, having said so at the field, when pasting `source` would pass the limit.
    bool refusedAsTooLong(const QMimeData* source);

private:
    qsizetype m_maxLength;
};

} // namespace tallowmere
