#pragma once

#include <QDateEdit>
#include <QLocale>

namespace tallowmere {

// The application's date field. It shows a date as "Jan 5, 2020" and takes a date typed whole: in the
// format it shows (also with the month's full name), as the locale writes short dates ("12/22/2026" or
// "12/22/26" in the United States) or as 2026-12-22; a year typed alone keeps the month and the day. A
// section of the shown date can still be edited on its own, and stepping the day or the month carries
// into the month and the year instead of wrapping around. The calendar pops up from the field's arrow.
// Text that is not a date gives way to the date as it was, and the field says so.
class DateField : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(QDate date, QWidget* parent = nullptr);

    // The date a whole typed text stands for, read against the shown date `current`; invalid when the
    // text is no date.
    static QDate typedDate(const QString& text, QDate current, const QLocale& locale);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    StepEnabled stepEnabled() const override;
    void stepBy(int steps) override;

private:
    void sayWhetherTypedTextWasTaken();

    QString m_typed;
};

} // namespace tallowmere
