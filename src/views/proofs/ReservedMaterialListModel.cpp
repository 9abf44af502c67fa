/*
 * Supplies an order's reservations as rows of material name and quantity and draws each as a label
 * on the left with its value on the right. data reads the record through RecordListModel's
 * recordAt, formats the quantity with numberText and passes other roles to the base. The
 * delegate's rowGeometry splits the row's width between the two texts and serves painting and
 * tooltips alike, while sizeHint adds the gap above every row but the first.
 */
#include "views/proofs/ReservedMaterialListModel.h"

#include "core/MoneyText.h"
#include "models/Order.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QPainter>

#include <cmath>

namespace tallowmere {

namespace {

constexpr int rowGap = 10;
constexpr int valueSpacing = 6;

QFont valueFont() {
    QFont font = textStyleFont(TextStyle::callout);
    font.setWeight(QFont::Medium);
    return font;
}

// Rounded up so a text with a fractional width still fits in whole pixels.
int textWidth(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The first row has no gap so the list starts flush with the card's column.
int gapAbove(const QModelIndex& index) {
    return index.row() > 0 ? rowGap : 0;
}

} // namespace

QVariant ReservedMaterialListModel::data(const QModelIndex& index, int role) const {
    // recordAt gives null for a row it has no record for, which yields an empty value.
    const InventoryReservation* reservation = recordAt(index.row());
    if (!reservation) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // Display goes through shownText, while the accessible text joins the raw name and the
        // quantity.
        return shownText(reservation->materialNameSnapshot);
    case Qt::AccessibleTextRole:
        return reservation->materialNameSnapshot + QStringLiteral(": ") + numberText(reservation->quantity);
    case quantityRole:
        return numberText(reservation->quantity);
    default:
        return RecordListModel::data(index, role);
    }
}

// The material takes what the quantity leaves, and the quantity keeps room for a few characters
// however long the material's name.
struct ReservedMaterialRowDelegate::RowGeometry {
    QRect material;
    QRect quantity;
};

ReservedMaterialRowDelegate::ReservedMaterialRowDelegate(QObject* parent)
    : PanelRowDelegate(parent), m_lineHeight(QFontMetrics(textStyleFont(TextStyle::callout)).height()) {}

ReservedMaterialRowDelegate::RowGeometry
ReservedMaterialRowDelegate::rowGeometry(const QRect& rowRect, const QModelIndex& index) const {
    // The drawn line starts below the gap, so the gap stays blank space inside the row.
    const QRect line(rowRect.left(), rowRect.top() + gapAbove(index), rowRect.width(), m_lineHeight);
    const int material = textWidth(textStyleFont(TextStyle::callout), index.data().toString());
    const int quantity =
        textWidth(valueFont(), index.data(ReservedMaterialListModel::quantityRole).toString());
    const int leastQuantity = std::min(quantity, textWidth(valueFont(), QStringLiteral("MMM…")));
    const int quantityWidth =
        std::min(quantity, std::max(leastQuantity, line.width() - valueSpacing - material));
    const int materialWidth = std::max(0, line.width() - valueSpacing - quantityWidth);
    return {QRect(line.left(), line.top(), materialWidth, line.height()),
            QRect(line.right() + 1 - quantityWidth, line.top(), quantityWidth, line.height())};
}

void ReservedMaterialRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const RowGeometry geometry = rowGeometry(row.option.rect, row.index);
    drawElidedText(painter, geometry.material, row.index.data().toString(), textStyleFont(TextStyle::callout),
                   row.secondary);
    drawElidedText(painter, geometry.quantity,
                   row.index.data(ReservedMaterialListModel::quantityRole).toString(), valueFont(),
                   row.primary, Qt::AlignRight | Qt::AlignVCenter);
}

QSize ReservedMaterialRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    // No width of its own: the list gives every row its full width.
    Q_UNUSED(option);
    // Example: with an 18-pixel line the first row is 18 tall and every later row 28.
    return {0, gapAbove(index) + m_lineHeight};
}

bool ReservedMaterialRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                            const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The rectangles come from the same rowGeometry as painting, so the gap above a row is taken
    // into account.
    const RowGeometry row = rowGeometry(option.rect, index);
    if (showCutText(event, view, row.material, index.data().toString(), textStyleFont(TextStyle::callout)) ||
        showCutText(event, view, row.quantity, index.data(ReservedMaterialListModel::quantityRole).toString(),
                    valueFont())) {
        return true;
    }
    return PanelRowDelegate::helpEvent(event, view, option, index);
}

} // namespace tallowmere
