#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace tallowmere {

// The named text styles every screen uses; sizes follow the application font.
enum class TextStyle { largeTitle, title2, headline, body, callout, caption };
QFont textStyleFont(TextStyle style);

// The dimmer text colour of the current palette, for secondary texts.
QColor secondaryTextColor();
void applySecondaryStyle(QWidget* widget);

// The standard named colours screens tint symbols, badges and charts with.
enum class NamedColor {
    red,
    orange,
    yellow,
    green,
    mint,
    teal,
    cyan,
    blue,
    indigo,
    purple,
    pink,
    brown,
    gray
};
QColor namedColor(NamedColor color);

// A label that shows its text exactly as given (never as rich text).
QLabel* plainLabel(const QString& text, TextStyle style, QWidget* parent = nullptr);

// The text wrapped at word boundaries into at most two lines, the second cut off with an ellipsis.
QString textInTwoLines(const QString& text, const QFont& font, int width);

} // namespace tallowmere
