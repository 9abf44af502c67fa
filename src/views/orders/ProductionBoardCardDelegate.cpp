#include "views/orders/ProductionBoardCardDelegate.h"

#include "views/SharedViews.h"
#include "views/Symbols.h"
#include "views/orders/ProductionBoardColumnModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tallowmere {

namespace {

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

ProductionBoardCardDelegate::ProductionBoardCardDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect ProductionBoardCardDelegate::editButtonRect(const QRect& cardRect) {
    return {cardRect.right() - padding - buttonSize + 1, cardRect.top() + padding - 1, buttonSize,
            buttonSize};
}

QSize ProductionBoardCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    const int height = padding + std::max(lineHeight(TextStyle::headline), buttonSize) + lineSpacing +
                       lineHeight(TextStyle::body) + lineSpacing + 2 * lineHeight(TextStyle::body) +
                       lineSpacing + lineHeight(TextStyle::callout) + padding;
    return {cardWidth, height};
}

void ProductionBoardCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const QRect card = option.rect.adjusted(0, 0, -1, -1);
    // The application's palette: the list around the cards is transparent.
    const QPalette palette = QApplication::palette();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = palette.color(QPalette::Base);
    fill.setAlphaF(0.85);
    QColor border = palette.color(QPalette::Mid);
    border.setAlphaF(option.state & QStyle::State_Selected ? 1.0 : 0.35);
    if (option.state & QStyle::State_Selected) {
        border = palette.color(QPalette::Highlight);
    }
    painter->setPen(border);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(card), 8, 8);

    const QRect content = card.adjusted(padding, padding, -padding, -padding);
    int top = content.top();
    const QRect button = editButtonRect(option.rect);
    Symbols::icon(QStringLiteral("pencil")).paint(painter, button);

    const int headlineHeight = std::max(lineHeight(TextStyle::headline), buttonSize);
    painter->setPen(palette.color(QPalette::Text));
    painter->setFont(textStyleFont(TextStyle::headline));
    const QRect numberRect(content.left(), top, button.left() - content.left() - 6, headlineHeight);
    painter->drawText(
        numberRect, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, numberRect.width()));
    top += headlineHeight + lineSpacing;

    painter->setFont(textStyleFont(TextStyle::body));
    painter->setPen(secondaryTextColor());
    const int bodyHeight = lineHeight(TextStyle::body);
    const QString customer = index.data(ProductionBoardColumnModel::customerRole).toString();
    painter->drawText(QRect(content.left(), top, content.width(), bodyHeight),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(customer, Qt::ElideRight, content.width()));
    top += bodyHeight + lineSpacing;

    painter->setPen(palette.color(QPalette::Text));
    const QRect productsRect(content.left(), top, content.width(), 2 * bodyHeight);
    const QString products = index.data(ProductionBoardColumnModel::productsRole).toString();
    const QString shown = textInTwoLines(products, painter->font(), content.width());
    painter->drawText(productsRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
    top += 2 * bodyHeight + lineSpacing;

    const QRect bottomRow(content.left(), top, content.width(), lineHeight(TextStyle::callout));
    painter->setFont(textStyleFont(TextStyle::callout));
    painter->drawText(bottomRow, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(ProductionBoardColumnModel::dueRole).toString());
    painter->setFont(mediumCalloutFont());
    painter->drawText(bottomRow, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(ProductionBoardColumnModel::totalRole).toString());
    painter->restore();
}

bool ProductionBoardCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                              const QStyleOptionViewItem& option, const QModelIndex& index) {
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
    if (event->type() == QEvent::ToolTip && editButtonRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), tr("Edit order"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace tallowmere
