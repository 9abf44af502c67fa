#pragma once

#include <QDateEdit>
#include <QLocale>

#include <utility>

namespace tallowmere {

// The application's date field. It shows a date as "Jan 5, 2020" and takes a date typed whole: in the
// format it shows (also with the month's full name), as the locale writes short dates ("12/22/2026" or
// "12/22/26" in the United States) or as 2026-12-22, in ASCII digits or the locale's own; a year typed
// alone keeps the month and the day.
// Typing over a selection that reaches past one section, erasing or pasting turns the field into a plain
// line of text, read as a whole date on Return or when the field is left. Digits typed at the month's name
// begin such a whole date too. Letters and digits typed into a section replace that section, and further
// keys add to it; a key other than a digit that a section cannot take turns what was typed into the sections,
// that key included, into such a whole date, and the date goes back to what it was before that typing. A key
// that types nothing by itself (Shift, Control, Alt, AltGr, Meta, a lock or a dead key) is part of what is
// being typed: it neither ends nor restarts it. A direction mark typed (as a right-to-left locale writes its
// short dates) is part of what is being typed too, and read as nothing.
// Stepping the day or the month carries into the month and the year instead of wrapping around. The calendar
// pops up from the field's arrow. Text that is not a date, or a date outside the field's range, gives way to
// the date as it was, and the field says so; the Return that ended such a text stays in the field, so a sheet
// around it is not saved by it.
class DateField : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(QDate date, QWidget* parent = nullptr);

    // The date a whole typed text stands for, read against the shown date `current`; invalid when the
    // text is no date.
    static QDate typedDate(const QString& text, QDate current, const QLocale& locale);

    // What the field said about the last text it refused, the first time it is asked for after it
    // arose and unless a Return already showed it; empty afterwards. A sheet refuses its action once for
    // it, so a date refused as the owner clicks the action is never passed over.
    QString takeNewProblem() { return std::exchange(m_newProblem, QString()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    StepEnabled stepEnabled() const override;
    void stepBy(int steps) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The date the typed text stands for when it lies within the field's range; invalid otherwise.
    QDate typedDateInRange(const QString& text) const;
    bool startsAWholeDate(const QKeyEvent* event) const;
    void typeIntoSection(QKeyEvent* event);
    void typeWholeFromSections();
    void endTypingIntoSections();
    void startTypingWhole();
    void finishTypingWhole();
    void sayNotADate(const QString& typed);
    void sayNothing();
    void sayWhetherTypedTextWasTaken();

    QString m_typed;
    QString m_newProblem;
    // The key being handled made the field refuse what was typed.
    bool m_refusedByTheKey = false;
    // The text is being typed as one whole date: the sections are set aside until Return or leaving.
    bool m_typingWhole = false;
    // Where the caret stood after the last key typed into a section; typing on from there adds to it.
    int m_sectionCaret = -1;
    // The line as the last key typed into a section left it; a key that finds it so goes on with that typing.
    struct LineState {
        QString text;
        int caret = -1;
        int selectionStart = -1;
        int selectionLength = 0;
        bool operator==(const LineState&) const = default;
    };
    LineState lineState() const;
    LineState m_lineAfterTyping;
    // What that typing has typed into the sections so far, and the date before it began.
    QString m_typedIntoSections;
    QDate m_dateBeforeTyping;
    // The last key typed filled its section and moved on to the next one.
    bool m_movedOn = false;
};

} // namespace tallowmere
