#include "views/DateField.h"

#include "core/TypedNumber.h"
#include "views/FieldNotes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>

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

// A mark that sets the direction of the text around it (left-to-right, right-to-left, Arabic letter),
// as a right-to-left locale writes one after the day and the month of a short date.
bool isDirectionMark(QChar c) {
    return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
}

// A character typed without a command key.
bool typesACharacter(const QKeyEvent* event) {
    return !event->text().isEmpty() &&
           (event->text().at(0).isPrint() || isDirectionMark(event->text().at(0))) &&
           !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

// A key that types nothing when pressed on its own: a modifier, a lock or a dead key, which only changes
// what the next key types ("T" after Shift, "é" after a dead acute).
bool typesNothingAlone(const QKeyEvent* event) {
    const int key = event->key();
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Multi_key:
        return true;
    default:
        return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

bool erasesOrPastes(const QKeyEvent* event) {
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
           event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
}

// The keys a plain line of text answers: typing, erasing, pasting, moving the caret and selecting.
bool editsALine(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return typesACharacter(event) || erasesOrPastes(event) || event->matches(QKeySequence::SelectAll) ||
               event->matches(QKeySequence::Copy);
    }
}

// Whether a selection of the shown "Jan 5, 2020" reaches past one section.
bool spansSections(const QString& selected, const QString& shown) {
    return !selected.isEmpty() &&
           (selected.size() == shown.size() || selected.contains(u' ') || selected.contains(u','));
}

} // namespace

DateField::DateField(QDate date, QWidget* parent) : QDateEdit(date, parent) {
    setDisplayFormat(QStringLiteral("MMM d, yyyy"));
    setCalendarPopup(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_typed = text;
        sayNothing();
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, &DateField::sayWhetherTypedTextWasTaken);
}

// Wide enough to show the whole date beside the warning sign a refused text puts at the field's end.
QSize DateField::sizeHint() const {
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    return QDateEdit::sizeHint() + QSize(icon + icon / 4 + 6, 0);
}

QSize DateField::minimumSizeHint() const {
    return sizeHint();
}

