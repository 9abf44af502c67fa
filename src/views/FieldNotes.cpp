/*
 * Marks a one-line field with a warning action that is found again by its object name, so repeated
 * calls reuse one sign and an empty message removes it; also builds the hidden orange note label.
 */
#include "views/FieldNotes.h"

#include "views/Symbols.h"
#include "views/shared/Typography.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

namespace tallowmere {

namespace {

const QString problemActionName = QStringLiteral("fieldProblem");

QAction* problemAction(QLineEdit* field) {
    for (QAction* action : field->actions())
        if (action->objectName() == problemActionName)
            return action;
    return nullptr;
}

} // namespace

void showFieldProblem(QLineEdit* field, const QString& message) {
    QAction* action = problemAction(field);
    field->setToolTip(message);
    field->setAccessibleDescription(message);
    if (message.isEmpty()) {
        // With no sign yet the action is null and deleting it does nothing; deleting an existing
        // sign also takes it off the field.
        delete action;
        return;
    }
    if (!action) {
        action = new QAction(
            Symbols::icon(QStringLiteral("exclamationmark.triangle"), namedColor(NamedColor::orange)),
            QString(), field);
        action->setObjectName(problemActionName);
        field->addAction(action, QLineEdit::TrailingPosition);
    }
    action->setToolTip(message);
    // A field not on screen gets only the tool tips; the pop-up opens at the field's bottom-left
    // corner.
    if (field->isVisible())
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), message, field);
}

QLabel* fieldNote() {
    QLabel* note = plainLabel(QString(), TextStyle::callout);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: %1;").arg(namedColor(NamedColor::orange).name()));
    note->setVisible(false);
    return note;
}

} // namespace tallowmere
