/*
 * Holds two widgets in one box layout that switches between side by side and stacked as its width
 * crosses `sideBySideWidth`. The layout's direction itself records the current mode. Both widgets
 * are aligned to the top, with the stretch given to each.
 */
#include "views/planning/AdaptiveColumns.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace tallowmere {

AdaptiveColumns::AdaptiveColumns(QWidget* leading, int leadingStretch, QWidget* trailing, int trailingStretch,
                                 int spacing, int sideBySideWidth, QWidget* parent)
    : QWidget(parent), m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this)),
      m_sideBySideWidth(sideBySideWidth) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
    m_layout->addWidget(leading, leadingStretch, Qt::AlignTop);
    m_layout->addWidget(trailing, trailingStretch, Qt::AlignTop);
}

bool AdaptiveColumns::sideBySide() const {
    return m_layout->direction() == QBoxLayout::LeftToRight;
}

void AdaptiveColumns::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const auto direction =
        event->size().width() >= m_sideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Changes the direction only when it differs. Example with a threshold of 676: a width of 700
    // gives side by side, and 600 gives stacked.
    if (direction != m_layout->direction())
        m_layout->setDirection(direction);
}

} // namespace tallowmere
