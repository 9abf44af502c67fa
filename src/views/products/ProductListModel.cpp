#include "views/products/ProductListModel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/Product.h"
#include "views/SharedViews.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace tallowmere {

namespace {

constexpr int verticalInset = 6;
constexpr int horizontalInset = 8;
constexpr int lineSpacing = 6;
constexpr int badgeHorizontalPadding = 8;
constexpr int badgeVerticalPadding = 4;

QFont badgeFont() {
    QFont font = textStyleFont(TextStyle::caption);
    font.setWeight(QFont::DemiBold);
    return font;
}

int badgeHeight() {
    return QFontMetrics(badgeFont()).height() + 2 * badgeVerticalPadding;
}

// Draws a badge with its trailing edge at `right`, centred on the line; returns its left edge.
int drawBadge(QPainter* painter, const QString& text, const QColor& color, int right, int top,
              int lineHeight) {
    const QFont font = badgeFont();
    const int width = QFontMetrics(font).horizontalAdvance(text) + 2 * badgeHorizontalPadding;
    const QRect badge(right - width, top + (lineHeight - badgeHeight()) / 2, width, badgeHeight());
    QPainterPath capsule;
    capsule.addRoundedRect(badge, badge.height() / 2.0, badge.height() / 2.0);
    QColor fill = color;
    fill.setAlphaF(0.16f);
    painter->fillPath(capsule, fill);
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(badge, Qt::AlignCenter, text);
    return badge.left();
}

} // namespace

QVariant ProductListModel::data(const QModelIndex& index, int role) const {
    const Product* product = recordAt(index.row());
    if (!product) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return product->name;
    case categoryRole:
        return rawValue(product->category());
    case retailPriceRole:
        return tr("Retail ") + currencyString(product->suggestedRetailPrice);
    case activityBadgeRole:
        return product->isActive ? tr("Active") : tr("Inactive");
    case stockBadgeRole:
        return product->needsReorder() ? tr("Low Stock")
                                       : QString::number(product->currentQuantity) + tr(" on hand");
    case lowStockRole:
        return product->needsReorder();
    case activeRole:
        return product->isActive;
    default:
        return {};
    }
}

void ProductRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QColor primary = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor secondary = selected ? primary : secondaryTextColor();
    const QRect area = option.rect.adjusted(horizontalInset, verticalInset, -horizontalInset, -verticalInset);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    int top = area.top();
    // A line of text on the leading side and an optional badge on the trailing side.
    auto drawLine = [&](const QString& text, const QFont& font, const QColor& color, const QString& badge,
                        const QColor& badgeColor) {
        const int lineHeight = std::max(QFontMetrics(font).height(), badge.isEmpty() ? 0 : badgeHeight());
        int textRight = area.right();
        if (!badge.isEmpty()) {
            textRight =
                drawBadge(painter, badge, selected ? primary : badgeColor, area.right(), top, lineHeight) - 8;
        }
        painter->setFont(font);
        painter->setPen(color);
        const int width = textRight - area.left();
        painter->drawText(QRect(area.left(), top, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        top += lineHeight + lineSpacing;
    };
    const bool active = index.data(ProductListModel::activeRole).toBool();
    const bool low = index.data(ProductListModel::lowStockRole).toBool();
    drawLine(index.data(Qt::DisplayRole).toString(), textStyleFont(TextStyle::headline), primary,
             index.data(ProductListModel::activityBadgeRole).toString(),
             active ? namedColor(NamedColor::green) : secondaryTextColor());
    drawLine(index.data(ProductListModel::categoryRole).toString(), textStyleFont(TextStyle::body), secondary,
             {}, {});
    drawLine(index.data(ProductListModel::retailPriceRole).toString(), textStyleFont(TextStyle::callout),
             primary, index.data(ProductListModel::stockBadgeRole).toString(),
             low ? namedColor(NamedColor::orange) : namedColor(NamedColor::blue));
    painter->restore();
}

QSize ProductRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    Q_UNUSED(option);
    Q_UNUSED(index);
    const int badge = badgeHeight();
    const int height =
        2 * verticalInset + std::max(QFontMetrics(textStyleFont(TextStyle::headline)).height(), badge) +
        QFontMetrics(textStyleFont(TextStyle::body)).height() +
        std::max(QFontMetrics(textStyleFont(TextStyle::callout)).height(), badge) + 2 * lineSpacing;
    // No width of its own: the list gives every row its full width.
    return {0, height};
}

} // namespace tallowmere
