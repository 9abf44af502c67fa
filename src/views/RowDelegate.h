#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace tallowmere {

// The base of every delegate that draws a list row or a card itself. paint() draws the row's
// background, then saves the painter, turns on antialiasing and hands it to paintRow() with the row's
// text colours; a row draws only its own content.
class RowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const final;

protected:
    struct Row {
        const QStyleOptionViewItem& option;
        const QModelIndex& index;
        bool selected;
        // The text colours: the highlighted text colour for both on a row the style draws selected,
        // else the palette's text colour and the dimmer secondary one.
        QColor primary;
        QColor secondary;
    };

    // Draws the background and says whether it is the style's selection, on which texts take the
    // highlighted colour. By default the style's item background (selection and hover) without the
    // item's text and icon; a card or a tinted row draws its own and returns false.
    virtual bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const;
    virtual void paintRow(QPainter* painter, const Row& row) const = 0;

    // One line of text in `rect`, cut off with an ellipsis when it does not fit.
    static void drawElidedText(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
                               const QColor& color,
                               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
};

} // namespace tallowmere
