#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class QAbstractItemDelegate;
class QAbstractItemModel;

namespace tallowmere {

// The rows of a list model drawn by a delegate as cards in as many columns of at least the minimum width
// as fit, `spacing` apart; a minimum of 0 keeps one column. Each row of cards is as high as its highest
// card, and the grid is as high as its rows: the page around it scrolls.
class CardGrid : public QWidget {
    Q_OBJECT
public:
    CardGrid(int minimumColumnWidth, int spacing, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return m_model; }
    void setItemDelegate(QAbstractItemDelegate* delegate);

    int columnCount(int width) const;
    // Where each row's card is drawn at the given width, in model order.
    std::vector<QRect> cardRects(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void contentChanged();

    int m_minimumColumnWidth;
    int m_spacing;
    QPointer<QAbstractItemModel> m_model;
    QPointer<QAbstractItemDelegate> m_delegate;
};

} // namespace tallowmere
