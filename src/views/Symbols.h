#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QString>

namespace tallowmere::Symbols {

// The icon of a symbol name ("chart.bar", "tray", …): the same drawing wherever the name is
// used. Names of the built-in set are drawn as line art in `tint` (the text colour of the
// palette when no tint is given); other names use the desktop's icon theme, and a plain
// circle where neither knows the name.
QIcon icon(const QString& name, const QColor& tint = QColor());

// True when the built-in set draws this name.
bool isBuiltIn(const QString& name);

// A label showing the symbol at `size` points square.
QLabel* label(const QString& name, const QColor& tint, int size, QWidget* parent);

} // namespace tallowmere::Symbols