QDate DateField::typedDate(const QString& text, QDate current, const QLocale& locale) {
    // The locale's own digits read as ASCII ones, without the direction marks it writes around "/".
    const QString typed = withPlainDigitsAndSigns(text, locale).simplified();
    for (const char* format : {"MMM d, yyyy", "MMMM d, yyyy", "MMM d yyyy", "MMMM d yyyy"}) {
        const QDate date = locale.toDate(typed, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    static const QRegularExpression numbers(
        QStringLiteral(R"re(^([0-9]+)(?:[/.\- ]+([0-9]+)[/.\- ]+([0-9]+))?\.?$)re"));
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

QDate DateField::typedDateInRange(const QString& text) const {
    const QDate typed = typedDate(text, date(), locale());
    return typed >= minimumDate() && typed <= maximumDate() ? typed : QDate();
}

QValidator::State DateField::validate(QString& input, int& pos) const {
    if (m_typingWhole)
        return typedDateInRange(input).isValid() ? QValidator::Acceptable : QValidator::Intermediate;
    QString shown = input;
    int shownPos = pos;
    const QValidator::State bySections = QDateEdit::validate(shown, shownPos);
    if (bySections != QValidator::Acceptable && typedDateInRange(input).isValid())
        return QValidator::Acceptable;
    if (bySections == QValidator::Invalid)
        return bySections;
    input = shown;
    pos = shownPos;
    return bySections;
}

QDateTime DateField::dateTimeFromText(const QString& text) const {
    const QDate typed = typedDateInRange(text);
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
    finishTypingWhole();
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

void DateField::keyPressEvent(QKeyEvent* event) {
    // Shift going down before a capital, or a dead key before its accent, is part of what is being typed.
    if (typesNothingAlone(event)) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    const bool endsTyping = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    m_refusedByTheKey = false;
    if (!m_typingWhole && startsAWholeDate(event)) {
        const bool overTheSelection = spansSections(lineEdit()->selectedText(), lineEdit()->text());
        startTypingWhole();
        if (!overTheSelection && typesACharacter(event))
            lineEdit()->selectAll();
    }
    if (m_typingWhole) {
        if (editsALine(event)) {
            lineEdit()->event(event);
            return;
        }
        finishTypingWhole();
    } else if (typesACharacter(event)) {
        typeIntoSection(event);
        return;
    }
    endTypingIntoSections();
    QDateEdit::keyPressEvent(event);
    // The Return that ends a refused text stays here, where the refusal shows: a sheet is not saved by it.
    if (endsTyping && m_refusedByTheKey) {
        m_newProblem.clear();
        event->accept();
    }
}

void DateField::focusOutEvent(QFocusEvent* event) {
    finishTypingWhole();
    endTypingIntoSections();
    QDateEdit::focusOutEvent(event);
}

bool DateField::startsAWholeDate(const QKeyEvent* event) const {
    if (erasesOrPastes(event))
        return true;
    if (!typesACharacter(event))
        return false;
    // The month shows its name, so digits typed there can only begin a whole date.
    return spansSections(lineEdit()->selectedText(), lineEdit()->text()) ||
           (event->text().at(0).isDigit() && currentSection() == MonthSection);
}

DateField::LineState DateField::lineState() const {
    const QLineEdit* line = lineEdit();
    return {line->text(), line->cursorPosition(), line->selectionStart(), line->selectionLength()};
}

void DateField::typeIntoSection(QKeyEvent* event) {
    if (lineState() != m_lineAfterTyping) {
        m_typedIntoSections.clear();
        m_dateBeforeTyping = date();
    }
    m_typedIntoSections += event->text();
    // A direction mark shows nowhere in the sections; it is part of the typing all the same, which reads
    // it as the whole date does, as nothing.
    if (isDirectionMark(event->text().at(0))) {
        m_lineAfterTyping = lineState();
        return;
    }
    // A section that is full moves on by itself; the separator typed after it is the one already passed.
    if (m_movedOn && !event->text().at(0).isLetterOrNumber())
        return;
    QLineEdit* line = lineEdit();
    if (!line->hasSelectedText() && line->cursorPosition() != m_sectionCaret) {
        Section section = currentSection();
        if (section == NoSection)
            section = sectionAt(line->cursorPosition() == 0 ? 0 : sectionCount() - 1);
        setSelectedSection(section);
    }
    const Section section = currentSection();
    const QString before = line->text();
    const int caret = line->cursorPosition();
    const QString selected = line->selectedText();
    QString wouldRead = before;
    wouldRead.replace(line->hasSelectedText() ? line->selectionStart() : caret, selected.size(),
                      event->text());

    QDateEdit::keyPressEvent(event);
    m_sectionCaret = line->hasSelectedText() ? -1 : line->cursorPosition();
    m_movedOn = currentSection() != section;
    const bool refused = line->text() == before && line->cursorPosition() == caret &&
                         line->selectedText() == selected && wouldRead != before;
    if (refused && !event->text().at(0).isDigit()) {
        typeWholeFromSections();
        return;
    }
    if (refused)
        sayNotADate(wouldRead);
    m_lineAfterTyping = lineState();
}

// What was typed into the sections is no date the sections can show ("next Tuesday"): it goes on as a
// whole date, as typed, and is read as one.
void DateField::typeWholeFromSections() {
    const QString typed = std::exchange(m_typedIntoSections, QString());
    setDate(m_dateBeforeTyping);
    startTypingWhole();
    lineEdit()->setText(typed);
}

void DateField::endTypingIntoSections() {
    m_sectionCaret = -1;
    m_movedOn = false;
    m_lineAfterTyping = {};
}

void DateField::startTypingWhole() {
    m_typingWhole = true;
    endTypingIntoSections();
    m_typed = QString();
    sayNothing();
    // Unheard, the spin box leaves the text alone instead of reading and reselecting sections at every key.
    lineEdit()->blockSignals(true);
}

void DateField::finishTypingWhole() {
    if (!m_typingWhole)
        return;
    m_typingWhole = false;
    QLineEdit* line = lineEdit();
    const QString typed = line->text();
    const QDate taken = typedDateInRange(typed);
    line->setText(textFromDateTime(QDateTime(taken.isValid() ? taken : date(), time())));
    line->blockSignals(false);
    if (taken.isValid())
        setDate(taken);
    else if (!typed.trimmed().isEmpty())
        sayNotADate(typed);
    setSelectedSection(sectionAt(sectionCount() - 1));
}

void DateField::sayNotADate(const QString& typed) {
    m_newProblem = tr("“%1” is not a date, so the field keeps %2.").arg(typed.trimmed(), text());
    m_refusedByTheKey = true;
    showFieldProblem(lineEdit(), m_newProblem);
}

void DateField::sayNothing() {
    m_newProblem.clear();
    showFieldProblem(lineEdit(), QString());
}

void DateField::sayWhetherTypedTextWasTaken() {
    const QString typed = std::exchange(m_typed, QString());
    if (typed.isNull())
        return;
    QString text = typed;
    int pos = 0;
    if (validate(text, pos) != QValidator::Acceptable)
        sayNotADate(typed);
}

} // namespace tallowmere
