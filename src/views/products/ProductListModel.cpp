/*
 * Supplies each product row's texts and flags through custom roles and paints them as three
 * stacked lines. The model answers with the name, the category, the price text and the two badge
 * texts. The delegate reads those roles back and draws the name with the activity badge, the
 * category alone, and the price with the stock badge. It computes the row height from the same
 * fonts, insets and badge height, so what is painted and the height reserved for it agree.
 */
#include "views/products/ProductListModel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/Product.h"
#include "views/BadgeDelegate.h"
#include "views/shared/Typography.h"

#include <QPainter>

namespace tallowmere {

namespace {

// Shared by paintRow and sizeHint: changing one changes both the drawn layout and the reserved
// height.
constexpr int verticalInset = 6;
constexpr int horizontalInset = 8;
constexpr int lineSpacing = 6;

// Measured on an empty text and taken as the height of any badge, whatever its text.
int badgeHeight() {
    return badgeCapsuleSize(QString()).height();
}

} // namespace

QVariant ProductListModel::data(const QModelIndex& index, int role) const {
    // Rows with no record give an empty value for every role.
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
        // A product that needs reordering shows "Low Stock" in place of its count; otherwise a
        // quantity of 6 gives "6 on hand".
        return product->needsReorder() ? tr("Low Stock")
                                       : plainNumberText(product->currentQuantity) + tr(" on hand");
    case lowStockRole:
        return product->needsReorder();
    case activeRole:
        return product->isActive;
    default:
        // Roles not handled here fall back to the base list model.
        return RecordListModel::data(index, role);
    }
}

void ProductRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QRect area =
        row.option.rect.adjusted(horizontalInset, verticalInset, -horizontalInset, -verticalInset);
    int top = area.top();
    // A line of text on the leading side and an optional badge on the trailing side.
    auto drawLine = [&](const QString& text, const QFont& font, const QColor& color, const QString& badge,
                        const QColor& badgeColor) {
        // A line is as tall as its font or, when it has a badge, the badge, whichever is taller.
        const int lineHeight = std::max(QFontMetrics(font).height(), badge.isEmpty() ? 0 : badgeHeight());
        int textRight = area.right();
        if (!badge.isEmpty()) {
            const QSize size = badgeCapsuleSize(badge);
            // The capsule is right-aligned in the row and centred vertically within the line.
            const QRect capsule(area.right() - size.width(), top + (lineHeight - size.height()) / 2,
                                size.width(), size.height());
            // On a selected row the badge takes the row's primary colour instead of its own.
            paintBadgeCapsule(painter, capsule, badge, row.selected ? row.primary : badgeColor);
            // The text is elided 8 pixels short of the capsule, so it never runs under it.
            textRight = capsule.left() - 8;
        }
        drawElidedText(painter, QRect(area.left(), top, textRight - area.left(), lineHeight), text, font,
                       color);
        // The spacing added after the third line is never drawn on, which is why sizeHint counts
        // only two gaps.
        top += lineHeight + lineSpacing;
    };
    const QModelIndex& index = row.index;
    const bool active = index.data(ProductListModel::activeRole).toBool();
    const bool low = index.data(ProductListModel::lowStockRole).toBool();
    drawLine(index.data(Qt::DisplayRole).toString(), textStyleFont(TextStyle::headline), row.primary,
             index.data(ProductListModel::activityBadgeRole).toString(),
             active ? namedColor(NamedColor::green) : secondaryTextColor());
    drawLine(index.data(ProductListModel::categoryRole).toString(), textStyleFont(TextStyle::body),
             row.secondary, {}, {});
    drawLine(index.data(ProductListModel::retailPriceRole).toString(), textStyleFont(TextStyle::callout),
             row.primary, index.data(ProductListModel::stockBadgeRole).toString(),
             low ? namedColor(NamedColor::orange) : namedColor(NamedColor::blue));
}

QSize ProductRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    Q_UNUSED(option);
    Q_UNUSED(index);
    // The height is the two insets, the headline and callout lines (each at least a badge tall),
    // the body line, and two gaps. With insets and spacing of 6, fonts of 20, 17 and 16, and a
    // badge of 18: 12 + 20 + 17 + 18 + 12 = 79.
    const int badge = badgeHeight();
    const int height =
        2 * verticalInset + std::max(QFontMetrics(textStyleFont(TextStyle::headline)).height(), badge) +
        QFontMetrics(textStyleFont(TextStyle::body)).height() +
        std::max(QFontMetrics(textStyleFont(TextStyle::callout)).height(), badge) + 2 * lineSpacing;
    // No width of its own: the list gives every row its full width.
    return {0, height};
}

} // namespace tallowmere
