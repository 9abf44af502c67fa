/*
 * Supplies the customer list's rows and paints them. The model maps the display and accessible
 * text to the name, and three custom roles to the business name, the type's raw value and the
 * lifetime sales as currency; any other role goes to RecordListModel. The delegate measures its
 * fonts once in its constructor, fixing one row height that sizeHint returns for every row.
 * paintRow reads the roles back to draw the name, the optional business name, and a bottom line
 * with the type badge on the left and the sales on the right.
 */
#include "views/customers/CustomerListModel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "views/BadgeDelegate.h"
#include "views/shared/Typography.h"

#include <QPainter>

namespace tallowmere {

namespace {

constexpr int verticalInset = 6;
constexpr int horizontalInset = 8;
constexpr int lineSpacing = 4;

} // namespace

QVariant CustomerListModel::data(const QModelIndex& index, int role) const {
    const Customer* customer = recordAt(index.row());
    // An index with no record gives an empty QVariant for every role.
    if (!customer) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return customer->name;
    case businessNameRole:
        return customer->businessName;
    case customerTypeRole:
        return rawValue(customer->customerType());
    case lifetimeSalesRole:
        return currencyString(customer->totalLifetimePurchases());
    default:
        return RecordListModel::data(index, role);
    }
}

CustomerRowDelegate::CustomerRowDelegate(QObject* parent)
    : RowDelegate(parent), m_nameHeight(QFontMetrics(textStyleFont(TextStyle::headline)).height()),
      m_businessNameHeight(QFontMetrics(textStyleFont(TextStyle::body)).height()),
      m_badgeHeight(badgeCapsuleSize(QString()).height()),
      m_bottomLineHeight(std::max(m_badgeHeight, QFontMetrics(textStyleFont(TextStyle::callout)).height())),
      m_rowHeight(2 * verticalInset + m_nameHeight + lineSpacing + m_businessNameHeight + lineSpacing +
                  m_bottomLineHeight) {}

void CustomerRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QRect area =
        row.option.rect.adjusted(horizontalInset, verticalInset, -horizontalInset, -verticalInset);
    // Every row is as tall as one with a business name; a row without one is centred in it.
    const QString businessName = row.index.data(CustomerListModel::businessNameRole).toString();
    // Without a business name, the lines shift down by half of that missing line; for example, (15
    // + 4) / 2 = 9 pixels.
    int top = area.top() + (businessName.isEmpty() ? (m_businessNameHeight + lineSpacing) / 2 : 0);
    auto drawLine = [&](const QString& text, const QFont& font, const QColor& color) {
        const int height = QFontMetrics(font).height();
        drawElidedText(painter, QRect(area.left(), top, area.width(), height), text, font, color);
        top += height + lineSpacing;
    };
    drawLine(row.index.data(Qt::DisplayRole).toString(), textStyleFont(TextStyle::headline), row.primary);
    if (!businessName.isEmpty()) {
        drawLine(businessName, textStyleFont(TextStyle::body), row.secondary);
    }

    const int lineHeight = m_bottomLineHeight;
    const QString type = row.index.data(CustomerListModel::customerTypeRole).toString();
    const QSize badge = badgeCapsuleSize(type);
    // The badge is centred vertically in the bottom line.
    const QRect capsule(area.left(), top + (lineHeight - badge.height()) / 2, badge.width(), badge.height());
    // On a selected row the badge takes the row's primary colour instead of blue.
    paintBadgeCapsule(painter, capsule, type, row.selected ? row.primary : namedColor(NamedColor::blue));

    painter->setFont(textStyleFont(TextStyle::callout));
    painter->setPen(row.secondary);
    // The sales text fills the space from the badge's right edge to the area's right edge,
    // right-aligned, so it starts after the badge.
    painter->drawText(QRect(capsule.right() + 1, top, area.right() - capsule.right(), lineHeight),
                      Qt::AlignRight | Qt::AlignVCenter,
                      row.index.data(CustomerListModel::lifetimeSalesRole).toString());
}

QSize CustomerRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // No width of its own: the list gives every row its full width, also once a scroll bar takes
    // part of it.
    Q_UNUSED(option);
    Q_UNUSED(index);
    return {0, m_rowHeight};
}

} // namespace tallowmere
