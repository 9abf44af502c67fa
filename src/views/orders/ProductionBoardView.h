#pragma once

#include "models/Order.h"

#include <QFrame>
#include <QScrollArea>

#include <vector>

class QLabel;
class QListView;
class QStackedWidget;

namespace tallowmere {

class OrderList;
class ProductionBoardColumnModel;

// One column of the production board: the status with its number of cards, and the cards, or "Drop
// orders here" when there are none. The whole column takes dropped text.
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
    void dropped(const QString& text, tallowmere::OrderStatus status);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    OrderStatus m_status;
    QLabel* m_count;
    QStackedWidget* m_content;
    QListView* m_cards;
    ProductionBoardColumnModel* m_model;
};

// The board presentation of the orders screen: a column per production status, side by side,
// scrolling sideways.
class ProductionBoardView : public QScrollArea {
    Q_OBJECT
public:
    explicit ProductionBoardView(QWidget* parent = nullptr);

    // Lays out the listed orders of `list` by status.
    void showOrders(const OrderList& list);
    ProductionBoardColumn* column(OrderStatus status) const;

signals:
    void editRequested(tallowmere::CustomerOrder* order);
    void dropped(const QString& text, tallowmere::OrderStatus status);

private:
    std::vector<ProductionBoardColumn*> m_columns;
};

} // namespace tallowmere
