/*
 * One-line text widgets that draw their own text so that a long text never makes its pane wider.
 * FittingLabel first shrinks its font toward a floor and then cuts the text. ElidedLabel only
 * cuts, and gives the whole text as its tooltip and accessible name. InfoRow holds two
 * ElidedLabels and places them by hand on each resize rather than through a layout. Every text
 * passes through shownText on the way in.
 */
#include "views/shared/Labels.h"

#include "views/shared/ShownText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace tallowmere {

namespace {

// The lowest share of the full point size that fittedPointSize goes down to.
constexpr qreal leastValueScale = 0.75;
// Between an info row's label and its value.
constexpr int spacing = 6;

} // namespace

FittingLabel::FittingLabel(const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent), m_text(shownText(text)), m_font(font) {
    // The width follows the pane and the height stays at one line of the font.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

qreal FittingLabel::fittedPointSize() const {
    const qreal fullSize = m_font.pointSizeF();
    const qreal fullWidth = QFontMetricsF(m_font).horizontalAdvance(m_text);
    // A text with no width keeps the full size, and this test also keeps the division below from
    // dividing by zero.
    if (fullWidth <= width() || fullWidth <= 0)
        return fullSize;
    // Example: a 20-point text 200 wide in 160 gets 20 × 160 / 200 = 16 points, while in 100 it
    // stops at the floor of 15.
    return std::max(fullSize * width() / fullWidth, fullSize * leastValueScale);
}

QSize FittingLabel::sizeHint() const {
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QSize FittingLabel::minimumSizeHint() const {
    return {0, QFontMetrics(m_font).height()};
}

void FittingLabel::paintEvent(QPaintEvent*) {
    QFont font = m_font;
    font.setPointSizeF(fittedPointSize());
    QPainter painter(this);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    // At the floor size the text can still be too wide, so it is cut to the width at the fitted
    // font.
    const QString shown = QFontMetrics(font).elidedText(m_text, Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

ElidedLabel::ElidedLabel(const QString& text, TextStyle style, QWidget* parent)
    : QWidget(parent), m_text(shownText(text)) {
    setFont(textStyleFont(style));
    setToolTip(m_text);
    setAccessibleName(m_text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    m_text = shownText(text);
    setToolTip(m_text);
    setAccessibleName(m_text);
    // The preferred width follows the text, so the parent layout is asked to measure again.
    updateGeometry();
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

// Wide enough to show the text whole: a width rounded down would cut its last letter.
QSize ElidedLabel::sizeHint() const {
    return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_text))), fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    // The narrowest it asks for is three wide letters and an ellipsis, or the whole text when that
    // is shorter.
    return {std::min(sizeHint().width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))),
            fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), int(m_alignment) | Qt::TextSingleLine,
                     fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
}

InfoRow::InfoRow(const QString& label, const QString& value, QWidget* parent) : QWidget(parent) {
    m_label = new ElidedLabel(label, TextStyle::callout, this);
    applySecondaryStyle(m_label);
    m_value = new ElidedLabel(value, TextStyle::callout, this);
    QFont valueFont = m_value->font();
    valueFont.setWeight(QFont::Medium);
    m_value->setFont(valueFont);
    // The alignment is given as right; placeTexts flips the area itself in a right-to-left layout.
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize InfoRow::sizeHint() const {
    const QSize label = m_label->sizeHint();
    const QSize value = m_value->sizeHint();
    return {label.width() + spacing + value.width(), std::max(label.height(), value.height())};
}

QSize InfoRow::minimumSizeHint() const {
    const QSize label = m_label->minimumSizeHint();
    const QSize value = m_value->minimumSizeHint();
    // The minimum width is both minimums plus the gap, so the row never gets narrow enough to hide
    // either text completely.
    return {label.width() + spacing + value.width(), std::max(label.height(), value.height())};
}

void InfoRow::resizeEvent(QResizeEvent*) {
    placeTexts();
}

// Both texts whole when they fit; else the one that fits in half the row stays whole and the other is
// cut, or each takes half when neither fits. The value keeps to the trailing edge.
void InfoRow::placeTexts() {
    // Example: width 206 leaves a room of 200. Label 150 and value 40 sum to 190, so both stay
    // whole. Label 150 and value 80 sum to 230 and the label is over half, but the value fits in
    // half, so the label gets 120 and the value its 80. With two widths of 150, each gets 100.
    const int room = std::max(width() - spacing, 0);
    const int label = m_label->sizeHint().width();
    const int value = m_value->sizeHint().width();
    int labelWidth = room / 2;
    if (label + value <= room || label <= room / 2) {
        labelWidth = std::min(label, room);
    } else if (value <= room / 2) {
        labelWidth = room - value;
    }
    const QRect labelArea(0, 0, labelWidth, height());
    const QRect valueArea(labelWidth + spacing, 0, room - labelWidth, height());
    // visualRect puts the label on the leading side in either direction.
    m_label->setGeometry(QStyle::visualRect(layoutDirection(), rect(), labelArea));
    m_value->setGeometry(QStyle::visualRect(layoutDirection(), rect(), valueArea));
}

QString InfoRow::label() const {
    return m_label->text();
}

QString InfoRow::value() const {
    return m_value->text();
}

void InfoRow::setValue(const QString& value) {
    m_value->setText(value);
    // The parent is asked to measure again, and the texts are placed now because no resize follows
    // when the row's size stays the same.
    updateGeometry();
    placeTexts();
}

} // namespace tallowmere
