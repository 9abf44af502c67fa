/*
 * Draws cards for list and grid views. sizeHint and paintRow both go through actionRects, so the
 * actions that a CardGridView hit-tests sit where they are drawn. A card is padding, the
 * subclass's fixed-height content, a 10-pixel gap when it has actions, and the actions packed into
 * rows at its foot. paintRow clips the subclass's paintCard to the card, then draws each action
 * with the widget's style, as a check box or a push button.
 */
#include "views/cards/CardDelegate.h"

#include "views/Symbols.h"
#include "views/cards/CardGridView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace tallowmere {

namespace {

// Falls back to the application style when the option carries no widget.
const QStyle* styleOf(const QWidget* widget) {
    return widget ? widget->style() : QApplication::style();
}

} // namespace

// The grid is tested first because a CardGridView is itself a QAbstractItemView; its column width
// leaves out the spacing that the viewport width would include.
int cardWidth(const QStyleOptionViewItem& option) {
    if (const auto* grid = qobject_cast<const CardGridView*>(option.widget)) {
        return grid->columnWidth();
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
        return view->viewport()->width();
    }
    return option.rect.width();
}

std::vector<CardAction> CardDelegate::actions(const QModelIndex& index) const {
    Q_UNUSED(index);
    return {};
}

// Measures an action through the style, so that its rect matches what drawControl later draws: a
// check box for an action with a state, else a push button with a small icon. The 6 and 4 pixels
// are added between the indicator or icon and the label's width.
QSize CardDelegate::actionSize(const CardAction& action, const QWidget* widget) const {
    const QStyle* style = styleOf(widget);
    const QFontMetrics metrics = widget ? widget->fontMetrics() : QFontMetrics(QApplication::font());
    const int iconSize = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget);
    // Tests whether the optional holds a value, not whether it is true, so an unchecked check box
    // also takes this branch.
    if (action.checked) {
        QStyleOptionButton option;
        option.text = action.label;
        option.fontMetrics = metrics;
        return style->sizeFromContents(
            QStyle::CT_CheckBox, &option,
            QSize(style->pixelMetric(QStyle::PM_IndicatorWidth) + 6 + metrics.horizontalAdvance(action.label),
                  std::max(metrics.height(), iconSize)),
            widget);
    }
    QStyleOptionButton option;
    option.text = action.label;
    option.fontMetrics = metrics;
    option.iconSize = QSize(iconSize, iconSize);
    return style->sizeFromContents(
        QStyle::CT_PushButton, &option,
        QSize(iconSize + 4 + metrics.horizontalAdvance(action.label), std::max(metrics.height(), iconSize)),
        widget);
}

// Rects come back in the order of actions(), which paintRow and CardGridView rely on to pair a
// rect with its action number.
std::vector<QRect> CardDelegate::actionRects(const QRect& card, const QModelIndex& index,
                                             const QWidget* widget) const {
    // Laid out from the top of an action block, row after row where a row is full, then moved to the
    // foot of the card.
    std::vector<QRect> rects;
    const int left = card.left() + padding;
    const int right = card.right() - padding;
    int x = left;
    int y = 0;
    int rowHeight = 0;
    for (const CardAction& action : actions(index)) {
        const QSize size = actionSize(action, widget);
        // Wraps only after the first action of a row, so an action wider than the card still gets
        // placed and keeps that row to itself.
        if (x > left && x + size.width() - 1 > right) {
            x = left;
            y += rowHeight + actionSpacing;
            rowHeight = 0;
        }
        rects.emplace_back(x, y, size.width(), size.height());
        x += size.width() + actionSpacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    // Shifts the block so that its last row ends at the inner bottom edge. Example: card bottom
    // 199, padding 14, one row of 24-pixel buttons gives blockTop = 199 − 14 + 1 − 24 = 162, so
    // the buttons span 162 to 185 with 14 pixels below.
    const int blockTop = card.bottom() - padding + 1 - (y + rowHeight);
    for (QRect& rect : rects) {
        rect.translate(0, blockTop);
    }
    return rects;
}

QSize CardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = cardWidth(option);
    // Lays the actions out in a zero-height card only to measure them; the block height is taken
    // from the first rect's top to the lowest bottom, wherever the block lands.
    const std::vector<QRect> rects = actionRects(QRect(0, 0, width, 0), index, option.widget);
    int actionsHeight = 0;
    for (const QRect& rect : rects) {
        actionsHeight = std::max(actionsHeight, rect.bottom() - rects.front().top() + 1);
    }
    // The 10 pixels separate content from actions only when there are actions. Example: content
    // 100 and one 24-pixel row give 28 + 100 + 10 + 24 = 162, and no actions give 128.
    const int spacing = actionsHeight > 0 ? 10 : 0;
    return {width, 2 * padding + contentHeight() + spacing + actionsHeight};
}

bool CardDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    Q_UNUSED(index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = option.palette.color(QPalette::Base);
    // The translucent fill and border let the surface behind the view show through the card.
    fill.setAlphaF(0.7);
    QColor border = option.palette.color(QPalette::Mid);
    border.setAlphaF(0.35);
    painter->setPen(border);
    painter->setBrush(fill);
    // Inset by half a pixel so the antialiased one-pixel border falls on whole pixels inside
    // option.rect.
    painter->drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter->restore();
    return false;
}

void CardDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QRect card = row.option.rect;
    // Content starts inside the padding with the fixed contentHeight; the actions are placed from
    // the card's bottom, not after this rect.
    const QRect content(card.left() + padding, card.top() + padding, card.width() - 2 * padding,
                        contentHeight());
    painter->save();
    // Clipped and restored so that a subclass's drawing stays inside the card and its painter
    // state does not carry into the action drawing.
    painter->setClipRect(card);
    paintCard(painter, row, content);
    painter->restore();

    const std::vector<CardAction> cardActions = actions(row.index);
    const std::vector<QRect> rects = actionRects(card, row.index, row.option.widget);
    const QStyle* style = styleOf(row.option.widget);
    // rects holds one entry per action that actionRects got from actions(row.index), so index i
    // pairs a label with its place.
    for (std::size_t i = 0; i < cardActions.size(); ++i) {
        const CardAction& action = cardActions[i];
        QStyleOptionButton button;
        button.rect = rects[i];
        button.text = action.label;
        button.palette = row.option.palette;
        button.fontMetrics = row.option.fontMetrics;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        if (action.checked) {
            // The check box shows on or off from the action's value; only the push-button branch
            // carries the symbol icon.
            button.state |= *action.checked ? QStyle::State_On : QStyle::State_Off;
            style->drawControl(QStyle::CE_CheckBox, &button, painter, row.option.widget);
        } else {
            button.icon = Symbols::icon(action.symbol);
            const int iconSize = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, row.option.widget);
            button.iconSize = QSize(iconSize, iconSize);
            style->drawControl(QStyle::CE_PushButton, &button, painter, row.option.widget);
        }
    }
}

} // namespace tallowmere
