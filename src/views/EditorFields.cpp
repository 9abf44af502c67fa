/*
 * Provides the widgets the editor sheets share. BoundedPicker limits its width hint to about ten
 * to forty average characters and elides the current text when it paints. The factory functions
 * return new widgets without a parent, which the caller places in a layout. growingTextField sets
 * its height again each time its text changes.
 */
#include "views/EditorFields.h"

#include "views/cards/LongTextEdit.h"
#include "views/shared/ShownText.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QStylePainter>
#include <QTextDocument>

#include <algorithm>

namespace tallowmere {

namespace {

constexpr int widestEntryCharacters = 40;
constexpr int narrowestEntryCharacters = 10;

} // namespace

QSize BoundedPicker::sizeHint() const {
    const QSize hint = QComboBox::sizeHint();
    // The cap is the minimum width plus room for thirty more average characters. With a 7-pixel
    // average and a 100-pixel minimum, the hint is at most 310.
    return {std::min(hint.width(),
                     minimumSizeHint().width() + (widestEntryCharacters - narrowestEntryCharacters) *
                                                     fontMetrics().averageCharWidth()),
            hint.height()};
}

QSize BoundedPicker::minimumSizeHint() const {
    // The frame and the arrow, as the picker measures them for an empty entry, and room for the
    // narrowest entry.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize entry(narrowestEntryCharacters * fontMetrics().averageCharWidth(), fontMetrics().height());
    const QSize frame = style()->sizeFromContents(QStyle::CT_ComboBox, &option, entry, this);
    // The width is never wider than QComboBox's own minimum.
    return {std::min(frame.width(), QComboBox::minimumSizeHint().width()),
            QComboBox::minimumSizeHint().height()};
}

void BoundedPicker::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With no current item, the placeholder is painted in its own colour.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QRect label = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // An icon moves the label's left edge by the icon's width plus 4.
    if (!option.currentIcon.isNull())
        label.setLeft(label.left() + option.iconSize.width() + 4);
    option.currentText =
        fontMetrics().elidedText(shownText(option.currentText), Qt::ElideRight, label.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QGroupBox* formSection(const QString& title, QFormLayout*& form) {
    auto* box = new QGroupBox(title);
    form = new QFormLayout(box);
    return box;
}

DecimalField* decimalField(DecimalField::Style style, const Decimal& value) {
    auto* field = new DecimalField(style);
    field->setValue(value);
    return field;
}

LongTextEdit* growingTextField(const QString& text, int minimumLines, int maximumLines) {
    auto* field = new LongTextEdit;
    field->setText(text);
    field->setTabChangesFocus(true);
    auto fit = [field, minimumLines, maximumLines] {
        // This counts text blocks, not wrapped lines. With the defaults, seven paragraphs give 5
        // lines and an empty text gives 2.
        const int lines = std::clamp(field->document()->blockCount(), minimumLines, maximumLines);
        const int margins = int(field->document()->documentMargin() * 2) + field->frameWidth() * 2;
        field->setFixedHeight(lines * field->fontMetrics().lineSpacing() + margins);
    };
    // The field refits on every change, and once now for the text it starts with.
    QObject::connect(field->document(), &QTextDocument::contentsChanged, field, fit);
    fit();
    return field;
}

} // namespace tallowmere
