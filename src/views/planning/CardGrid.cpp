/*
 * Lays out a model's rows as cards painted by a delegate, in a widget whose height depends on its
 * width. cardRects computes every card's rectangle for a given width, and heightForWidth, painting
 * and resizing all rest on it. Any change to the model, or a new delegate, calls contentChanged to
 * redo the geometry and repaint. Without both a model and a delegate there are no cards and
 * nothing is drawn.
 */
#include "views/planning/CardGrid.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace tallowmere {

CardGrid::CardGrid(int minimumColumnWidth, int spacing, QWidget* parent)
    : QWidget(parent), m_minimumColumnWidth(minimumColumnWidth), m_spacing(spacing) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CardGrid::setModel(QAbstractItemModel* model) {
    m_model = model;
    connect(model, &QAbstractItemModel::modelReset, this, &CardGrid::contentChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CardGrid::contentChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &CardGrid::contentChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CardGrid::contentChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CardGrid::contentChanged);
    contentChanged();
}

void CardGrid::setItemDelegate(QAbstractItemDelegate* delegate) {
    m_delegate = delegate;
    contentChanged();
}

int CardGrid::columnCount(int width) const {
    if (m_minimumColumnWidth <= 0)
        return 1;
    // Example with a minimum of 170 and spacing of 12: a width of 560 gives 572 / 182 = 3 columns.
    // A width narrower than one column still gets 1.
    return std::max(1, (width + m_spacing) / (m_minimumColumnWidth + m_spacing));
}

std::vector<QRect> CardGrid::cardRects(int width) const {
    std::vector<QRect> rects;
    if (!m_model || !m_delegate)
        return rects;
    const int rows = m_model->rowCount();
    const int columns = columnCount(width);
    // Continuing the example: (560 - 24) / 3 = 178 per card; the pixels left over stay empty on
    // the right.
    const int cardWidth = std::max(1, (width - (columns - 1) * m_spacing) / columns);
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.widget = this;
    int top = 0;
    // Each pass lays out one row of at most `columns` cards; `last` is capped so a short final row
    // works.
    for (int first = 0; first < rows; first += columns) {
        const int last = std::min(rows, first + columns);
        int height = 0;
        for (int row = first; row < last; ++row) {
            // A rect with zero height gives the delegate only the width to size against.
            option.rect = QRect(0, 0, cardWidth, 0);
            height = std::max(height, m_delegate->sizeHint(option, m_model->index(row, 0)).height());
        }
        for (int row = first; row < last; ++row)
            rects.emplace_back((row - first) * (cardWidth + m_spacing), top, cardWidth, height);
        // Spacing is also added after the last row, but heightForWidth measures to the last card's
        // bottom, so it does not count.
        top += height + m_spacing;
    }
    return rects;
}

int CardGrid::heightForWidth(int width) const {
    const std::vector<QRect> rects = cardRects(width);
    // Adds 1 because QRect::bottom is inclusive.
    return rects.empty() ? 0 : rects.back().bottom() + 1;
}

QSize CardGrid::sizeHint() const {
    const int width = std::max(m_minimumColumnWidth, 200);
    return {width, heightForWidth(width)};
}

QSize CardGrid::minimumSizeHint() const {
    return {std::min(m_minimumColumnWidth, 200), 0};
}

void CardGrid::paintEvent(QPaintEvent*) {
    if (!m_model || !m_delegate)
        return;
    QPainter painter(this);
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.widget = this;
    const std::vector<QRect> rects = cardRects(width());
    // Row i takes rect i, because cardRects emits one rect per model row in order.
    for (int row = 0; row < static_cast<int>(rects.size()); ++row) {
        option.rect = rects[static_cast<std::size_t>(row)];
        m_delegate->paint(&painter, option, m_model->index(row, 0));
    }
}

void CardGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // When the new width needs a different height, updateGeometry makes the parent layout ask
    // heightForWidth again.
    if (height() != heightForWidth(width()))
        updateGeometry();
}

void CardGrid::contentChanged() {
    updateGeometry();
    update();
}

} // namespace tallowmere
