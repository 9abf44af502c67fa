#include "views/Confirmation.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace tallowmere {

QMessageBox* confirmDestructive(QWidget* parent, const DestructiveConfirmation& confirmation,
                                std::function<void()> destroy) {
    auto* box = new QMessageBox(QMessageBox::Warning, confirmation.title, confirmation.title,
                                QMessageBox::NoButton, parent);
    box->setInformativeText(confirmation.message);
    // The box's own text format leaves the informative text to guess at markup; record names in it
    // must show as typed, so every text of the box is made plain.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
    QPushButton* destroyButton = box->addButton(confirmation.destructiveAction, QMessageBox::DestructiveRole);
    // Return presses the default button, also while the destructive button has the focus.
    destroyButton->setAutoDefault(false);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [box, destroyButton, destroy = std::move(destroy)] {
        if (box->clickedButton() == destroyButton) {
            destroy();
        }
    });
    box->open();
    return box;
}

} // namespace tallowmere
