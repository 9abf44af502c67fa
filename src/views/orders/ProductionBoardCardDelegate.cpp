/*
 * Paints production-board cards inside the RowDelegate framework: paintBackground draws the
 * rounded card, and paintRow lays out the order number, customer, products, due date and total
 * from top to bottom. sizeHint adds up the same padding, spacing and line heights that paintRow
 * steps through, so any change to the layout has to be made in both. One static function computes
 * the edit button's rectangle from the card's, and painting, click handling and tooltips all use
 * it, so the button drawn and the button hit always coincide.
 */
#include "views/orders/ProductionBoardCardDelegate.h"

#include "views/Symbols.h"
#include "views/orders/ProductionBoardColumnModel.h"
#include "views/shared/Typography.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tallowmere {

namespace {

// Pixel constants shared by sizeHint, paintRow and editButtonRect.
constexpr int padding = 12;
constexpr int lineSpacing = 8;
constexpr int buttonSize = 18;

QFont mediumCalloutFont() {
    QFont font = textStyleFont(TextStyle::callout);
    font.setWeight(QFont::Medium);
    return font;
}

int lineHeight(TextStyle style) {
    return QFontMetrics(textStyleFont(style)).height();
}

} // namespace

ProductionBoardCardDelegate::ProductionBoardCardDelegate(QObject* parent) : RowDelegate(parent) {}

QRect ProductionBoardCardDelegate::editButtonRect(const QRect& cardRect) {
    // QRect::right() is inclusive, hence the +1: for a card from x 0 to 229, the button starts at
    // 229 - 12 - 18 + 1 = 200 and ends at 217, exactly 12 pixels from the edge, and its top is 1
    // pixel above the padding.
    return {cardRect.right() - padding - buttonSize + 1, cardRect.top() + padding - 1, buttonSize,
            buttonSize};
}

QSize ProductionBoardCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The headline row is at least as tall as the button; the products get two body lines. With
    // line heights of 20, 16 and 15, this gives 12 + 20 + 8 + 16 + 8 + 32 + 8 + 15 + 12 = 131.
    const int height = padding + std::max(lineHeight(TextStyle::headline), buttonSize) + lineSpacing +
                       lineHeight(TextStyle::body) + lineSpacing + 2 * lineHeight(TextStyle::body) +
                       lineSpacing + lineHeight(TextStyle::callout) + padding;
    return {cardWidth, height};
}

// The application's palette: the list around the cards is transparent.
bool ProductionBoardCardDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                                  const QModelIndex&) const {
    const QPalette palette = QApplication::palette();
    const bool selected = option.state & QStyle::State_Selected;
    QColor fill = palette.color(QPalette::Base);
    fill.setAlphaF(0.85);
    QColor border = palette.color(selected ? QPalette::Highlight : QPalette::Mid);
    border.setAlphaF(selected ? 1.0 : 0.35);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(border);
    painter->setBrush(fill);
    // Shrinking the rectangle by one pixel keeps the 1-pixel border inside the item's rectangle.
    painter->drawRoundedRect(QRectF(option.rect.adjusted(0, 0, -1, -1)), 8, 8);
    painter->restore();
    return false;
}

void ProductionBoardCardDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QColor text = QApplication::palette().color(QPalette::Text);
    // The extra -1 on the right and bottom matches the inclusive right and bottom edges that
    // editButtonRect works with.
    const QRect content = row.option.rect.adjusted(padding, padding, -padding - 1, -padding - 1);
    int top = content.top();
    const QRect button = editButtonRect(row.option.rect);
    Symbols::icon(QStringLiteral("pencil")).paint(painter, button);

    const int headlineHeight = std::max(lineHeight(TextStyle::headline), buttonSize);
    // The order number stops 6 pixels before the pencil, so a long number is elided instead of
    // running under the button.
    drawElidedText(painter, QRect(content.left(), top, button.left() - content.left() - 6, headlineHeight),
                   row.index.data().toString(), textStyleFont(TextStyle::headline), text);
    top += headlineHeight + lineSpacing;

    const int bodyHeight = lineHeight(TextStyle::body);
    drawElidedText(painter, QRect(content.left(), top, content.width(), bodyHeight),
                   row.index.data(ProductionBoardColumnModel::customerRole).toString(),
                   textStyleFont(TextStyle::body), secondaryTextColor());
    top += bodyHeight + lineSpacing;

    painter->setPen(text);
    const QRect productsRect(content.left(), top, content.width(), 2 * bodyHeight);
    const QString products = row.index.data(ProductionBoardColumnModel::productsRole).toString();
    // textInTwoLines shortens the product text to two lines at the content width, and the
    // rectangle is two body lines tall to hold them.
    painter->drawText(productsRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      textInTwoLines(products, painter->font(), content.width()));
    top += 2 * bodyHeight + lineSpacing;

    const QRect bottomRow(content.left(), top, content.width(), lineHeight(TextStyle::callout));
    painter->setFont(textStyleFont(TextStyle::callout));
    // The due date and the total share one rectangle, aligned left and right respectively; the
    // total is drawn in a medium-weight callout font.
    painter->drawText(bottomRow, Qt::AlignLeft | Qt::AlignVCenter,
                      row.index.data(ProductionBoardColumnModel::dueRole).toString());
    painter->setFont(mediumCalloutFont());
    painter->drawText(bottomRow, Qt::AlignRight | Qt::AlignVCenter,
                      row.index.data(ProductionBoardColumnModel::totalRole).toString());
}

bool ProductionBoardCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                              const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A left-button release on the pencil asks for the editor and is consumed; every other event
    // goes to the base class, so the view's own click handling still works elsewhere on the card.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            editButtonRect(option.rect).contains(mouse->position().toPoint())) {
            emit editRequested(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool ProductionBoardCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                            const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The tooltip appears only over the pencil; elsewhere the base class answers.
    if (event->type() == QEvent::ToolTip && editButtonRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), tr("Edit order"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace tallowmere
