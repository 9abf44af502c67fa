/*
 * Lists one customer's orders and paints each as a rounded panel with the order number, product
 * summary, status badge, total and a Duplicate button. The model's `data` exposes each order under
 * separate roles, and the delegate reads those roles to measure and paint the row. The button
 * size, widest badge and one-line threshold are measured once in the constructor. Every later
 * layout call works from them and from the row's width, so painting, hit-testing and tooltips
 * agree on where each part sits. `editorEvent` tracks the pressed row in `m_pressed`, so the
 * button draws sunken and a release over it emits `duplicateRequested`.
 */
#include "views/customers/OrderHistoryListModel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/Order.h"
#include "views/BadgeDelegate.h"
#include "views/Symbols.h"
#include "views/orders/OrderBadgeColors.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

namespace tallowmere {

namespace {

constexpr int padding = 10;
constexpr int spacing = 6;
constexpr int lineSpacing = 4;
constexpr int totalWidth = 100;

// With no widget, for example during construction, the application's style measures and draws
// instead.
QStyle* styleOf(const QWidget* widget) {
    return widget ? widget->style() : QApplication::style();
}

// A push button's size for `button`'s icon and text, as QPushButton measures it.
QSize pushButtonSize(const QStyleOptionButton& button, const QWidget* widget) {
    const QSize text = button.fontMetrics.size(Qt::TextShowMnemonic, button.text);
    // The 4 pixels are the gap between icon and text. With a 16-pixel icon and 60-pixel text the
    // contents are 80 wide before the style adds its margins.
    const QSize contents(button.iconSize.width() + 4 + text.width(),
                         std::max(button.iconSize.height(), text.height()));
    return styleOf(widget)->sizeFromContents(QStyle::CT_PushButton, &button, contents, widget);
}

QStyleOptionButton buttonOption(const QWidget* widget) {
    QStyleOptionButton button;
    // Without a widget the option gets the application's palette and font and an enabled state, so
    // the constructor can measure the button before any list exists.
    if (widget) {
        button.initFrom(widget);
    } else {
        button.palette = QApplication::palette();
        button.fontMetrics = QFontMetrics(QApplication::font());
        button.state = QStyle::State_Enabled;
    }
    button.text = OrderHistoryRowDelegate::tr("Duplicate");
    const int iconSize = styleOf(widget)->pixelMetric(QStyle::PM_ButtonIconSize, &button, widget);
    button.iconSize = QSize(iconSize, iconSize);
    return button;
}

// These heights are measured from the text-style fonts on every call rather than cached.
int numberHeight() {
    return QFontMetrics(textStyleFont(TextStyle::headline)).height();
}

int bodyHeight() {
    return QFontMetrics(textStyleFont(TextStyle::body)).height();
}

int textBlockHeight() {
    return numberHeight() + lineSpacing + bodyHeight();
}

// The room an order number as the shop writes them, prefix, date and sequence, takes.
int orderNumberRoom() {
    return QFontMetrics(textStyleFont(TextStyle::headline))
        .horizontalAdvance(QStringLiteral("FHW-20250101-001"));
}

} // namespace

// `recordAt` gives null for a row it has no record for, and such a row answers every role with an
// empty QVariant.
QVariant OrderHistoryListModel::data(const QModelIndex& index, int role) const {
    const CustomerOrder* order = recordAt(index.row());
    if (!order) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return order->orderNumber;
    case productsRole:
        return order->productSummary();
    case statusRole:
        // The badge reads this role as text, so its width, and with it the row's layout, follows
        // the status string.
        return rawValue(order->status());
    case totalRole:
        return currencyString(order->totalSale);
    default:
        return RecordListModel::data(index, role);
    }
}

// The one-line threshold adds the row padding on both sides, the order-number room, the widest
// badge, the fixed total width and the button, with three spacings between them.
OrderHistoryRowDelegate::OrderHistoryRowDelegate(QObject* parent)
    : RowDelegate(parent), m_buttonSize(pushButtonSize(buttonOption(nullptr), nullptr)),
      m_widestBadge(widestOrderStatusBadgeWidth()),
      m_oneLineWidth(2 * padding + orderNumberRoom() + spacing + m_widestBadge + spacing + totalWidth +
                     spacing + m_buttonSize.width()) {}

bool OrderHistoryRowDelegate::stacked(int width) const {
    return width < m_oneLineWidth;
}

int OrderHistoryRowDelegate::rowHeight(int width) const {
    // Stacked rows need the text block, a line gap and a third line as tall as the taller of a
    // badge and the button. One-line rows need only the taller of the text block and the button.
    // For example, with a 40-pixel text block and a 32-pixel button, a one-line row is 10+40+10
    // plus the 12-pixel gap, 72.
    const int content = stacked(width)
                            ? textBlockHeight() + lineSpacing +
                                  std::max(badgeCapsuleSize(QString()).height(), m_buttonSize.height())
                            : std::max(textBlockHeight(), m_buttonSize.height());
    return 2 * padding + content + rowGap;
}

