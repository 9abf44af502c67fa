#include "views/EditorSheet.h"

#include "views/DateField.h"
#include "views/DecimalField.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

namespace {

// Room the window frame and title bar take beyond the sheet's own size.
constexpr int frameAllowance = 48;

QSize fittedToScreen(QSize preferred, const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return preferred;
    }
    const QRect available = screen->availableGeometry();
    return {std::min(preferred.width(), available.width() - frameAllowance),
            std::min(preferred.height(), available.height() - frameAllowance)};
}

// "Discount: " for the field of the form row labelled "Discount"; empty for a field without a label.
QString fieldTitle(const QWidget* field) {
    QString title = field->accessibleName();
    for (const QLabel* label : field->window()->findChildren<QLabel*>()) {
        if (label->buddy() == field) {
            title = label->text();
        }
    }
    title.remove(u'&');
    return title.isEmpty() ? QString() : title + QStringLiteral(": ");
}

// Takes the new problem of every field of this kind; `problem` becomes the first one, with the field's
// title, unless it holds one already.
template <typename Field> void takeNewProblems(const QWidget* sheet, QString& problem) {
    for (Field* field : sheet->findChildren<Field*>()) {
        const QString fieldProblem = field->takeNewProblem();
        if (problem.isEmpty() && !fieldProblem.isEmpty()) {
            problem = fieldTitle(field) + fieldProblem;
        }
    }
}

} // namespace

EditorSheet::EditorSheet(const QString& title, QSize preferredSize, QWidget* parent,
                         QDialogButtonBox::StandardButton action)
    : QDialog(parent) {
    setWindowTitle(title);

    auto* form = new QWidget;
    m_sections = new QVBoxLayout(form);
    m_sections->setContentsMargins(0, 0, 0, 0);
    m_sections->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(form);

    m_validationMessage = new QLabel;
    m_validationMessage->setTextFormat(Qt::PlainText);
    m_validationMessage->setWordWrap(true);
    m_validationMessage->setStyleSheet(QStringLiteral("color: red;"));
    m_validationMessage->setVisible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | action);
    QPushButton* actionButton = buttons->button(action);
    connect(actionButton, &QPushButton::clicked, this, &EditorSheet::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_validationMessage);
    layout->addWidget(buttons);
    // Made the default only now that it is inside the dialog: the dialog then keeps it as the button
    // Return presses, also after focus has passed over Cancel.
    actionButton->setDefault(true);

    setFixedSize(fittedToScreen(preferredSize, parent));
}

void EditorSheet::addSection(QWidget* section, int stretch) {
    m_sections->insertWidget(m_sections->count() - 1, section, stretch);
}

void EditorSheet::commitTypedNumbers() {
    for (DecimalField* field : findChildren<DecimalField*>()) {
        field->commit();
    }
}

void EditorSheet::refuse(const QString& message) {
    m_validationMessage->setText(message);
    m_validationMessage->setVisible(true);
}

void EditorSheet::save() {
    commitTypedNumbers();
    QString problem;
    takeNewProblems<DecimalField>(this, problem);
    takeNewProblems<DateField>(this, problem);
    if (!problem.isEmpty()) {
        refuse(problem);
        return;
    }
    if (submit()) {
        accept();
    }
}

} // namespace tallowmere
