#pragma once

#include <QListView>
#include <QPersistentModelIndex>

#include <optional>

namespace tallowmere {

// Cards drawn by a delegate in a grid: as many columns as fit at the least column width, sharing the
// width, `spacing` apart. The grid is as high as its cards, so the page around it scrolls. A card's
// action (drawn by a CardDelegate) is clicked when the left button goes down on it and comes up where
// it went down; it acts on the card it went down on, wherever the list has moved that card meanwhile.
// The card is found again by what its model answers at identityRole; where the model answers nothing
// there, by its place in the model, which a reset of the model's rows loses (the action then does nothing).
class CardGridView : public QListView {
    Q_OBJECT
public:
    CardGridView(int leastColumnWidth, int spacing, QWidget* parent = nullptr);

    // The width each card is drawn at.
    int columnWidth() const { return m_columnWidth; }
    int columnCount() const { return m_columns; }
    // At most this many columns: one stacks the cards.
    void setMaxColumns(int columns);
    // Lays the cards out again, for a change of their height.
    void relayout();

    void setModel(QAbstractItemModel* model) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void actionClicked(const QModelIndex& index, int action);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct PressedAction {
        QVariant identity; // the card's, at identityRole
        QPersistentModelIndex card;
        int action;
        QPoint at;
    };
    std::optional<PressedAction> actionAt(const QMouseEvent* event) const;
    QModelIndex cardNow(const PressedAction& pressed) const;

    // The action the left button went down on, until it goes up.
    std::optional<PressedAction> m_pressedAction;
    int m_leastColumnWidth;
    int m_spacing;
    int m_columnWidth;
    int m_columns = 1;
    int m_maxColumns = 1000;
    int m_height = 0;
};

} // namespace tallowmere