int OrderHistoryRowDelegate::leastRowWidth() const {
    return 2 * padding + m_widestBadge + spacing + m_buttonSize.width();
}

QRect OrderHistoryRowDelegate::duplicateButtonRect(const QRect& rowRect) const {
    // Content leaves out the padding and the gap at the bottom, so the button never reaches into
    // the space between rows.
    const QRect content = rowRect.adjusted(padding, padding, -padding, -padding - rowGap);
    // Stacked rows put the button on the bottom line of the content. One-line rows centre it
    // vertically.
    const int top = stacked(rowRect.width()) ? content.bottom() + 1 - m_buttonSize.height()
                                             : content.top() + (content.height() - m_buttonSize.height()) / 2;
    // The `+ 1` is needed because QRect::right() is left + width - 1, so this puts the button's
    // right edge exactly on the content's right edge.
    return {content.right() - m_buttonSize.width() + 1, top, m_buttonSize.width(), m_buttonSize.height()};
}

QStyleOptionButton OrderHistoryRowDelegate::duplicateButton(const QStyleOptionViewItem& option,
                                                            const QModelIndex& index) const {
    QStyleOptionButton button = buttonOption(option.widget);
    button.rect = duplicateButtonRect(option.rect);
    button.icon = duplicateIcon(button.iconSize, option.widget ? option.widget->devicePixelRatioF() : 1.0);
    button.state |= QStyle::State_Raised;
    // The button takes focus only from the item's own focus state, never from the list widget's
    // state that `initFrom` may have copied.
    button.state &= ~QStyle::State_HasFocus;
    if (option.state & QStyle::State_HasFocus) {
        button.state |= QStyle::State_HasFocus;
    }
    // Only the row recorded on press draws sunken. Other rows keep the raised look while the mouse
    // is held.
    if (m_pressed.isValid() && m_pressed == index) {
        button.state |= QStyle::State_Sunken;
        button.state &= ~QStyle::State_Raised;
    }
    return button;
}

QIcon OrderHistoryRowDelegate::duplicateIcon(const QSize& size, qreal pixelRatio) const {
    const QColor color = QApplication::palette().color(QPalette::WindowText);
    // The symbol is drawn again only when the application's text colour or the pixel ratio differs
    // from the cached ones, for example after a switch between light and dark appearance.
    if (m_icon.isNull() || color != m_iconColor || pixelRatio != m_iconRatio) {
        m_icon = QIcon(Symbols::icon(QStringLiteral("doc.on.doc")).pixmap(size, pixelRatio));
        m_iconColor = color;
        m_iconRatio = pixelRatio;
    }
    return m_icon;
}

// Where the parts of a row go. On one line where the row is wide enough to leave an order number its
// room: the order number over its products, then the badge, the total and the button. Where it is not,
// the order number with the total beside it, the products under them, and the badge under those with
// the button beside it. The texts are cut off with an ellipsis when they do not fit.
struct OrderHistoryRowDelegate::RowGeometry {
    QRect panel;
    QRect total;
    QRect badge;
    QRect number;
    QRect products;
};

OrderHistoryRowDelegate::RowGeometry OrderHistoryRowDelegate::rowGeometry(const QRect& rowRect,
                                                                          const QModelIndex& index) const {
    RowGeometry row;
    // The panel stops short of the gap, so the tint never covers the space between rows.
    row.panel = rowRect.adjusted(0, 0, 0, -rowGap);
    const QRect content = row.panel.adjusted(padding, padding, -padding, -padding);
    const QRect button = duplicateButtonRect(rowRect);
    const QSize badge = badgeCapsuleSize(index.data(OrderHistoryListModel::statusRole).toString());
    if (stacked(rowRect.width())) {
        // Stacked rows put the total at the top right and the order number to its left. The
        // products get the full content width on the second line. The badge is centred on the
        // button's line.
        row.total = QRect(content.right() - totalWidth + 1, content.top(), totalWidth, numberHeight());
        row.number = QRect(content.left(), content.top(),
                           std::max(0, row.total.left() - spacing - content.left()), numberHeight());
        row.products =
            QRect(content.left(), row.number.bottom() + 1 + lineSpacing, content.width(), bodyHeight());
        row.badge = QRect(content.left(), button.top() + (button.height() - badge.height()) / 2,
                          badge.width(), badge.height());
        return row;
    }
    // One-line rows work leftward from the button: the total ends a spacing before the button, and
    // the badge ends a spacing before the total. The text block takes whatever width remains,
    // never less than zero.
    row.total = QRect(button.left() - spacing - totalWidth, content.top(), totalWidth, content.height());
    row.badge = QRect(row.total.left() - spacing - badge.width(),
                      content.top() + (content.height() - badge.height()) / 2, badge.width(), badge.height());
    const int textWidth = std::max(0, row.badge.left() - spacing - content.left());
    // The two text lines are centred as one block within the content height.
    const int top = content.top() + (content.height() - textBlockHeight()) / 2;
    row.number = QRect(content.left(), top, textWidth, numberHeight());
    row.products = QRect(content.left(), top + numberHeight() + lineSpacing, textWidth, bodyHeight());
    return row;
}

