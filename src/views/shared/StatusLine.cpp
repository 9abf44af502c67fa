#include "views/shared/StatusLine.h"

#include "views/shared/Typography.h"
#include "views/shared/WrappedLines.h"

#include <QPainter>

namespace tallowmere {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("statusLine"));
    setTextFormat(Qt::PlainText);
    setFont(textStyleFont(TextStyle::callout));
    setWordWrap(true);
    // The page's width decides; the text's own width never asks for more.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    applySecondaryStyle(this);
    setVisible(false);
}

void StatusLine::showMessage(const QString& message) {
    disconnect(m_withdrawal);
    setText(message);
    setVisible(!message.isEmpty());
}

int StatusLine::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const int lineWidth = width - margins.left() - margins.right();
    return WrappedLines(text(), font(), lineWidth, layoutDirection()).height() + margins.top() +
           margins.bottom();
}

QSize StatusLine::sizeHint() const {
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize StatusLine::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), fontMetrics().height() + margins.top() + margins.bottom()};
}

void StatusLine::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    WrappedLines(text(), font(), area.width(), layoutDirection()).draw(&painter, area.topLeft());
}

} // namespace tallowmere
