#include "views/customers/CustomerListModel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "views/SharedViews.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace tallowmere {

namespace {

constexpr int verticalInset = 6;
constexpr int horizontalInset = 8;
constexpr int lineSpacing = 4;
constexpr int badgeHorizontalPadding = 8;
constexpr int badgeVerticalPadding = 4;

QFont badgeFont() {
    QFont font = textStyleFont(TextStyle::caption);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

QVariant CustomerListModel::data(const QModelIndex& index, int role) const {
    const Customer* customer = recordAt(index.row());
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
        return {};
    }
}

CustomerRowDelegate::CustomerRowDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_nameHeight(QFontMetrics(textStyleFont(TextStyle::headline)).height()),
      m_businessNameHeight(QFontMetrics(textStyleFont(TextStyle::body)).height()),
      m_badgeHeight(QFontMetrics(badgeFont()).height() + 2 * badgeVerticalPadding),
      m_bottomLineHeight(std::max(m_badgeHeight, QFontMetrics(textStyleFont(TextStyle::callout)).height())),
      m_rowHeight(2 * verticalInset + m_nameHeight + lineSpacing + m_businessNameHeight + lineSpacing +
                  m_bottomLineHeight) {}

void CustomerRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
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
    // Every row is as tall as one with a business name; a row without one is centred in it.
    const QString businessName = index.data(CustomerListModel::businessNameRole).toString();
    int top = area.top() + (businessName.isEmpty() ? (m_businessNameHeight + lineSpacing) / 2 : 0);
    auto drawLine = [&](const QString& text, const QFont& font, const QColor& color) {
        const QFontMetrics metrics(font);
        painter->setFont(font);
        painter->setPen(color);
        painter->drawText(QRect(area.left(), top, area.width(), metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(text, Qt::ElideRight, area.width()));
        top += metrics.height() + lineSpacing;
    };
    drawLine(index.data(Qt::DisplayRole).toString(), textStyleFont(TextStyle::headline), primary);
    if (!businessName.isEmpty()) {
        drawLine(businessName, textStyleFont(TextStyle::body), secondary);
    }

    const int lineHeight = m_bottomLineHeight;
    const QString type = index.data(CustomerListModel::customerTypeRole).toString();
    const QFont typeFont = badgeFont();
    const QColor blue = namedColor(NamedColor::blue);
    const QRect badge(area.left(), top + (lineHeight - m_badgeHeight) / 2,
                      QFontMetrics(typeFont).horizontalAdvance(type) + 2 * badgeHorizontalPadding,
                      m_badgeHeight);
    QPainterPath capsule;
    capsule.addRoundedRect(badge, badge.height() / 2.0, badge.height() / 2.0);
    QColor fill = blue;
    fill.setAlphaF(0.16f);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(capsule, fill);
    painter->setFont(typeFont);
    painter->setPen(selected ? primary : blue);
    painter->drawText(badge, Qt::AlignCenter, type);

    painter->setFont(textStyleFont(TextStyle::callout));
    painter->setPen(secondary);
    painter->drawText(QRect(badge.right() + 1, top, area.right() - badge.right(), lineHeight),
                      Qt::AlignRight | Qt::AlignVCenter,
                      index.data(CustomerListModel::lifetimeSalesRole).toString());
    painter->restore();
}

QSize CustomerRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // No width of its own: the list gives every row its full width, also once a scroll bar takes
    // part of it.
    Q_UNUSED(option);
    Q_UNUSED(index);
    return {0, m_rowHeight};
}

} // namespace tallowmere
