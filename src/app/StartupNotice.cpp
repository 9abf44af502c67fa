/*
 * Shows two kinds of message box: a non-blocking notice over a given window that deletes itself
 * when closed, and a blocking, parentless critical box for failures. Both use plain text, so
 * rich-text markup in a message is shown literally.
 */
#include "app/StartupNotice.h"

#include <QMessageBox>

namespace tallowmere {

void showStartupNotice(QWidget* window, const QString& notice) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tallowmere Workshop"), QString(),
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setText(notice);
    // open() returns at once and makes the box window-modal over `window`.
    box->open();
}

void explainStartFailure(const QString& text) {
    // With no parent, the box stands alone, and exec blocks until OK is pressed or the box is
    // closed.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tallowmere Workshop"), QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

} // namespace tallowmere
