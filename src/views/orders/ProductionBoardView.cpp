/*
 * Builds a board that scrolls sideways, with one column widget per production status. Each column
 * shows its cards in a drag-only list, or a placeholder when it has no cards. The board sees every
 * column's drag events through an event filter. While a drag moves, a timer scrolls the board when
 * the pointer is near the left or right edge. On a drop, the board finds the column under the
 * pointer and emits the dragged text with that column's status. Orders arrive in one of two ways.
 * showOrders refills every column from the screen model. replaceOrders removes, takes out and
 * places single cards, so a card that stays keeps its row and its selection.
 */
#include "views/orders/ProductionBoardView.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "viewmodels/orders/OrdersScreenModel.h"
#include "views/orders/ProductionBoardCardDelegate.h"
#include "views/orders/ProductionBoardColumnModel.h"
#include "views/shared/Typography.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace tallowmere {

ProductionBoardColumn::ProductionBoardColumn(OrderStatus status, QWidget* parent)
    : QFrame(parent), m_status(status) {
    setFixedWidth(columnWidth);
    // The frame itself takes drops, and the list viewport refuses them below. A drop anywhere on
    // the column, header included, therefore reaches the board's filter.
    setAcceptDrops(true);

    m_count = plainLabel(QStringLiteral("0"), TextStyle::body);
    applySecondaryStyle(m_count);
    auto* header = new QHBoxLayout;
    header->addWidget(plainLabel(rawValue(status), TextStyle::headline));
    header->addStretch(1);
    header->addWidget(m_count);

    auto* empty = plainLabel(tr("Drop orders here"), TextStyle::callout);
    applySecondaryStyle(empty);
    empty->setAlignment(Qt::AlignCenter);
    empty->setMinimumHeight(90);

    m_model = new ProductionBoardColumnModel(this);
    auto* delegate = new ProductionBoardCardDelegate(this);
    m_cards = new QListView;
    m_cards->setModel(m_model);
    m_cards->setItemDelegate(delegate);
    m_cards->setUniformItemSizes(true);
    m_cards->setSpacing(0);
    m_cards->setFrameShape(QFrame::NoFrame);
    m_cards->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list can start drags but never takes a drop; the board's dropped signal decides where
    // the cards go.
    m_cards->setDragDropMode(QAbstractItemView::DragOnly);
    m_cards->setDefaultDropAction(Qt::MoveAction);
    m_cards->viewport()->setAcceptDrops(false);
    m_cards->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cards->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_cards->setStyleSheet(QStringLiteral("QListView { background: transparent; } QListView::item { "
                                          "margin-bottom: 10px; }"));
    m_cards->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The delegate reports an index, and the order is looked up by its row; a row with no record
    // emits nothing.
    connect(delegate, &ProductionBoardCardDelegate::editRequested, this, [this](const QModelIndex& index) {
        if (CustomerOrder* order = m_model->recordAt(index.row())) {
            emit editRequested(order);
        }
    });

    // Page 0 is the placeholder and page 1 the list; showCount switches between them by index, so
    // this add order matters.
    m_content = new QStackedWidget;
    m_content->addWidget(empty);
    m_content->addWidget(m_cards);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(m_content, 1);
}

void ProductionBoardColumn::setOrders(std::vector<CustomerOrder*> orders) {
    m_model->setRecords(std::move(orders));
    showCount();
}

// Searches by pointer identity; returns -1 when the order has no card in this column.
int ProductionBoardColumn::rowOf(const CustomerOrder* order) const {
    const std::vector<CustomerOrder*>& cards = m_model->records();
    const auto at = std::find(cards.begin(), cards.end(), order);
    return at == cards.end() ? -1 : int(at - cards.begin());
}

bool ProductionBoardColumn::holds(const CustomerOrder* order) const {
    return rowOf(order) >= 0;
}

bool ProductionBoardColumn::takeOut(const CustomerOrder* order) {
    const int row = rowOf(order);
    if (row < 0) {
        return false;
    }
    m_model->removeRecord(row);
    showCount();
    return true;
}

