#pragma once

#include "models/Order.h"

#include <QFrame>
#include <QScrollArea>
#include <QTimer>

#include <functional>
#include <vector>

class QLabel;
class QListView;
class QStackedWidget;

namespace tallowmere {

class OrdersScreenModel;
class ProductionBoardColumnModel;

// One column of the production board: the status with its number of cards, and the cards, or "Drop
// orders here" when there are none. The whole column takes dragged text; the board places the drop.
class ProductionBoardColumn : public QFrame {
    Q_OBJECT
public:
    static constexpr int columnWidth = 260;

    explicit ProductionBoardColumn(OrderStatus status, QWidget* parent = nullptr);

    OrderStatus status() const { return m_status; }
    void setOrders(std::vector<CustomerOrder*> orders);
    using Before = std::function<bool(const CustomerOrder&, const CustomerOrder&)>;
    // Takes out the card of `order`; false when it has none here. The other cards keep their selection.
    bool takeOut(const CustomerOrder* order);
    bool holds(const CustomerOrder* order) const;
    // Takes out those of `changed` (orders with a card here) that are no longer in order with the
    // cards beside them and returns them; the column's cards are then in the order `before` gives.
    std::vector<CustomerOrder*> takeOutOfOrder(std::vector<CustomerOrder*> changed, const Before& before);
    // Puts in the card of `order` where `before` places it among the column's cards.
    void place(CustomerOrder* order, const Before& before);
    int count() const;
    QString countText() const;
    QListView* cards() const { return m_cards; }

signals:
    void editRequested(tallowmere::CustomerOrder* order);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    OrderStatus m_status;
    QLabel* m_count;
    QStackedWidget* m_content;
    QListView* m_cards;
    int rowOf(const CustomerOrder* order) const;
    void showCount();

    ProductionBoardColumnModel* m_model;
};

// The board presentation of the orders screen: a column per production status, side by side,
// scrolling sideways. A drag held near the left or right edge scrolls the board that way, and a drop
// goes to the column under the pointer at that moment.
class ProductionBoardView : public QScrollArea {
    Q_OBJECT
public:
    // How far from an edge a drag starts the board scrolling.
    static constexpr int edgeScrollZone = 48;

    explicit ProductionBoardView(QWidget* parent = nullptr);

    // Lays out the listed orders of `list` by status.
    void showOrders(const OrdersScreenModel& list);
    // Moves only the cards of the orders `list` has just put in place (`placed`) or taken out
    // (`removed`), so that the board shows what showOrders(list) would; a changed card that is still
    // in order stays where it is, selected or not. Many orders at once lay out the board anew.
    void replaceOrders(const OrdersScreenModel& list, const std::vector<CustomerOrder*>& placed,
                       const std::vector<CustomerOrder*>& removed);
    ProductionBoardColumn* column(OrderStatus status) const;

signals:
    void editRequested(tallowmere::CustomerOrder* order);
    void dropped(const QString& text, tallowmere::OrderStatus status);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followDrag(QPoint inViewport);
    void drop(QDropEvent* event, QPoint inViewport);
    void scrollTowardEdge();

    // Beyond this many changed orders, the board is laid out anew.
    static constexpr std::size_t manyOrders = 64;

    std::vector<ProductionBoardColumn*> m_columns;
    QTimer m_edgeScroll;
    int m_edgeScrollStep = 0;
};

} // namespace tallowmere
