#include "views/DateField.h"

#include "views/FieldNotes.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <utility>

namespace tallowmere {

namespace {

// 2026 as written; 26 as 2026; anything else is no year.
int yearFromDigits(const QString& digits) {
    if (digits.size() == 4)
        return digits.toInt();
    if (digits.size() == 2)
        return 2000 + digits.toInt();
    return 0;
}

// Where the day, the month and the year stand in the locale's short date: {day, month, year}.
std::array<int, 3> shortDateOrder(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    std::array<std::pair<qsizetype, int>, 3> positions = {
        {{format.indexOf(u'd'), 0}, {format.indexOf(u'M'), 1}, {format.indexOf(u'y'), 2}}};
    std::sort(positions.begin(), positions.end());
    std::array<int, 3> order{};
    for (int place = 0; place < 3; ++place)
        order[std::size_t(positions[std::size_t(place)].second)] = place;
    return order;
}

// Letters, digits, blanks and date separators, as a date being typed may hold.
bool couldBeADate(const QString& text) {
    return text.size() <= 40 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return c.isLetterOrNumber() || c.isSpace() || QStringLiteral("/.,-").contains(c);
           });
}

} // namespace

DateField::DateField(QDate date, QWidget* parent) : QDateEdit(date, parent) {
    setDisplayFormat(QStringLiteral("MMM d, yyyy"));
    setCalendarPopup(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_typed = text;
        showFieldProblem(lineEdit(), QString());
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, &DateField::sayWhetherTypedTextWasTaken);
}

QDate DateField::typedDate(const QString& text, QDate current, const QLocale& locale) {
    const QString typed = text.simplified();
    for (const char* format : {"MMM d, yyyy", "MMMM d, yyyy", "MMM d yyyy", "MMMM d yyyy"}) {
        const QDate date = locale.toDate(typed, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    static const QRegularExpression numbers(
        QStringLiteral(R"re(^(\d+)(?:[/.\- ]+(\d+)[/.\- ]+(\d+))?\.?$)re"));
    const QRegularExpressionMatch match = numbers.match(typed);
    if (!match.hasMatch())
        return {};
    if (match.capturedLength(2) == 0) {
        // A year alone: the same day of that year, or the month's last day where the month is shorter.
        if (match.capturedLength(1) != 4)
            return {};
        const int year = match.captured(1).toInt();
        return QDate(year, current.month(),
                     std::min(current.day(), QDate(year, current.month(), 1).daysInMonth()));
    }
    const QStringList parts = {match.captured(1), match.captured(2), match.captured(3)};
    if (parts[0].size() == 4)
        return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    const std::array<int, 3> order = shortDateOrder(locale);
    return QDate(yearFromDigits(parts[order[2]]), parts[order[1]].toInt(), parts[order[0]].toInt());
}

QValidator::State DateField::validate(QString& input, int& pos) const {
    QString shown = input;
    int shownPos = pos;
    const QValidator::State bySections = QDateEdit::validate(shown, shownPos);
    if (bySections != QValidator::Acceptable && typedDate(input, date(), locale()).isValid())
        return QValidator::Acceptable;
    if (bySections == QValidator::Invalid)
        return couldBeADate(input) ? QValidator::Intermediate : QValidator::Invalid;
    input = shown;
    pos = shownPos;
    return bySections;
}

QDateTime DateField::dateTimeFromText(const QString& text) const {
    const QDate typed = typedDate(text, date(), locale());
    if (typed.isValid())
        return QDateTime(typed, time());
    return QDateEdit::dateTimeFromText(text);
}

QAbstractSpinBox::StepEnabled DateField::stepEnabled() const {
    switch (currentSection()) {
    case DaySection:
    case MonthSection:
    case YearSection:
        break;
    default:
        return QDateEdit::stepEnabled();
    }
    StepEnabled enabled = StepNone;
    if (date() > minimumDate())
        enabled |= StepDownEnabled;
    if (date() < maximumDate())
        enabled |= StepUpEnabled;
    return enabled;
}

void DateField::stepBy(int steps) {
    const Section section = currentSection();
    switch (section) {
    case DaySection:
        setDate(date().addDays(steps));
        break;
    case MonthSection:
        setDate(date().addMonths(steps));
        break;
    case YearSection:
        setDate(date().addYears(steps));
        break;
    default:
        QDateEdit::stepBy(steps);
        return;
    }
    setSelectedSection(section);
}

void DateField::sayWhetherTypedTextWasTaken() {
    const QString typed = std::exchange(m_typed, QString());
    if (typed.isNull())
        return;
    QString text = typed;
    int pos = 0;
    if (validate(text, pos) != QValidator::Acceptable) {
        showFieldProblem(lineEdit(),
                         tr("“%1” is not a date, so the field keeps %2.").arg(typed.trimmed(), this->text()));
    }
}

} // namespace tallowmere
