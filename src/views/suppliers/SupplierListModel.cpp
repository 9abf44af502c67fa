/*
 * Turns supplier rows into a list of cards. SupplierListModel keeps the rows given to setRows and
 * answers each role from one row: the shown name for display and tooltip, the raw name as
 * identity, the count and value as ready-made text, and a sentence joining all three for
 * accessibility. SupplierCardDelegate reads those roles back. It sizes every card from the
 * headline and body font heights and paints a translucent rounded frame with the name above two
 * label and value lines.
 */
#include "views/suppliers/SupplierListModel.h"

#include "core/MoneyText.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QApplication>
#include <QPainter>

namespace tallowmere {

namespace {

constexpr int padding = 14;
constexpr int lineSpacing = 8;

// Measured afresh on each call from the style's current font, so card heights follow any change to
// the text styles.
int lineHeight(TextStyle style) {
    return QFontMetrics(textStyleFont(style)).height();
}

} // namespace

SupplierListModel::SupplierListModel(QObject* parent) : QAbstractListModel(parent) {}

void SupplierListModel::setRows(std::vector<SupplierRow> rows) {
    // A full reset makes views drop every index they held, which suits replacing all rows at once.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int SupplierListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SupplierListModel::data(const QModelIndex& index, int role) const {
    // IndexIsValid also requires the row to lie within rowCount, so the lookup below stays in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const SupplierRow& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return shownText(row.name);
    case identityRole:
        return row.name;
    case Qt::AccessibleTextRole:
        return tr("%1, %2 materials, inventory value %3")
            .arg(row.name, plainNumberText(row.count), currencyString(row.value));
    case materialCountRole:
        return plainNumberText(row.count);
    case inventoryValueRole:
        return currencyString(row.value);
    default:
        return {};
    }
}

SupplierCardDelegate::SupplierCardDelegate(QObject* parent) : RowDelegate(parent) {}

// The height is the padding twice, the headline, and two body lines each with its spacing above.
// With a 20 px headline and a 16 px body it is 28 + 20 + 2 × (8 + 16) = 96. paintRow advances
// through exactly these steps, so the two must change together.
QSize SupplierCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // No width of its own: every card takes the list's full width.
    return {0,
            2 * padding + lineHeight(TextStyle::headline) + 2 * (lineSpacing + lineHeight(TextStyle::body))};
}

bool SupplierCardDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    const QPalette palette = QApplication::palette();
    QColor fill = palette.color(QPalette::Base);
    fill.setAlphaF(0.7);
    QColor border = palette.color(QPalette::Mid);
    border.setAlphaF(0.35);
    // Saving and restoring keeps the pen, brush and antialiasing from carrying into the text
    // painted afterwards. The half-pixel inset keeps the border stroke inside the cell instead of
    // half clipped at its edges.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(border);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter->restore();
    return false;
}

void SupplierCardDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QRect content = row.option.rect.adjusted(padding, padding, -padding, -padding);
    int top = content.top();
    const int headline = lineHeight(TextStyle::headline);
    drawElidedText(painter, QRect(content.left(), top, content.width(), headline),
                   row.index.data(Qt::DisplayRole).toString(), textStyleFont(TextStyle::headline),
                   row.primary);
    top += headline;

    const QFont body = textStyleFont(TextStyle::body);
    const int bodyHeight = lineHeight(TextStyle::body);
    const QFontMetrics metrics(body);
    auto infoRow = [&](const QString& label, const QString& value) {
        top += lineSpacing;
        // The label keeps its whole width; a value too long for the rest is cut off.
        const int labelWidth = std::min(metrics.horizontalAdvance(label), content.width());
        drawElidedText(painter, QRect(content.left(), top, labelWidth, bodyHeight), label, body,
                       row.secondary);
        const int gap = 12;
        drawElidedText(painter,
                       QRect(content.left() + labelWidth + gap, top,
                             std::max(0, content.width() - labelWidth - gap), bodyHeight),
                       value, body, row.primary, Qt::AlignRight | Qt::AlignVCenter);
        top += bodyHeight;
    };
    infoRow(tr("Materials"), row.index.data(SupplierListModel::materialCountRole).toString());
    infoRow(tr("Inventory value"), row.index.data(SupplierListModel::inventoryValueRole).toString());
}

} // namespace tallowmere
