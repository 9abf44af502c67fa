#pragma once

#include <QString>

class QWidget;

namespace tallowmere {

// Tells the owner something they must know from the start-up, in a message over the window just opened.
void showStartupNotice(QWidget* window, const QString& notice);

} // namespace tallowmere
