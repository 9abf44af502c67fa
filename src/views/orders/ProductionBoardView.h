#pragma once

#include "models/Order.h"

#include <QFrame>
#include <QScrollArea>
#include <QTimer>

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

    std::vector<ProductionBoardColumn*> m_columns;
    QTimer m_edgeScroll;
    int m_edgeScrollStep = 0;
};

} // namespace tallowmere
