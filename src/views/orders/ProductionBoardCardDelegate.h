#pragma once

#include "views/RowDelegate.h"

namespace tallowmere {

// Draws a production-board card: the order number with an edit button, the customer, up to two
// lines of products, and the due date with the total. The edit button asks for the order's editor.
class ProductionBoardCardDelegate : public RowDelegate {
    Q_OBJECT
public:
    static constexpr int cardWidth = 230;

    explicit ProductionBoardCardDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where the edit button of the card in `cardRect` is.
    static QRect editButtonRect(const QRect& cardRect);

signals:
    void editRequested(const QModelIndex& index);

private:
    bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const override;
    void paintRow(QPainter* painter, const Row& row) const override;
};

} // namespace tallowmere
