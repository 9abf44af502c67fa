/*
 * Keeps a plain-text label's size hint and last height in two caches keyed by text, font, margins
 * and width, and measures again through WrappedLines only when a key changes. Painting also goes
 * through WrappedLines, so measured and drawn lines break at the same places.
 */
#include "views/shared/WrappedLabel.h"

#include "views/shared/ShownText.h"
#include "views/shared/WrappedLines.h"

#include <QPainter>

namespace tallowmere {

WrappedLabel::WrappedLabel(TextStyle style, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFont(textStyleFont(style));
    setWordWrap(true);
    // The page's width decides; the text's own width never asks for more.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool WrappedLabel::holds(const Measure& measure, int width) const {
    return measure.width == width && measure.text == text() && measure.font == font() &&
           measure.margins == contentsMargins();
}

WrappedLabel::Measure WrappedLabel::measure(int width, QSize size) const {
    return {text(), font(), contentsMargins(), width, size};
}

int WrappedLabel::layOut(int width) const {
    const QMargins margins = contentsMargins();
    const int lineWidth = width - margins.left() - margins.right();
    return WrappedLines(text(), font(), lineWidth, layoutDirection()).height() + margins.top() +
           margins.bottom();
}

// Measured again only when the width, or the text, font or margins, differ from the last call.
int WrappedLabel::heightForWidth(int width) const {
    if (!holds(m_height, width))
        m_height = measure(width, {width, layOut(width)});
    return m_height.size.height();
}

QSize WrappedLabel::sizeHint() const {
    // The hint's width is the shown text on one line plus the side margins, and its height is that
    // text laid out at that width; the width 0 only marks this cache.
    if (!holds(m_hint, 0)) {
        const QMargins margins = contentsMargins();
        const int width =
            fontMetrics().horizontalAdvance(shownText(text())) + margins.left() + margins.right();
        m_hint = measure(0, {width, layOut(width)});
    }
    return m_hint.size;
}

// Only the margins wide and one line high, so the label can shrink to any width its place gives
// it.
QSize WrappedLabel::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), fontMetrics().height() + margins.top() + margins.bottom()};
}

void WrappedLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    WrappedLines(text(), font(), area.width(), layoutDirection()).draw(&painter, area.topLeft());
}

} // namespace tallowmere
