#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace tallowmere {

// What a destructive confirmation says: "Delete this customer?", the consequence under it, and the
// text of the button that destroys ("Delete Customer").
struct DestructiveConfirmation {
    QString title;
    QString message;
    QString destructiveAction;
};

// Asks before something is destroyed. The box is window-modal over `parent` and shows its texts as
// plain text; Cancel is the default button and Return never destroys. `destroy` runs only when the
// owner presses the destructive button, after the box has closed.
QMessageBox* confirmDestructive(QWidget* parent, const DestructiveConfirmation& confirmation,
                                std::function<void()> destroy);

} // namespace tallowmere
