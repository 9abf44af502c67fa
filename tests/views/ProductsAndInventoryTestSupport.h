#pragma once

#include "platform/QtTestPrinters.h"
#include "views/DecimalField.h"
#include "views/shared/EmptyStateView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

// Helpers that drive the catalogue and stock screens the way the owner does: by the texts of
// labels and buttons.
namespace tallowmere::testing {

// Lets closed sheets and dialogs go away.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The field of the form row whose label reads `label` (or starts with it, for labels that show a value).
inline QWidget* formField(QWidget* root, const QString& label) {
    for (QFormLayout* form : root->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* fieldItem = form->itemAt(row, QFormLayout::FieldRole);
            auto* caption = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
            if (caption && fieldItem && caption->text().startsWith(label)) {
                return fieldItem->widget();
            }
        }
    }
    return nullptr;
}

// Replaces the text of a line or text field by typing, and commits it as leaving the field does.
inline void typeInto(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
        line->del();
        QTest::keyClicks(line, text);
        if (auto* decimal = qobject_cast<DecimalField*>(field)) {
            decimal->commit();
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        plain->selectAll();
        plain->textCursor().removeSelectedText();
        QTest::keyClicks(plain, text);
    }
}

inline void typeInto(QWidget* root, const QString& label, const QString& text) {
    typeInto(formField(root, label), text);
}

inline QAbstractButton* buttonNamed(QWidget* root, const QString& text) {
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

inline void click(QWidget* root, const QString& text) {
    QAbstractButton* button = buttonNamed(root, text);
    ASSERT_NE(button, nullptr) << text.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// The visible sheet or dialog of type D that `view` opened.
template <class D> D* openDialog(QWidget* view) {
    for (D* dialog : view->findChildren<D*>()) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

inline QString validationText(QWidget* sheet) {
    for (QLabel* label : sheet->findChildren<QLabel*>()) {
        if (label->isVisibleTo(sheet) && label->styleSheet().contains(QStringLiteral("red"))) {
            return label->text();
        }
    }
    return {};
}

// The titles of the placeholders the view shows now.
inline QStringList shownPlaceholders(QWidget* view) {
    QStringList titles;
    for (EmptyStateView* placeholder : view->findChildren<EmptyStateView*>()) {
        if (placeholder->isVisible()) {
            titles << placeholder->title();
        }
    }
    return titles;
}

// The texts of one column of a table or list, top to bottom.
inline QStringList columnTexts(QAbstractItemView* view, int column) {
    QStringList cells;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        cells << view->model()->index(row, column).data().toString();
    }
    return cells;
}

// Selects the rows whose first column reads one of `names`, by Ctrl-clicks in this order.
inline void ctrlClickRows(QAbstractItemView* view, const QStringList& names) {
    view->clearSelection();
    for (const QString& name : names) {
        const int row = int(columnTexts(view, 0).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    }
}

} // namespace tallowmere::testing
