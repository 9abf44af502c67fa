/*
 * Lays out items in a grid of rows whose column count follows the width: arrange finds the widest
 * preferred width among the shown items, lets columnCount pick how many columns fit, then walks
 * the items row by row. It either places them or only measures the height. heightForWidth measures
 * and setGeometry places through that same arrange, so the height a parent reserves matches the
 * height used. Items whose isEmpty is true, such as hidden widgets, take no cell at all. The
 * layout owns its items and deletes them when it is destroyed.
 */
#include "views/shared/FittingGrid.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tallowmere {

namespace {

// Answers 0 for an empty list, which arrange never passes in.
int widestHint(const QList<QLayoutItem*>& items) {
    int widest = 0;
    for (const QLayoutItem* item : items)
        widest = std::max(widest, item->sizeHint().width());
    return widest;
}

// Wrapping items answer their height at the cell's width; other items answer their preferred
// height whatever the width.
int heightAt(const QLayoutItem* item, int width) {
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

// mostColumns is raised to at least 1, so the clamp in columnCount has a valid range and the
// cell-width division never divides by zero.
FittingGridLayout::FittingGridLayout(int mostColumns, Columns columns, int horizontalSpacing,
                                     int verticalSpacing, QWidget* parent)
    : QLayout(parent), m_mostColumns(std::max(mostColumns, 1)), m_columns(columns),
      m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

// Each item added through addItem belongs to this layout until takeAt hands it back.
FittingGridLayout::~FittingGridLayout() {
    qDeleteAll(m_items);
}

void FittingGridLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int FittingGridLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* FittingGridLayout::itemAt(int index) const {
    // QList::value answers nullptr for an index out of range, which QLayout expects when it walks
    // the items.
    return m_items.value(index);
}

QLayoutItem* FittingGridLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FittingGridLayout::expandingDirections() const {
    // Only the shared-width form asks its parent for spare width; the widest-widget form keeps to
    // its hint.
    return m_columns == Columns::shareWidth ? Qt::Horizontal : Qt::Orientations();
}

QList<QLayoutItem*> FittingGridLayout::shownItems() const {
    QList<QLayoutItem*> shown;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(shown),
                 [](const QLayoutItem* item) { return !item->isEmpty(); });
    return shown;
}

// Example: width 300, widest 100, spacing 10, four columns at most, five items: 4 needs 430 and 3
// needs 330, both too wide, so the answer is 2, which needs 210. The count never falls below 1,
// even when one item is wider than the width.
int FittingGridLayout::columnCount(int width, int widest, qsizetype shown) const {
    int columns = int(std::clamp<qsizetype>(shown, 1, m_mostColumns));
    while (columns > 1 && columns * widest + (columns - 1) * m_horizontalSpacing > width)
        --columns;
    return columns;
}

int FittingGridLayout::arrange(const QRect& area, bool place) const {
    const QList<QLayoutItem*> items = shownItems();
    if (items.isEmpty())
        return 0;
    const int widest = widestHint(items);
    const int columns = columnCount(area.width(), widest, items.size());
    // With the numbers above, shareWidth gives (300 - 10) / 2 = 145 per cell, and integer division
    // can leave a pixel or so unused on the trailing side. The other form gives min(100, 300) =
    // 100.
    const int cellWidth = m_columns == Columns::shareWidth
                              ? (area.width() - (columns - 1) * m_horizontalSpacing) / columns
                              : std::min(widest, area.width());
    int top = area.y();
    // The last row may hold fewer items than there are columns; its cells keep the same width and
    // positions.
    for (qsizetype first = 0; first < items.size(); first += columns) {
        const qsizetype last = std::min<qsizetype>(first + columns, items.size());
        int rowHeight = 0;
        for (qsizetype i = first; i < last; ++i)
            rowHeight = std::max(rowHeight, heightAt(items[i], cellWidth));
        if (place) {
            for (qsizetype i = first; i < last; ++i) {
                const QRect cell(area.x() + int(i - first) * (cellWidth + m_horizontalSpacing), top,
                                 cellWidth, rowHeight);
                // visualRect mirrors the cell within the area when the direction is right to left,
                // so reading order starts at the leading edge. Placing needs a parent widget.
                items[i]->setGeometry(QStyle::visualRect(parentWidget()->layoutDirection(), area, cell));
            }
        }
        top += rowHeight + m_verticalSpacing;
    }
    // The spacing added after the last row is taken off again. Example: rows 20 and 30 high with
    // spacing 8 move top from 0 to 28 to 66, so the answer is 58.
    return top - m_verticalSpacing - area.y();
}

int FittingGridLayout::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // Only the width matters when measuring, so the area has height 0.
    return arrange(QRect(0, 0, width - margins.left() - margins.right(), 0), false) + margins.top() +
           margins.bottom();
}

void FittingGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(contentsRect(), true);
}

// All the columns, each as wide as the widest widget asks.
QSize FittingGridLayout::sizeHint() const {
    const QList<QLayoutItem*> items = shownItems();
    // The preferred size assumes all the columns fit, so its height is the one measured with the
    // items side by side.
    const int columns = int(std::clamp<qsizetype>(items.size(), 1, m_mostColumns));
    const int width = columns * widestHint(items) + (columns - 1) * m_horizontalSpacing;
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(),
            heightForWidth(width + margins.left() + margins.right())};
}

// One column, as narrow as the widest widget can be, as low as the widgets are side by side: the height
// at a given width is heightForWidth.
QSize FittingGridLayout::minimumSize() const {
    int width = 0;
    for (const QLayoutItem* item : shownItems())
        width = std::max(width, item->minimumSize().width());
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), heightForWidth(sizeHint().width())};
}

} // namespace tallowmere
