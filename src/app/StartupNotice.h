#pragma once

#include <QString>

class QWidget;

namespace tallowmere {

// Tells the owner something they must know from the start-up, in a message over the window just opened.
void showStartupNotice(QWidget* window, const QString& notice);
// Tells the owner why the start cannot go on, in a message of its own; returns once it has been read.
void explainStartFailure(const QString& text);

} // namespace tallowmere
