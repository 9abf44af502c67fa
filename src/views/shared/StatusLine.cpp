#include "views/shared/StatusLine.h"

#include "views/shared/Typography.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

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

int StatusLine::layOut(QTextLayout& layout, int width) const {
    QTextOption option(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

int StatusLine::heightForWidth(int width) const {
    QTextLayout layout(text());
    const QMargins margins = contentsMargins();
    return layOut(layout, width - margins.left() - margins.right()) + margins.top() + margins.bottom();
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
    QTextLayout layout(text());
    const QRect area = contentsRect();
    layOut(layout, area.width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

} // namespace tallowmere