QRect OrderHistoryRowDelegate::orderNumberRect(const QRect& rowRect, const QModelIndex& index) const {
    return rowGeometry(rowRect, index).number;
}

bool OrderHistoryRowDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The panel tint is a mid grey at 12 percent opacity, with 8-pixel corners.
    QColor tint(128, 128, 128);
    tint.setAlphaF(0.12f);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tint);
    painter->drawRoundedRect(QRectF(rowGeometry(option.rect, index).panel), 8, 8);
    painter->restore();
    return false;
}

void OrderHistoryRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const RowGeometry geometry = rowGeometry(row.option.rect, row.index);
    const QStyleOptionButton button = duplicateButton(row.option, row.index);
    // The button goes through the widget's style, so it looks like a native push button in its
    // current state.
    styleOf(row.option.widget)->drawControl(QStyle::CE_PushButton, &button, painter, row.option.widget);

    const QColor primary = row.option.palette.color(QPalette::WindowText);
    painter->setFont(textStyleFont(TextStyle::body));
    painter->setPen(primary);
    painter->drawText(geometry.total, Qt::AlignRight | Qt::AlignVCenter,
                      row.index.data(OrderHistoryListModel::totalRole).toString());
    paintBadgeCapsule(painter, geometry.badge, row.index.data(OrderHistoryListModel::statusRole).toString(),
                      namedColor(NamedColor::blue));
    drawElidedText(painter, geometry.number, row.index.data(Qt::DisplayRole).toString(),
                   textStyleFont(TextStyle::headline), primary);
    drawElidedText(painter, geometry.products, row.index.data(OrderHistoryListModel::productsRole).toString(),
                   textStyleFont(TextStyle::body), row.secondary);
}

QSize OrderHistoryRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // No width of its own: the list gives every row its full width, which sets the row's height.
    Q_UNUSED(index);
    const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
    // Without a laid-out rect the viewport's width is used. With neither, the width is 0, which is
    // below the one-line threshold, so the hint gives the stacked height.
    const int width = option.rect.width() > 0 ? option.rect.width() : list ? list->viewport()->width() : 0;
    return {0, rowHeight(width)};
}

bool OrderHistoryRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                          const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool onButton = mouse->button() == Qt::LeftButton &&
                          duplicateButtonRect(option.rect).contains(mouse->position().toPoint());
    auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));
    // The previous press is kept so the release can check it and the row that changes look can be
    // repainted.
    const QPersistentModelIndex wasPressed = m_pressed;
    // Any release ends the pressed state, even one away from the button. A press or double click
    // only sets it when it lands on the button.
    if (type == QEvent::MouseButtonRelease) {
        m_pressed = QPersistentModelIndex();
    } else if (onButton) {
        m_pressed = index;
    }
    if (view && wasPressed != m_pressed) {
        // On a press the new row repaints sunken, and on a release the old row repaints raised.
        view->update(wasPressed.isValid() ? wasPressed : m_pressed);
    }
    // Clicks off the button go to the base class unchanged. Clicks on it are consumed.
    if (!onButton) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    // Duplication is asked for only when the release falls on the same row's button the press did,
    // so dragging away before releasing cancels it.
    if (type == QEvent::MouseButtonRelease && wasPressed == index) {
        emit duplicateRequested(index);
    }
    return true;
}

bool OrderHistoryRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                        const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip) {
        // The button's purpose, and the whole of a text that may be cut off.
        const RowGeometry row = rowGeometry(option.rect, index);
        QString tip;
        // The button is checked first, so its tooltip wins wherever its rect overlaps a text rect.
        if (duplicateButtonRect(option.rect).contains(event->pos())) {
            tip = tr("Create a new order using the same products and pricing.");
        } else if (row.number.contains(event->pos())) {
            tip = index.data(Qt::DisplayRole).toString();
        } else if (row.products.contains(event->pos())) {
            tip = index.data(OrderHistoryListModel::productsRole).toString();
        }
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), shownText(tip), view);
            return true;
        }
    }
    // Other help events, and tooltips over parts of the row without one, fall back to the base
    // class.
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace tallowmere
