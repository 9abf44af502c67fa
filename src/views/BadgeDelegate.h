#pragma once

#include <QStyledItemDelegate>

class QPainter;

namespace tallowmere {

// A badge's capsule: its text in `color` on the same colour at 16 percent opacity.
QSize badgeCapsuleSize(const QString& text);
void paintBadgeCapsule(QPainter* painter, const QRectF& capsule, const QString& text, const QColor& color);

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
