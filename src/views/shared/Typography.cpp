/*
 * Derives the shared text styles from the application font and the secondary text colour from the
 * application palette. It also gives a fixed colour for each named colour, makes plain-text
 * labels, and cuts a text to fit two lines.
 */
#include "views/shared/Typography.h"

#include "views/shared/ShownText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QTextLayout>

namespace tallowmere {

namespace {

// Scales the application font's point size, so a 10-point application font gives a 13-point title2
// and an 8-point caption.
QFont scaledFont(qreal factor, QFont::Weight weight) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont textStyleFont(TextStyle style) {
    switch (style) {
    case TextStyle::largeTitle:
        return scaledFont(2.0, QFont::Normal);
    case TextStyle::title2:
        return scaledFont(1.3, QFont::Normal);
    case TextStyle::headline:
        return scaledFont(1.0, QFont::DemiBold);
    case TextStyle::body:
        return scaledFont(1.0, QFont::Normal);
    case TextStyle::callout:
        return scaledFont(0.92, QFont::Normal);
    case TextStyle::caption:
        return scaledFont(0.8, QFont::Normal);
    }
    // Reached only with a value outside the enum's cases, which gets the unscaled application
    // font.
    return QApplication::font();
}

QColor secondaryTextColor() {
    // Read from the application palette on each call, not from any widget's palette.
    return QApplication::palette().color(QPalette::PlaceholderText);
}

void applySecondaryStyle(QWidget* widget) {
    QPalette palette = widget->palette();
    // Both roles are set, so widgets that draw with WindowText and those that draw with Text are
    // both dimmed.
    palette.setColor(QPalette::WindowText, secondaryTextColor());
    palette.setColor(QPalette::Text, secondaryTextColor());
    widget->setPalette(palette);
}

QColor namedColor(NamedColor color) {
    switch (color) {
    case NamedColor::red:
        return QColor(0xFF, 0x3B, 0x30);
    case NamedColor::orange:
        return QColor(0xFF, 0x95, 0x00);
    case NamedColor::yellow:
        return QColor(0xE6, 0xB8, 0x00);
    case NamedColor::green:
        return QColor(0x34, 0xC7, 0x59);
    case NamedColor::mint:
        return QColor(0x00, 0xC7, 0xBE);
    case NamedColor::teal:
        return QColor(0x30, 0xB0, 0xC7);
    case NamedColor::cyan:
        return QColor(0x32, 0xAD, 0xE6);
    case NamedColor::blue:
        return QColor(0x00, 0x7A, 0xFF);
    case NamedColor::indigo:
        return QColor(0x58, 0x56, 0xD6);
    case NamedColor::purple:
        return QColor(0xAF, 0x52, 0xDE);
    case NamedColor::pink:
        return QColor(0xFF, 0x2D, 0x55);
    case NamedColor::brown:
        return QColor(0xA2, 0x84, 0x5E);
    case NamedColor::gray:
        return QColor(0x8E, 0x8E, 0x93);
    }
    return {};
}

QLabel* plainLabel(const QString& text, TextStyle style, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(textStyleFont(style));
    return label;
}

// Lays out the shown text as at most two lines of `width`. A text that fits on the first line
// comes back whole. Otherwise the first line is trimmed, and everything from where the second line
// starts is elided to a single line.
QString textInTwoLines(const QString& whole, const QFont& font, int width) {
    const QString text = shownText(whole);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    QTextLine second = layout.createLine();
    // No second line means the whole text fit on the first.
    if (!second.isValid()) {
        layout.endLayout();
        return text;
    }
    second.setLineWidth(width);
    layout.endLayout();
    const QString rest = text.mid(second.textStart());
    return text.left(first.textLength()).trimmed() + u'\n' +
           QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
}

} // namespace tallowmere
