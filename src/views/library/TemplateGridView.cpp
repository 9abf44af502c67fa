/*
 * Makes a QListView into a wrapping grid of same-sized cards with no selection. The cell width is
 * worked out from the viewport when the view is built and again on every resize. fitColumns passes
 * that width to the card delegate before it sets the grid size, so the painted cards and the
 * layout cells always match.
 */
#include "views/library/TemplateGridView.h"

#include "views/library/TemplateCardDelegate.h"

#include <QResizeEvent>

#include <algorithm>

namespace tallowmere {

TemplateGridView::TemplateGridView(QWidget* parent)
    : QListView(parent), m_delegate(new TemplateCardDelegate(this)) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setItemDelegate(m_delegate);
    // One card's width at the least, so that a card is never cut off at the side.
    setMinimumWidth(TemplateCardDelegate::leastCardWidth + TemplateCardDelegate::cardSpacing + 24);
    fitColumns();
}

void TemplateGridView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    fitColumns();
}

void TemplateGridView::fitColumns() {
    const int width = viewport()->width();
    const int least = TemplateCardDelegate::leastCardWidth + TemplateCardDelegate::cardSpacing;
    const int columns = std::max(1, width / least);
    // Whole columns come first, then leftover width is shared among them. With least 200 and a 650
    // viewport, columns is 3 and cellWidth is 216. A 150 viewport still gives one 200-wide column.
    const int cellWidth = std::max(least, width / columns);
    const QSize cell(cellWidth, TemplateCardDelegate::cellHeight());
    // Skipping an unchanged cell avoids a fresh grid layout on resizes that leave the cell as it
    // was.
    if (gridSize() == cell)
        return;
    m_delegate->setCellWidth(cellWidth);
    setGridSize(cell);
}

} // namespace tallowmere
