#include "views/shared/PaneSplit.h"

#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

namespace tallowmere {

PaneSplit::PaneSplit(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    setChildrenCollapsible(false);
}

void PaneSplit::addPane(QWidget* pane, int leastWidth) {
    addWidget(pane);
    m_leastWidths.push_back(leastWidth);
    pane->setMinimumWidth(std::max(leastWidth, pane->minimumSizeHint().width()));
}

int PaneSplit::leastWidth() const {
    int width = std::max(count() - 1, 0) * handleWidth();
    for (const int least : m_leastWidths)
        width += least;
    return width;
}

int PaneSplit::handlesWidth() const {
    int shown = 0;
    for (int i = 0; i < count(); ++i)
        shown += widget(i)->isVisibleTo(this) ? 1 : 0;
    return std::max(shown - 1, 0) * handleWidth();
}

QSize PaneSplit::minimumSizeHint() const {
    int width = handlesWidth();
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->isVisibleTo(this))
            width += widget(i)->minimumSizeHint().width();
    }
    return {width, QSplitter::minimumSizeHint().height()};
}

// Where the panes' least widths do not fit `width` together, each gives up the share of the shortfall
// that its spare width (above what its content needs) is of all the panes' spare width.
void PaneSplit::fitLeastWidths(int width) {
    const std::size_t panes = std::min(m_leastWidths.size(), std::size_t(count()));
    std::vector<int> least(panes, 0);
    std::vector<int> spare(panes, 0);
    int wanted = handlesWidth();
    int allSpare = 0;
    for (std::size_t i = 0; i < panes; ++i) {
        QWidget* pane = widget(int(i));
        if (!pane->isVisibleTo(this))
            continue;
        const int needs = pane->minimumSizeHint().width();
        least[i] = std::max(m_leastWidths[i], needs);
        spare[i] = least[i] - needs;
        wanted += least[i];
        allSpare += spare[i];
    }
    const int shortfall = std::clamp(wanted - width, 0, allSpare);
    for (std::size_t i = 0; i < panes; ++i) {
        const int givenUp = allSpare == 0 ? 0 : int((qint64(shortfall) * spare[i] + allSpare - 1) / allSpare);
        widget(int(i))->setMinimumWidth(least[i] - std::min(givenUp, spare[i]));
    }
}

// A pane whose content needs more or less width, or that is shown or hidden, asks the split to lay it
// out again: its least width is worked out again first.
bool PaneSplit::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        fitLeastWidths(contentsRect().width());
    return QSplitter::event(event);
}

void PaneSplit::resizeEvent(QResizeEvent* event) {
    fitLeastWidths(contentsRect().width());
    QSplitter::resizeEvent(event);
}

} // namespace tallowmere