// Every order in `changed` must have a card here, because its row is used to reach its neighbours.
// Example with alphabetical `before`, cards A C B D and B changed: before(C, B) is false, so B is
// taken out and A C D remain.
std::vector<CustomerOrder*> ProductionBoardColumn::takeOutOfOrder(std::vector<CustomerOrder*> changed,
                                                                  const Before& before) {
    // The unchanged cards are in order among themselves, so the column is in order once every changed
    // card left is in order with both its neighbours; taking one out gives others new neighbours.
    std::vector<CustomerOrder*> taken;
    const std::vector<CustomerOrder*>& cards = m_model->records();
    // Passes repeat until one takes nothing out, because a removal can put a card that was already
    // checked next to new neighbours.
    for (bool tookOne = true; tookOne;) {
        tookOne = false;
        for (auto order = changed.begin(); order != changed.end();) {
            const int row = rowOf(*order);
            // Row 0 has no previous card and the last row has no next card, so a missing side
            // counts as in order.
            const bool afterPrevious = row == 0 || before(*cards[std::size_t(row) - 1], **order);
            const bool beforeNext =
                row + 1 == int(cards.size()) || before(**order, *cards[std::size_t(row) + 1]);
            if (afterPrevious && beforeNext) {
                ++order;
                continue;
            }
            m_model->removeRecord(row);
            taken.push_back(*order);
            order = changed.erase(order);
            tookOne = true;
        }
    }
    showCount();
    return taken;
}

// lower_bound needs the cards to be sorted by `before` already; takeOutOfOrder and earlier place
// calls keep them that way.
void ProductionBoardColumn::place(CustomerOrder* order, const Before& before) {
    const std::vector<CustomerOrder*>& cards = m_model->records();
    // The new card goes before the first card that `before` does not put ahead of it. Example,
    // ordered by number with cards 1 3 5 and order 4: 1 and 3 come before 4, 5 does not, so 4 goes
    // in at row 2, and a tie would go ahead of its equal.
    const auto at =
        std::lower_bound(cards.begin(), cards.end(), order,
                         [&](const CustomerOrder* a, const CustomerOrder* b) { return before(*a, *b); });
    m_model->insertRecord(int(at - cards.begin()), order);
    showCount();
}

// Both the number label and the placeholder-or-list switch follow the model's row count; 0 shows
// the placeholder.
void ProductionBoardColumn::showCount() {
    const int count = m_model->rowCount();
    m_count->setText(plainNumberText(count));
    m_content->setCurrentIndex(count == 0 ? 0 : 1);
}

int ProductionBoardColumn::count() const {
    return m_model->rowCount();
}

QString ProductionBoardColumn::countText() const {
    return m_count->text();
}

// Accepting text in dragEnter is what lets later move and drop events reach the column; the
// board's filter decides what the drop means.
void ProductionBoardColumn::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText()) {
        event->acceptProposedAction();
    }
}

// Accepts again at every position, so the drag stays allowed as it moves over the column.
void ProductionBoardColumn::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasText()) {
        event->acceptProposedAction();
    }
}

// Paints the column's rounded background itself, in the alternate base colour with no outline.
void ProductionBoardColumn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::AlternateBase));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

ProductionBoardView::ProductionBoardView(QWidget* parent) : QScrollArea(parent) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Columns follow the order of productionBoardStatuses, and showOrders relies on that order
    // when it indexes them.
    for (OrderStatus status : productionBoardStatuses()) {
        auto* column = new ProductionBoardColumn(status);
        connect(column, &ProductionBoardColumn::editRequested, this, &ProductionBoardView::editRequested);
        // The board, as filter, sees each column's drag and drop events before the column does.
        column->installEventFilter(this);
        layout->addWidget(column);
        m_columns.push_back(column);
    }
    layout->addStretch(1);
    setWidget(row);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMinimumHeight(360);

    // While it runs, the timer scrolls the board by m_edgeScrollStep every 20 ms.
    m_edgeScroll.setInterval(20);
    connect(&m_edgeScroll, &QTimer::timeout, this, &ProductionBoardView::scrollTowardEdge);
}

