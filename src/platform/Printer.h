#pragma once

#include <QString>

class QWidget;

namespace tallowmere {

// Prints a text as a plain monospaced listing through the print dialog.
class Printer {
public:
    virtual ~Printer() = default;
    // Returns when the owner has printed or cancelled; reports nothing.
    virtual void printText(QWidget* parent, const QString& text, const QString& jobTitle) = 0;
};

} // namespace tallowmere
