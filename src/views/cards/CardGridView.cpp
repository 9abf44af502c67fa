#include "views/cards/CardGridView.h"

#include "views/ItemIdentity.h"
#include "views/cards/CardDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace tallowmere {

namespace {

constexpr int edgeAllowance = 8;

} // namespace

CardGridView::CardGridView(int leastColumnWidth, int spacing, QWidget* parent)
    : QListView(parent), m_leastColumnWidth(leastColumnWidth), m_spacing(spacing),
      m_columnWidth(leastColumnWidth) {
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Fixed);
    setWrapping(true);
    setFlow(QListView::LeftToRight);
    setUniformItemSizes(true);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CardGridView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    const auto layOut = [this] { relayout(); };
    connect(model, &QAbstractItemModel::modelReset, this, layOut);
    connect(model, &QAbstractItemModel::rowsInserted, this, layOut);
    connect(model, &QAbstractItemModel::rowsRemoved, this, layOut);
    relayout();
}

void CardGridView::setMaxColumns(int columns) {
    m_maxColumns = std::max(1, columns);
    relayout();
}

void CardGridView::relayout() {
    const int width = std::max(viewport()->width(), 1);
    // Each grid cell holds a card and the spacing after it; the list view wraps a row a few points
    // before its edge, which the cells leave free.
    const int usable = std::max(width - edgeAllowance, 1);
    m_columns = std::clamp(usable / (m_leastColumnWidth + m_spacing), 1, m_maxColumns);
    m_columnWidth = usable / m_columns - m_spacing;
    const int count = model() ? model()->rowCount(rootIndex()) : 0;
    int cardHeight = 0;
    if (count > 0 && itemDelegate()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        cardHeight = itemDelegate()->sizeHint(option, model()->index(0, 0, rootIndex())).height();
    }
    setGridSize(QSize(m_columnWidth + m_spacing, cardHeight + m_spacing));
    const int rows = (count + m_columns - 1) / m_columns;
    const int height = rows > 0 ? rows * (cardHeight + m_spacing) - m_spacing : 0;
    if (height != m_height) {
        m_height = height;
        setFixedHeight(height + 2 * frameWidth());
        updateGeometry();
    }
    doItemsLayout();
}

QSize CardGridView::sizeHint() const {
    return {m_leastColumnWidth, m_height + 2 * frameWidth()};
}

QSize CardGridView::minimumSizeHint() const {
    return {m_leastColumnWidth, m_height + 2 * frameWidth()};
}

void CardGridView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) {
        relayout();
    }
}

void CardGridView::wheelEvent(QWheelEvent* event) {
    // The grid never scrolls itself: the page around it does.
    event->ignore();
}

// The action under the left button of a mouse event.
std::optional<CardGridView::PressedAction> CardGridView::actionAt(const QMouseEvent* event) const {
    if (event->button() != Qt::LeftButton)
        return std::nullopt;
    const QPoint point = event->position().toPoint();
    const auto* cards = qobject_cast<const CardDelegate*>(itemDelegate());
    const QModelIndex index = indexAt(point);
    if (!cards || !index.isValid())
        return std::nullopt;
    const std::vector<QRect> rects = cards->actionRects(visualRect(index), index, this);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(point))
            return PressedAction{index.data(identityRole), index, int(i), point};
    }
    return std::nullopt;
}

QModelIndex CardGridView::cardNow(const PressedAction& pressed) const {
    if (!pressed.identity.isValid())
        return pressed.card;
    return itemWithIdentity(*model(), pressed.identity, 0, rootIndex());
}

void CardGridView::mousePressEvent(QMouseEvent* event) {
    m_pressedAction = actionAt(event);
    QListView::mousePressEvent(event);
}

// The second press of a double click clicks an action again, as it does a push button.
void CardGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressedAction = actionAt(event);
    QListView::mouseDoubleClickEvent(event);
}

void CardGridView::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<PressedAction> pressed = std::exchange(m_pressedAction, std::nullopt);
    QListView::mouseReleaseEvent(event);
    if (!pressed || event->button() != Qt::LeftButton ||
        (event->position().toPoint() - pressed->at).manhattanLength() >= QApplication::startDragDistance())
        return;
    // The press may have closed a card open for typing, and the list sorted the card elsewhere since
    // (the list passes on no release whose press closed an open card): the action acts all the same,
    // on the card as it was typed.
    const QModelIndex card = cardNow(*pressed);
    if (card.isValid())
        emit actionClicked(card, pressed->action);
}

} // namespace tallowmere