bool ProductionBoardView::eventFilter(QObject* watched, QEvent* event) {
    // Maps the event's position from the watched column into viewport coordinates. It is called
    // only for drag enter, drag move and drop events, all of which are QDropEvents.
    const auto position = [&] {
        const QPoint inColumn = static_cast<QDropEvent*>(event)->position().toPoint();
        return static_cast<QWidget*>(watched)->mapTo(viewport(), inColumn);
    };
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // These fall through to the base filter afterwards, so the column's own handlers still
        // accept the text.
        followDrag(position());
        break;
    case QEvent::DragLeave:
        m_edgeScroll.stop();
        break;
    case QEvent::Drop:
        drop(static_cast<QDropEvent*>(event), position());
        // Returning true handles the drop here, and the column never receives it.
        return true;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

// Example, with the zone at 48 and the pointer 12 from the left: 20 * 36 / 48 = 15, so the step is
// -19. At the very edge the step is -24, and at 47 it is -4.
void ProductionBoardView::followDrag(QPoint inViewport) {
    // Faster the nearer the edge: from 4 to 24 points a step.
    const int fromLeft = inViewport.x();
    const int fromRight = viewport()->width() - inViewport.x();
    m_edgeScrollStep = 0;
    if (fromLeft < edgeScrollZone)
        m_edgeScrollStep = -(4 + 20 * (edgeScrollZone - fromLeft) / edgeScrollZone);
    else if (fromRight < edgeScrollZone)
        m_edgeScrollStep = 4 + 20 * (edgeScrollZone - fromRight) / edgeScrollZone;
    // The timer runs only while the step is not zero; starting it only when it is idle keeps a
    // running timer's rhythm.
    if (m_edgeScrollStep == 0)
        m_edgeScroll.stop();
    else if (!m_edgeScroll.isActive())
        m_edgeScroll.start();
}

void ProductionBoardView::scrollTowardEdge() {
    QScrollBar* bar = horizontalScrollBar();
    const int before = bar->value();
    bar->setValue(before + m_edgeScrollStep);
    // The scroll bar clamps the value, so an unchanged value means the board has reached its end
    // and the timer stops.
    if (bar->value() == before)
        m_edgeScroll.stop();
}

void ProductionBoardView::drop(QDropEvent* event, QPoint inViewport) {
    m_edgeScroll.stop();
    // The board may have scrolled under a pointer that stood still, so the column that last saw the
    // drag need not be the one under the pointer now.
    for (ProductionBoardColumn* column : m_columns) {
        // Compares in each column's own coordinates. A pointer in the gap between columns, or past
        // the last column, matches none of them.
        if (column->rect().contains(column->mapFrom(viewport(), inViewport))) {
            // Accepted whatever the text says; what is not an order id is ignored by the move.
            event->acceptProposedAction();
            emit dropped(event->mimeData()->text(), column->status());
            return;
        }
    }
    // With no column under the pointer, the drop is refused.
    event->ignore();
}

void ProductionBoardView::showOrders(const OrdersScreenModel& list) {
    std::vector<std::vector<CustomerOrder*>> columns = list.boardColumns();
    // Expects boardColumns to give at least one list per column, in the same status order as the
    // columns.
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        m_columns[i]->setOrders(std::move(columns[i]));
    }
}

void ProductionBoardView::replaceOrders(const OrdersScreenModel& list,
                                        const std::vector<CustomerOrder*>& placed,
                                        const std::vector<CustomerOrder*>& removed) {
    // Example: 40 placed and 30 removed make 70, more than 64, so the whole board is laid out
    // anew.
    if (placed.size() + removed.size() > manyOrders) {
        showOrders(list);
        return;
    }
    // A removed order's status is not consulted, so its card is sought in every column.
    for (const CustomerOrder* order : removed) {
        for (ProductionBoardColumn* column : m_columns) {
            column->takeOut(order);
        }
    }
    // Each changed order leaves the other columns; in its own column its card may stay.
    std::vector<CustomerOrder*> homeless;
    std::map<ProductionBoardColumn*, std::vector<CustomerOrder*>> staying;
    for (CustomerOrder* order : placed) {
        // Target is null when the list does not show the order, or when no column has its status.
        // The card then leaves every column and is not placed again.
        ProductionBoardColumn* target = list.lists(*order) ? column(order->status()) : nullptr;
        for (ProductionBoardColumn* column : m_columns) {
            if (column != target) {
                column->takeOut(order);
            }
        }
        if (target) {
            (target->holds(order) ? staying[target] : homeless).push_back(order);
        }
    }
    const auto before = [&list](const CustomerOrder& a, const CustomerOrder& b) {
        return list.listedBefore(a, b);
    };
    // The map groups the staying orders by column, so each column checks all its changed cards in
    // one call.
    for (auto& [column, orders] : staying) {
        const std::vector<CustomerOrder*> taken = column->takeOutOfOrder(std::move(orders), before);
        homeless.insert(homeless.end(), taken.begin(), taken.end());
    }
    // Placing runs only after every take-out, so each place call finds its column fully sorted by
    // `before`.
    for (CustomerOrder* order : homeless) {
        column(order->status())->place(order, before);
    }
}

// A linear search; returns nullptr for a status that has no column.
ProductionBoardColumn* ProductionBoardView::column(OrderStatus status) const {
    for (ProductionBoardColumn* column : m_columns) {
        if (column->status() == status) {
            return column;
        }
    }
    return nullptr;
}

} // namespace tallowmere
