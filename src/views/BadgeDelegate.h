#pragma once

#include <QStyledItemDelegate>

namespace tallowmere {

// Draws a cell as a badge: its display text in its foreground colour on a capsule of that colour.
class BadgeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tallowmere
