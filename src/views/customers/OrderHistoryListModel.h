#pragma once

#include "models/Order.h"
#include "views/RecordListModel.h"
#include "views/RowDelegate.h"

#include <QIcon>
#include <QPersistentModelIndex>

class QStyleOptionButton;

namespace tallowmere {

// The rows of a customer's order history: one per order, in the order given.
class OrderHistoryListModel : public RecordListModel<CustomerOrder> {
    Q_OBJECT
public:
    enum Role { productsRole = Qt::UserRole + 1, statusRole, totalRole };

    using RecordListModel::RecordListModel;

    // Display: the order number; the other roles give the row's product summary, status and total.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Draws an order of the history on a tinted, rounded panel: the order number over its products, the
// status badge, the total and a Duplicate button, which asks to duplicate the order; on one line where
// the list is wide enough, on three where it is not. Every row has the same height at a given width;
// the gap to the next row is part of it.
class OrderHistoryRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    explicit OrderHistoryRowDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The height of a row in a list `width` wide, the gap under it included.
    int rowHeight(int width) const;
    // The least width at which a row shows its badge and its button whole.
    int leastRowWidth() const;
    static constexpr int rowGap = 12;
    // Where the Duplicate button of the row in `rowRect` is.
    QRect duplicateButtonRect(const QRect& rowRect) const;
    // Where the order number of the row in `rowRect` is drawn, cut off with an ellipsis when it is wider.
    QRect orderNumberRect(const QRect& rowRect, const QModelIndex& index) const;

signals:
    void duplicateRequested(const QModelIndex& index);

private:
    bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const override;
    void paintRow(QPainter* painter, const Row& row) const override;
    // Whether a row in a list `width` wide goes on three lines rather than one.
    bool stacked(int width) const;
    struct RowGeometry;
    RowGeometry rowGeometry(const QRect& rowRect, const QModelIndex& index) const;
    QStyleOptionButton duplicateButton(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QIcon duplicateIcon(const QSize& size, qreal pixelRatio) const;

    QSize m_buttonSize;
    // The button's symbol, drawn once rather than for every row painted; drawn again when the text
    // colour or the pixel ratio changes.
    mutable QIcon m_icon;
    mutable QColor m_iconColor;
    mutable qreal m_iconRatio = 0;
    int m_widestBadge;
    // The least width at which a row goes on one line.
    int m_oneLineWidth;
    // The row whose button the mouse went down on, drawn pressed until the button is released.
    QPersistentModelIndex m_pressed;
};

} // namespace tallowmere
