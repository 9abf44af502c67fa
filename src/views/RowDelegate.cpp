/*
 * Implements the paint sequence shared by the row delegates. The background is painted first and
 * reports whether it is the style's selection. That answer picks the Row colours handed to the
 * derived paintRow, and the painter is saved around the call so a row's pen, font or hints do not
 * carry into the next item.
 */
#include "views/RowDelegate.h"

#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QApplication>
#include <QPainter>

namespace tallowmere {

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    // Texts take the highlighted colour only when the row is selected and the background is the
    // style's own. A card that paints its own background returns false and keeps its normal
    // colours.
    const bool highlighted = paintBackground(painter, option, index) && selected;
    const QColor primary = option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintRow(painter, {option, index, selected, primary, highlighted ? primary : secondaryTextColor()});
    painter->restore();
}

bool RowDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Text and icon are cleared so the style paints only the panel, hover and selection. paintRow
    // draws the content.
    background.text.clear();
    background.icon = QIcon();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    return true;
}

void RowDelegate::drawElidedText(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
                                 const QColor& color, Qt::Alignment alignment) {
    painter->setFont(font);
    painter->setPen(color);
    // The text first goes through shownText, then is cut to the rect's width with a trailing
    // ellipsis and drawn on a single line.
    painter->drawText(rect, int(alignment) | Qt::TextSingleLine,
                      QFontMetrics(font).elidedText(shownText(text), Qt::ElideRight, rect.width()));
}

} // namespace tallowmere
